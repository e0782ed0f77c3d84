// The reader on its own: every kind of read in turn until input ends. Each
// read that returns has taken at least one byte, and what it returns keeps the
// reader's promises. The token parsers are checked against the C library.
#include "konzol.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
    const szamertek szam = szamkent(token);
    if (szam.hiba != szamhiba::nem_szam) {
        char* vege = nullptr;
        const float referencia = std::strtof(szoveg.c_str(), &vege);
        ellenoriz(*vege == '\0');
        if (szam.hiba == szamhiba::tul_nagy) {
            ellenoriz(std::isinf(referencia));
        } else {
            ellenoriz(std::isfinite(szam.ertek));
            ellenoriz(referencia == szam.ertek && std::signbit(referencia) == std::signbit(szam.ertek));
        }
    }
}

}  // namespace

// The first byte sets how many bytes each read hands over, so that tokens and
// dropped lines span reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret)
{
    const std::string bemenet(reinterpret_cast<const char*>(adat), meret);
    tokenkent(bemenet);

    const std::size_t darab = meret > 0 ? 1 + adat[0] : 1;
    szovegforras be(bemenet, darab);
    szovegnyelo ki, hibak;
    konzol k(be, ki, hibak, konzol::torles::semmi);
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
