// The value type (komp.h): each form derived from the other by the
// correctly rounded functions of the numeric library, the four operations,
// and the result block.
#include "komp.h"

#include "feliratok.h"
#include "kompat.h"
#include "pontos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The conversion constant: eight decimals, deliberately not the double value of
// pi, so that results agree digit for digit with the calculator's reference
// table (2 < 90 deg gives a real part of about 3.6e-9, not 0).
constexpr double pi = 3.14159265;

[[noreturn]] void hibas_forma()
{
    (void)std::fwrite(felirat::hibas_forma.data(), 1, felirat::hibas_forma.size(), stderr);
    std::exit(1);
}

char* masol(char* hova, std::string_view szoveg)
{
    return std::copy(szoveg.begin(), szoveg.end(), hova);
}

}  // namespace

// The tag is taken by value: that is the constructor's interface.
komp::komp(float valos, float kepzetes, std::string xy_or_rfi)  // NOLINT(performance-unnecessary-value-param)
{
    // Each rounding the formulas name is a variable of its own, so that it
    // happens even where the CPU computes wider (x87).
    if (xy_or_rfi == std::string_view("xy")) {  // lengths first: no call to compare bytes
        re = valos;
        im = kepzetes;
        // Squares of floats are exact in double; the sum is rounded once to float.
        const double negyzetosszeg =
            static_cast<double>(re) * static_cast<double>(re) +
            static_cast<double>(im) * static_cast<double>(im);
        const float osszeg = static_cast<float>(negyzetosszeg);
        r = std::sqrt(osszeg);
        const float radian = atan2_egyszeres(im, re);
        const double fok = static_cast<double>(radian) * 180.0 / pi;
        fi = static_cast<float>(fok);
    } else if (xy_or_rfi == std::string_view("rfi")) {
        r = valos;
        fi = kepzetes;
        const polar_mezok m = mezok_polarbol(radianba(fi), r);
        re = m.valos;
        im = m.kepzetes;
    } else {
        hibas_forma();
    }
}

double radianba(float fok)
{
    return static_cast<double>(fok) * pi / 180.0;
}

void komp::kiir(kimenet& ki) const
{
    // Formatted in place: room for the texts (31 bytes, rounded up to 40) and
    // the four fields at their longest.
    char* p = ki.hely(40 + 4 * ketizedes_leghosszabb);
    p = ketizedesre(re, masol(p, "Algebrai: "));
    p = ketizedesre(im, masol(p, " + "));
    p = ketizedesre(r, masol(p, "i\nPolar: "));
    p = ketizedesre(fi, masol(p, " < "));
    ki.kesz(masol(p, " deg\n\n"));
}

// Sums and differences on the algebraic fields, products and quotients on the
// polar ones, each computed in float.
komp komp::operator+(const komp& komp2) const
{
    const float elso = re + komp2.re;
    const float masodik = im + komp2.im;
    komp result(elso, masodik, "xy");
    return result;
}

komp komp::operator-(const komp& komp2) const
{
    const float elso = re - komp2.re;
    const float masodik = im - komp2.im;
    komp result(elso, masodik, "xy");
    return result;
}

komp komp::operator*(const komp& komp2) const
{
    const float elso = r * komp2.r;
    const float masodik = fi + komp2.fi;
    komp result(elso, masodik, "rfi");
    return result;
}

komp komp::operator/(const komp& komp2) const
{
    const float elso = r / komp2.r;
    const float masodik = fi - komp2.fi;
    komp result(elso, masodik, "rfi");
    return result;
}

char* ketizedesre(float ertek, char* hova)
{
    // The sign of a NaN is the CPU's whim (0/0 gives -nan on x86, nan on
    // ARM): every NaN is spelled as x86 and the Windows console spell it.
    if (std::isnan(ertek))
        return masol(hova, "-nan");
    if (std::isinf(ertek))
        return masol(hova, ertek < 0 ? "-inf" : "inf");
    // Exact, like "%.2f": the widened value rounded once to two decimals.
    const auto [vege, hiba] = kompat::to_chars(hova, hova + ketizedes_leghosszabb,
                                            static_cast<double>(ertek), std::chars_format::fixed, 2);
    (void)hiba;  // cannot fail: the room holds every finite float
    return vege;
}
