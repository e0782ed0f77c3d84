// The floor: only the work no version of the calculator can avoid on a valid
// scripted session with output to a file. It reads the bytes in 64 KiB
// chunks, parses each answer with from_chars, does the same float/double math
// (komp), formats the four fields with to_chars, copies the fixed texts into
// one reused 64 KiB buffer and writes it when full. No checks, no clears, no
// recovery: on a valid session it prints the same bytes as komplex.
#include "komp.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include <unistd.h>

namespace {

char be[(1 << 16) + 256];
const char* p = be;
const char* v = be;

// The next token; a token never spans a refill, since one is kept whole.
std::string_view token()
{
    for (;;) {
        while (p != v && static_cast<unsigned char>(*p) <= ' ')
            ++p;
        if (v - p < 256) {
            const auto maradek = static_cast<std::size_t>(v - p);
            std::memmove(be, p, maradek);
            const ssize_t n = read(0, be + maradek, sizeof be - maradek - 256);
            p = be;
            v = be + maradek + (n > 0 ? n : 0);
            if (n <= 0 && maradek == 0)
                return {};
            if (n > 0)
                continue;
        }
        const char* eleje = p;
        while (p != v && static_cast<unsigned char>(*p) > ' ')
            ++p;
        return {eleje, static_cast<std::size_t>(p - eleje)};
    }
}

int egesz()
{
    const std::string_view t = token();
    int ertek = 0;
    std::from_chars(t.data(), t.data() + t.size(), ertek);
    return ertek;
}

float szam()
{
    const std::string_view t = token();
    float ertek = 0;
    std::from_chars(t.data(), t.data() + t.size(), ertek);
    return ertek;
}

char ki[1 << 16];
std::size_t hossz = 0;

void ir(std::string_view s)
{
    if (s.size() > sizeof ki - hossz) {
        (void)!write(1, ki, hossz);
        hossz = 0;
    }
    s.copy(ki + hossz, s.size());
    hossz += s.size();
}

void mezo(float ertek)
{
    char szoveg[64];
    const auto [vege, hiba] =
        std::to_chars(szoveg, szoveg + sizeof szoveg, static_cast<double>(ertek), std::chars_format::fixed, 2);
    (void)hiba;
    ir({szoveg, static_cast<std::size_t>(vege - szoveg)});
}

void blokk(const komp& c)
{
    ir("Algebrai: ");
    mezo(c.re);
    ir(" + ");
    mezo(c.im);
    ir("i\nPolar: ");
    mezo(c.r);
    ir(" < ");
    mezo(c.fi);
    ir(" deg\n\n");
}

komp operandus(bool algebrai)
{
    if (algebrai) {
        ir("Add meg a valos reszt: ");
        const float re = szam();
        ir("Add meg a kepzetes reszt: ");
        return komp(re, szam(), "xy");
    }
    ir("Add meg a sugarat: ");
    const float r = szam();
    ir("Add meg a bezart szoget: ");
    return komp(r, szam(), "rfi");
}

}  // namespace

int main()
{
    for (;;) {
        ir("(0) Kilepes\n(1) Atvaltas\n(2) Muveletek\n");
        const int menu = egesz();
        if (menu == 1) {
            ir("(1) Algebrai -> Polar\n(2) Polar -> Algebrai\n");
            blokk(operandus(egesz() == 1));
        } else if (menu == 2) {
            ir("(+) Osszeadas\n(-) Kivonas\n(*) Szorzas\n(/) Osztas\n");
            const char jel = token()[0];
            ir("Egyik:\nMilyen adataid vannak?\n\t(1) Algebrai\n\t(2) Polar\n");
            const komp a = operandus(egesz() == 1);
            ir("Masik\nMilyen adataid vannak?\n\t(1) Algebrai\n\t(2) Polar\n");
            const komp b = operandus(egesz() == 1);
            ir("Eredmeny:\n");
            blokk(jel == '+' ? a + b : jel == '-' ? a - b : jel == '*' ? a * b : a / b);
        } else {
            break;
        }
    }
    ir("Viszlat!");
    (void)!write(1, ki, hossz);
    return 0;
}
