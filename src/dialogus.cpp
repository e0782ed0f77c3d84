#include "dialogus.h"

#include <string>

namespace {

// Shows a menu of two options until the answer is 1 or 2; any other answer
// clears the console and shows the menu again.
int valaszt(konzol& k, std::string_view menuszoveg)
{
    int menu = -1;
    for (;;) {
        k.ir(menuszoveg);
        menu = k.valasztas();
        if (menu == 1 || menu == 2)
            return menu;
        k.torol();
    }
}

using muvelet = komp (komp::*)(const komp&) const;

// The operator that a sign names, or nullptr: signs match exactly.
muvelet muveletjel(const std::string& menu)
{
    if (menu == "+") return &komp::operator+;
    if (menu == "-") return &komp::operator-;
    if (menu == "*") return &komp::operator*;
    if (menu == "/") return &komp::operator/;
    return nullptr;
}

komp operandus(konzol& k, std::string_view fejlec)
{
    k.ir(fejlec);
    return AlgPol(k) == 1 ? ertekad_xy(k) : ertekad_rfi(k);
}

}  // namespace

void menu(konzol& k)
{
    try {
        int menu = -1;
        do {
            k.ir("(0) Kilepes\n(1) Atvaltas\n(2) Muveletek\n");
            menu = k.valasztas();
            if (menu != 0)
                k.torol();  // before a screen, and after an invalid choice
            if (menu == 1)
                atszamol(k);
            else if (menu == 2)
                muveletek(k);
        } while (menu != 0);
    } catch (const bemenetvege&) {
        // End of input leaves the way choice 0 does.
    }
    k.torol();
    k.ir("Viszlat!");
}

komp ertekad_xy(konzol& k)
{
    const float real = k.szam("Add meg a valos reszt: ");
    const float imag = k.szam("Add meg a kepzetes reszt: ");
    return komp(real, imag, "xy");
}

komp ertekad_rfi(konzol& k)
{
    const float r = k.szam("Add meg a sugarat: ");
    const float fi = k.szam("Add meg a bezart szoget: ");
    return komp(r, fi, "rfi");
}

void atszamol(konzol& k)
{
    const int menu = valaszt(k, "(1) Algebrai -> Polar\n(2) Polar -> Algebrai\n");
    const komp szam = menu == 1 ? ertekad_xy(k) : ertekad_rfi(k);
    szam.kiir(k.ki());
}

int AlgPol(konzol& k)
{
    return valaszt(k, "Milyen adataid vannak?\n\t(1) Algebrai\n\t(2) Polar\n");
}

// Exactly one operation a visit: an unknown sign shows the operation menu again
// below, without clearing.
void muveletek(konzol& k)
{
    std::string menu;
    muvelet jel = nullptr;
    while (jel == nullptr) {
        k.ir("(+) Osszeadas\n(-) Kivonas\n(*) Szorzas\n(/) Osztas\n");
        menu = k.szo();
        jel = muveletjel(menu);
    }
    const komp a = operandus(k, "Egyik:\n");
    const komp b = operandus(k, "Masik\n");
    k.torol();
    const komp c = (a.*jel)(b);
    k.ir("Eredmeny:\n");
    c.kiir(k.ki());
}
