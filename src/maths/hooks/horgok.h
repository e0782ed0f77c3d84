// The numeric library's hooks for its tests and figures: each path of the
// kernels on its own, their tables, and how often a slow path has decided.
// The kernels define them (and include this for that); the tests, the
// benchmark and the bit printer call them. The calculator sees
// include/pontos.h alone, and the program's link leaves the hooks out.
#pragma once

#include "lassu_utak.h"
#include "pontos.h"

#include <cstdint>

struct szinusz_koszinusz;  // szogfuggvenyek.h, sincos/

// The arctangent by the slow path alone, wherever the fast one would decide:
// checked against MPFR on inputs of every kind.
float atan2_lassu_uton(float y, float x);

// The plain double path's value of atan2(y, x) before its rounding test,
// for finite non-zero y and x whose smaller magnitude is at least 2^-40 of
// the larger: its error is measured against the bound that Gappa proves.
double atan2_duplan(float y, float x);

// That path's rounding test: true where the float nearest to v is the one
// nearest to every value within 0x1.8p-46 of v relatively (v normal, v in
// the path's range); the tests take v at the float midpoints.
bool atan2_eldontott(double v);

// The double-double path's value of the same, hi returned and lo in lo,
// measured against its bound.
double atan2_ketszeresen(float y, float x, double& lo);

// The arctangent's numbers that its proofs and tests rest on, as the kernel
// defines them: the plain path's bound in units of 2^-53 of its value
// (tures), the quotient below which an angle is tiny, and the double-double
// path's relative bound.
struct arkusz_szamai {
    std::uint64_t tures;
    double legkisebb_hanyados;
    double ketszeres_korlat;
};
arkusz_szamai arkusz_szamok();

// The polar fields' numbers: the window in units, the plain sine and
// cosine's relative bound, and the argument below which the plain path
// serves.
struct polar_szamai {
    int ablak;
    double duplan_hiba;
    double hatar;
};
polar_szamai polar_szamok();

// The arctangent's table, atan(i/64) for i = 0..64 as 65 pairs hi, lo,
// recomputed with MPFR.
const double* arkusz_tabla();

// The polar fields' plain double sine and cosine of x, where it serves
// (true; polar/polar.cpp), measured against the bound that Gappa proves.
bool szogfuggvenyek_duplan_uton(double x, szinusz_koszinusz& sc);

// The double-double path's sine and cosine of x (finite, |x| >= 2^-27), as
// sin hi, sin lo, cos hi, cos lo before their rounding test, and the bound
// that test is given, measured against it.
void szogfuggvenyek_ketszeresen(double x, double (&ertek)[5]);

// The tables, recomputed with MPFR: 80 words of 2/pi, and sin(j pi/256) for
// j = 0..128 as 129 pairs hi, lo (the polar fields take every other hi part).
const std::uint32_t* ketper_pi_tabla();
const double* szinusz_256_tabla();

// The sine and cosine by the slow path alone, checked against MPFR wherever
// the fast path would decide too (finite |x| >= 2^-27).
double szinusz_lassu_uton(double x);
double koszinusz_lassu_uton(double x);
