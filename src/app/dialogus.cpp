// The main menu and its two screens (dialogus.h), each a plain sequence of
// prompts and reads through the console.
#include "dialogus.h"

#include "abra.h"
#include "feliratok.h"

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
            k.ir(felirat::fomenu);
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
    k.ir(felirat::viszlat);
}

komp ertekad_xy(konzol& k)
{
    const float real = k.szam(felirat::valos);
    const float imag = k.szam(felirat::kepzetes);
    return komp(real, imag, "xy");
}

komp ertekad_rfi(konzol& k)
{
    const float r = k.szam(felirat::sugar);
    const float fi = k.szam(felirat::szog);
    return komp(r, fi, "rfi");
}

void atszamol(konzol& k)
{
    const int menu = valaszt(k, felirat::irany);
    const komp szam = menu == 1 ? ertekad_xy(k) : ertekad_rfi(k);
    szam.kiir(k.ki());
    if constexpr (konzol::rajzol_eredmenyt)
        konzol::rajzol(abraja(szam, menu == 1 ? '>' : '<'));
}

int AlgPol(konzol& k)
{
    return valaszt(k, felirat::forma);
}

// Exactly one operation a visit: an unknown sign shows the operation menu again
// below, without clearing.
void muveletek(konzol& k)
{
    std::string menu;
    muvelet jel = nullptr;
    while (jel == nullptr) {
        k.ir(felirat::muveleti_menu);
        menu = k.szo();
        jel = muveletjel(menu);
    }
    const komp a = operandus(k, felirat::egyik);
    const komp b = operandus(k, felirat::masik);
    k.torol();
    const komp c = (a.*jel)(b);
    k.ir(felirat::eredmeny);
    c.kiir(k.ki());
    // The operands are no longer on the screen: the drawing shows them.
    if constexpr (konzol::rajzol_eredmenyt)
        konzol::rajzol(abraja(menu.front(), a, b, c));
}
