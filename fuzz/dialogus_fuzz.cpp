// The whole dialogue fed from a byte string, as a session of answers. It must
// end by itself and print at most a bounded amount per byte read: a loop that
// printed without reading would exceed the bound. How the input is cut into
// reads (and so when the output buffer is written) must not change a byte of
// what is printed; and answers that are all numbers never earn a hint.
#include "dialogus.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// No single read leads to more output than this: the longest path is the last
// operand's answer, which prints a clear, "Eredmeny:", a result block of four
// float fields of at most 43 characters each, and the main menu.
constexpr std::size_t kimenet_olvasasonkent = 512;

void ellenoriz(bool feltetel)
{
    if (!feltetel)
        __builtin_trap();
}

struct ules {
    std::string kimenet;
    std::string hibak;
};

ules futtat(const std::string& bemenet, std::size_t darab)
{
    szovegforras be(bemenet, darab);
    szovegnyelo ki, hibak;
    konzol k(be, ki, hibak, konzol::torles::vt100);
    menu(k);
    ellenoriz(k.befejez() == 0);
    return {ki.szoveg, hibak.szoveg};
}

// Whether every whitespace-delimited word of the input reads as a number.
bool csak_szamok(std::string_view s)
{
    constexpr std::string_view ures = " \t\n\r\v\f";
    for (std::size_t i = s.find_first_not_of(ures); i != std::string_view::npos;) {
        const std::size_t vege = std::min(s.find_first_of(ures, i), s.size());
        if (szamkent(s.substr(i, vege - i)).hiba != szamhiba::nincs)
            return false;
        i = s.find_first_not_of(ures, vege);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret)
{
    const std::string bemenet(reinterpret_cast<const char*>(adat), meret);
    const ules egeszben = futtat(bemenet, 1 << 16);
    ellenoriz(egeszben.kimenet.size() <= kimenet_olvasasonkent * (meret + 1));
    ellenoriz(egeszben.kimenet.ends_with("Viszlat!"));
    for (const std::size_t darab : {std::size_t{1}, std::size_t{7}}) {
        const ules darabokban = futtat(bemenet, darab);
        ellenoriz(darabokban.kimenet == egeszben.kimenet);
        ellenoriz(darabokban.hibak == egeszben.hibak);
    }
    if (csak_szamok(bemenet))
        ellenoriz(egeszben.hibak.empty());
    return 0;
}
