// The baseline: the same dialogue written the way most programs of its kind
// are, with formatted extraction from cin (tied to cout) and std::endl after
// every line, so every prompt and every line costs a write of its own. Clearing
// is left out: with output to a file, komplex writes nothing for it either.
// For valid answers it prints the same bytes as komplex.
#include "komp.h"

#include <iomanip>
#include <iostream>
#include <string>

namespace {

void kiir(const komp& szam)
{
    std::cout << "Algebrai: " << szam.re << " + " << szam.im << "i" << std::endl;
    std::cout << "Polar: " << szam.r << " < " << szam.fi << " deg" << std::endl;
    std::cout << std::endl;
}

float olvas(const char* kerdes)
{
    float ertek = 0;
    std::cout << kerdes;
    std::cin >> ertek;
    return ertek;
}

komp ertekad_xy()
{
    const float real = olvas("Add meg a valos reszt: ");
    const float imag = olvas("Add meg a kepzetes reszt: ");
    return komp(real, imag, "xy");
}

komp ertekad_rfi()
{
    const float r = olvas("Add meg a sugarat: ");
    const float fi = olvas("Add meg a bezart szoget: ");
    return komp(r, fi, "rfi");
}

int ketbol(const char* menuszoveg)
{
    int menu = -1;
    while (std::cin && menu != 1 && menu != 2) {
        std::cout << menuszoveg << std::flush;
        std::cin >> menu;
    }
    return menu;
}

void atszamol()
{
    const int menu = ketbol("(1) Algebrai -> Polar\n(2) Polar -> Algebrai\n");
    kiir(menu == 1 ? ertekad_xy() : ertekad_rfi());
}

komp operandus(const char* fejlec)
{
    std::cout << fejlec << std::endl;
    return ketbol("Milyen adataid vannak?\n\t(1) Algebrai\n\t(2) Polar\n") == 1 ? ertekad_xy()
                                                                            : ertekad_rfi();
}

void muveletek()
{
    std::string menu;
    while (std::cin && menu != "+" && menu != "-" && menu != "*" && menu != "/") {
        std::cout << "(+) Osszeadas" << std::endl << "(-) Kivonas" << std::endl
                  << "(*) Szorzas" << std::endl << "(/) Osztas" << std::endl;
        std::cin >> menu;
    }
    const komp a = operandus("Egyik:");
    const komp b = operandus("Masik");
    const komp c = menu == "+" ? a + b : menu == "-" ? a - b : menu == "*" ? a * b : a / b;
    std::cout << "Eredmeny:" << std::endl;
    kiir(c);
}

}  // namespace

int main()
{
    std::cout << std::fixed << std::setprecision(2);
    int menu = -1;
    while (std::cin && menu != 0) {
        std::cout << "(0) Kilepes" << std::endl << "(1) Atvaltas" << std::endl
                  << "(2) Muveletek" << std::endl;
        std::cin >> menu;
        if (menu == 1)
            atszamol();
        else if (menu == 2)
            muveletek();
    }
    std::cout << "Viszlat!" << std::flush;
    return 0;
}
