#include "komp.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace {

// The conversion constant: eight decimals, deliberately not the double value of
// pi, so that results agree digit for digit with the calculator's reference
// table (2 < 90 deg gives a real part of about 3.6e-9, not 0).
constexpr double pi = 3.14159265;

[[noreturn]] void hibas_forma()
{
    std::cerr << "Wrong input\n";
    std::exit(1);
}

}  // namespace

komp::komp(float valos, float kepzetes, std::string xy_or_rfi)
{
    if (xy_or_rfi == "xy") {
        re = valos;
        im = kepzetes;
        // Squares of floats are exact in double; the sum is rounded once to float.
        const double negyzetosszeg =
            static_cast<double>(re) * static_cast<double>(re) +
            static_cast<double>(im) * static_cast<double>(im);
        r = std::sqrt(static_cast<float>(negyzetosszeg));
        const float radian = std::atan2(im, re);  // the float overload
        fi = static_cast<float>(static_cast<double>(radian) * 180.0 / pi);
    } else if (xy_or_rfi == "rfi") {
        r = valos;
        fi = kepzetes;
        const double radian = static_cast<double>(fi) * pi / 180.0;
        re = static_cast<float>(std::cos(radian) * static_cast<double>(r));
        im = static_cast<float>(std::sin(radian) * static_cast<double>(r));
    } else {
        hibas_forma();
    }
}

void komp::kiir(std::ostream& ki) const
{
    ki << "Algebrai: " << ketizedesre(re) << " + " << ketizedesre(im) << "i\n"
       << "Polar: " << ketizedesre(r) << " < " << ketizedesre(fi) << " deg\n"
       << "\n";
}

// Sums and differences on the algebraic fields, products and quotients on the
// polar ones, each computed in float.
komp komp::operator+(const komp& komp2) const
{
    komp result(re + komp2.re, im + komp2.im, "xy");
    return result;
}

komp komp::operator-(const komp& komp2) const
{
    komp result(re - komp2.re, im - komp2.im, "xy");
    return result;
}

komp komp::operator*(const komp& komp2) const
{
    komp result(r * komp2.r, fi + komp2.fi, "rfi");
    return result;
}

komp komp::operator/(const komp& komp2) const
{
    komp result(r / komp2.r, fi - komp2.fi, "rfi");
    return result;
}

ketizedes ketizedesre(float ertek)
{
    ketizedes szam{};
    const auto szoveg = [&szam](std::string_view s) {
        s.copy(szam.jegyek, s.size());
        szam.hossz = s.size();
    };
    if (std::isnan(ertek)) {
        szoveg(std::signbit(ertek) ? "-nan" : "nan");
    } else if (std::isinf(ertek)) {
        szoveg(ertek < 0 ? "-inf" : "inf");
    } else {
        // Exact, like "%.2f": the widened value rounded once to two decimals.
        // The largest float needs 39 digits, a sign, a point and two decimals.
        const auto [vege, hiba] =
            std::to_chars(std::begin(szam.jegyek), std::end(szam.jegyek),
                          static_cast<double>(ertek), std::chars_format::fixed, 2);
        szam.hossz = static_cast<std::size_t>(vege - szam.jegyek);
        (void)hiba;  // cannot fail: the buffer holds every finite float
    }
    return szam;
}

std::ostream& operator<<(std::ostream& ki, const ketizedes& szam)
{
    return ki.write(szam.jegyek, static_cast<std::streamsize>(szam.hossz));
}
