// The whole dialogue fed from a byte string, as a session of answers. It must
// end by itself, and print at most a bounded amount per byte read: a loop that
// printed without reading would exceed the bound.
#include "dialogus.h"

#include <cstddef>
#include <cstdint>
#include <string>

// No single read leads to more output than this: the longest path is the last
// operand's answer, which prints a clear, "Eredmeny:", a result block of four
// float fields of at most 43 characters each, and the main menu.
constexpr std::size_t kimenet_olvasasonkent = 512;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret)
{
    szovegforras be(std::string(reinterpret_cast<const char*>(adat), meret));
    szovegnyelo ki, hibak;
    konzol k(be, ki, hibak, konzol::torles::vt100);
    menu(k);
    if (k.befejez() != 0)
        __builtin_trap();
    const std::string& kimenet = ki.szoveg;
    if (kimenet.size() > kimenet_olvasasonkent * (meret + 1) || !kimenet.ends_with("Viszlat!"))
        __builtin_trap();
    return 0;
}
