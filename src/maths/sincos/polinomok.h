// The sine's and cosine's polynomials, shared by the correctly rounded path
// (pontos.cpp) and the polar fields' plain one (polar.cpp): sin h = h +
// h P(h^2) and cos h = 1 + Q(h^2), Taylor's coefficients rounded to double
// (pontos.sollya produces them). Their errors, below, are certified by
// pontos.sollya on the whole reach of the reductions, as are their sizes
// there.
#pragma once

namespace polinom {

// Each interval and bound that pontos.sollya certifies and a proof takes as
// a hypothesis, once, here: the scripts and the proofs take it from this
// file (@name@), so that no claim can be looser than what a proof assumes.
// The reductions' reach, a trifle over pi/512 and pi/256 (the rounded
// product may pick the neighbouring n): redukcio_256.g and polar_redukcio.g
// prove |r| within it.
constexpr double tartomany_256 = 0.006136;
constexpr double tartomany_128 = 0.012272;
// On it: |h P - (sin h - h)|, |Q - (cos h - 1)|, and h + h P's error
// relatively to sin h.
constexpr double szinusz_hiba_256 = 2.34e-24;    // 2^-78.5
constexpr double koszinusz_hiba_256 = 3.47e-27;  // 2^-87.9
constexpr double szinusz0_hiba_256 = 3.69e-22;   // 2^-71.2
constexpr double szinusz_hiba_128 = 0x1p-77;
constexpr double koszinusz_hiba_128 = 0x1p-84;
constexpr double szinusz0_hiba_128 = 0x1p-70;
// The polynomials' sizes there, as powers of two: |P| < 2^p_merete_256 and
// |Q| < 2^q_merete_256 for |h| <= tartomany_256, and so for tartomany_128.
[[maybe_unused]] constexpr double p_merete_256 = -17.2;
[[maybe_unused]] constexpr double q_merete_256 = -15.6;
[[maybe_unused]] constexpr double p_merete_128 = -15.2;
[[maybe_unused]] constexpr double q_merete_128 = -13.6;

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
