// The numeric library's public calls: what the calculator needs of the
// elementary functions in the value type's formulas, computed by the program
// itself where a platform's library would differ from another's, so that the
// same input gives the same bits on every platform. The kernels live in
// atan2/, sincos/ and polar/; their tests' hooks in hooks/horgok.h.
#pragma once

#include <cfloat>

// The same bits on every platform hold under value-safe flags only: a build
// that the compiler announces as not rounding each operation as IEEE 754
// says (-ffast-math, -ffinite-math-only, -funsafe-math-optimizations and
// the like) stops here, and so does one that evaluates in the x87's wider
// registers without -ffloat-store, which the build adds where it finds such
// an evaluation (KOMPLEX_FLOAT_STORE).
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) || \
    (defined(__GCC_IEC_559) && __GCC_IEC_559 == 0)
#error "komplex's numbers need value-safe floating-point flags: drop -ffast-math and the like"
#endif
#if FLT_EVAL_METHOD == 2 && !defined(KOMPLEX_FLOAT_STORE)
#error "this build evaluates in wider registers (x87): configure it with CMake, which adds -ffloat-store"
#endif

// The single-precision arctangent of y/x in the quadrant of (x, y), correctly
// rounded for every pair of floats (atan2/arkusztangens.cpp): NaN for a NaN,
// and for zeros and infinities the floats nearest to 0, pi/4, pi/2, 3 pi/4
// and pi with their signs, as C's atan2 gives them.
float atan2_egyszeres(float y, float x);

// The real and imaginary part of the number of length hossz at the angle
// radian: the float of the double product of the correctly rounded cosine,
// resp. sine, with hossz (polar/polar.cpp). Decided in plain double where
// that is enough, which is nearly always; else through the correctly rounded
// sine and cosine.
struct polar_mezok {
    float valos;
    float kepzetes;
};
polar_mezok mezok_polarbol(double radian, float hossz);

// Where the compiler evaluates in the x87's wider registers (FLT_EVAL_METHOD
// 2: 32-bit x86 without SSE2, or -mfpmath=387), makes every double
// operation round to double, as the formulas ask; elsewhere nothing
// (common/x87.cpp). Called once at start, before any of the above.
void dupla_kerekitesre_allit();
