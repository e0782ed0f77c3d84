// The reader on its own: every kind of read in turn until input ends. Each
// read that returns has taken at least one byte, and what it returns keeps the
// reader's promises. The token parsers are checked against the C library.
#include "konzol.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void ellenoriz(bool feltetel)
{
    if (!feltetel)
        __builtin_trap();
}

bool van_ures(std::string_view s)
{
    return s.find_first_of(" \t\n\r\v\f") != std::string_view::npos;
}

// A whole input short enough to be one token is also parsed directly.
void tokenkent(std::string_view token)
{
    if (token.empty() || token.size() > konzol::leghosszabb || van_ures(token))
        return;
    const std::string szoveg(token);
    if (const auto egesz = egeszkent(token)) {
        errno = 0;
        char* vege = nullptr;
        const long long referencia = std::strtoll(szoveg.c_str(), &vege, 10);
        ellenoriz(errno == 0 && *vege == '\0' && referencia == *egesz);
    }
    if (const auto szam = szamkent(token)) {
        ellenoriz(std::isfinite(*szam));
        const float referencia = std::strtof(szoveg.c_str(), nullptr);
        ellenoriz(referencia == *szam && std::signbit(referencia) == std::signbit(*szam));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret)
{
    const std::string bemenet(reinterpret_cast<const char*>(adat), meret);
    tokenkent(bemenet);

    std::stringbuf be(bemenet);
    std::ostringstream ki;
    konzol k(be, ki, konzol::torles::semmi);
    std::size_t olvasasok = 0;
    try {
        for (;; ++olvasasok) {
            ellenoriz(olvasasok <= meret);
            switch (olvasasok % 3) {
            case 0:
                (void)k.valasztas();
                break;
            case 1:
                ellenoriz(std::isfinite(k.szam("? ")));
                break;
            default: {
                const std::string szo = k.szo();
                ellenoriz(szo.size() <= konzol::leghosszabb && !van_ures(szo));
            }
            }
        }
    } catch (const bemenetvege&) {
    }
    return 0;
}
