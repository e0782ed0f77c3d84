// The elementary functions in the value type's formulas, computed by the
// program itself where a platform's library would differ from another's: the
// same input gives the same bits on every platform.
#pragma once

#include <cstdint>

// The single-precision arctangent of y/x in the quadrant of (x, y), correctly
// rounded for every pair of floats (src/arkusztangens.cpp): NaN for a NaN,
// and for zeros and infinities the floats nearest to 0, pi/4, pi/2, 3 pi/4
// and pi with their signs, as C's atan2 gives them.
float atan2_egyszeres(float y, float x);

// The same by the slow path alone, wherever the fast one would decide: for
// the tests, which check it against MPFR on inputs of every kind.
float atan2_lassu_uton(float y, float x);

// The plain double path's value of atan2(y, x) before its rounding test,
// for finite non-zero y and x whose smaller magnitude is at least 2^-40 of
// the larger: for the tests, which measure its error against the bound that
// Gappa proves.
double atan2_duplan(float y, float x);

// That path's rounding test: true where the float nearest to v is the one
// nearest to every value within 0x1.8p-46 of v relatively (v normal, v in
// the path's range); for the tests, which take v at the float midpoints.
bool atan2_eldontott(double v);

// The double-double path's value of the same, hi returned and lo in lo, for
// the tests, which measure its error against its bound.
double atan2_ketszeresen(float y, float x, double& lo);

// The arctangent's table, atan(i/64) for i = 0..64 as 65 pairs hi, lo, for
// the tests, which recompute it with MPFR.
const double* arkusz_tabla();

// How often a slow path has decided a rounding in this process, for the
// tests (the hard cases must take it) and the figures: the arctangent's and
// the sine's or cosine's slow paths, and the polar fields not decided in
// plain double.
struct lassu_utak_szama {
    unsigned long arkusz;
    unsigned long szogfuggveny;
    unsigned long tartalek;
};
extern lassu_utak_szama lassu_utak;

struct szinusz_koszinusz {
    double sin;
    double cos;
};

// The double sine and cosine of x radians, correctly rounded for every finite
// x however large (src/pontos.cpp): the argument is reduced exactly by the
// bits of 2/pi, a double-double evaluation with a proven bound is rounded
// where a rounding test allows, and a slow path in multiword fixed point
// decides the rest. Not-a-number for infinities and NaN.
szinusz_koszinusz szogfuggvenyek(double x);

// The polar fields' plain double sine and cosine of x, where it serves
// (true; src/polar.cpp): for the tests, which measure its error against the
// bound that Gappa proves.
bool szogfuggvenyek_duplan_uton(double x, szinusz_koszinusz& sc);

// The double-double path's sine and cosine of x (finite, |x| >= 2^-27), as
// sin hi, sin lo, cos hi, cos lo before their rounding test, and the bound
// that test is given: for the tests, which measure its error against it.
void szogfuggvenyek_ketszeresen(double x, double (&ertek)[5]);

// The real and imaginary part of the number of length hossz at the angle
// radian: the float of the double product of the correctly rounded cosine,
// resp. sine, with hossz. Decided in plain double where that is enough, which
// is nearly always; else through szogfuggvenyek.
struct polar_mezok {
    float valos;
    float kepzetes;
};
polar_mezok mezok_polarbol(double radian, float hossz);

// The tables, for the tests, which recompute them with MPFR: 80 words of
// 2/pi, and sin(j pi/256) for j = 0..128 as 129 pairs hi, lo (the polar
// fields take every other hi part).
const std::uint32_t* ketper_pi_tabla();
const double* szinusz_256_tabla();

// The same by the slow path alone, for the tests, which check it against
// MPFR wherever the fast path would decide too (finite |x| >= 2^-27).
double szinusz_lassu_uton(double x);
double koszinusz_lassu_uton(double x);

// On a CPU whose floating-point registers are wider than double (x87), makes
// every double operation round to double, as the formulas ask; elsewhere
// nothing. Called once at start.
void pontos_kerekites();
