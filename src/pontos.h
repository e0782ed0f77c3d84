// The elementary functions in the value type's formulas, computed by the
// program itself where a platform's library would differ from another's: the
// same input gives the same bits on every platform.
#pragma once

// The single-precision arctangent of y/x in the quadrant of (x, y), correctly
// rounded for every pair of floats (src/arkusztangens.cpp): NaN for a NaN,
// and for zeros and infinities the floats nearest to 0, pi/4, pi/2, 3 pi/4
// and pi with their signs, as C's atan2 gives them.
float atan2_egyszeres(float y, float x);

// The same by the slow path alone, wherever the fast one would decide: for
// the tests, which check it against MPFR on inputs of every kind.
float atan2_lassu_uton(float y, float x);

// The arctangent's table, atan(i/64) for i = 0..64 as 65 pairs hi, lo, for
// the tests, which recompute it with MPFR.
const double* arkusz_tabla();

// How often a slow path has decided a rounding in this process, for the
// tests: the hard cases must take it.
struct lassu_utak_szama {
    unsigned long arkusz;
    unsigned long szogfuggveny;
};
extern lassu_utak_szama lassu_utak;

struct szinusz_koszinusz {
    double sin;
    double cos;
};

// The double sine and cosine of x radians, within one unit in the last place,
// for every finite x however large: the argument is reduced exactly by the
// bits of 2/pi, and the polynomials on the reduced argument are the program's
// own. Not-a-number for infinities and NaN.
szinusz_koszinusz szogfuggvenyek(double x);

// On a CPU whose floating-point registers are wider than double (x87), makes
// every double operation round to double, as the formulas ask; elsewhere
// nothing. Called once at start.
void pontos_kerekites();
