// The sine's and cosine's polynomials, shared by the correctly rounded path
// (pontos.cpp) and the polar fields' plain one (polar.cpp): sin h = h +
// h P(h^2) and cos h = 1 + Q(h^2), Taylor's coefficients rounded to double
// (pontos.sollya produces them). For |h| <= pi/512 (and 2^-40 beyond),
// |h P - (sin h - h)| < 2^-78.5, |Q - (cos h - 1)| < 2^-87.9, h + h P
// within 2^-71.2 of sin h relatively, |P| < 2^-17.2 and |Q| < 2^-15.6; for
// |h| <= pi/256 (and 2^-40 beyond), the same within 2^-77 and 2^-84, 2^-70
// relatively, |P| < 2^-15.2 and |Q| < 2^-13.6: each certified by
// pontos.sollya.
#pragma once

namespace polinom {

constexpr double sz3 = -0x1.5555555555555p-3;
constexpr double sz5 = 0x1.1111111111111p-7;
constexpr double sz7 = -0x1.a01a01a01a01ap-13;
constexpr double kz2 = -0x1p-1;
constexpr double kz4 = 0x1.5555555555555p-5;
constexpr double kz6 = -0x1.6c16c16c16c17p-10;
constexpr double kz8 = 0x1.a01a01a01a01ap-16;

inline double szinusz(double z)
{
    return z * (sz3 + z * (sz5 + z * sz7));
}

inline double koszinusz(double z)
{
    return z * (kz2 + z * (kz4 + z * (kz6 + z * kz8)));
}

}  // namespace polinom
