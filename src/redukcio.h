// x = negyed pi/2 + r: the argument reductions of the sine and cosine
// (pontos.cpp), in integers where they must be exact, so that no rounding of
// the platform's enters and huge arguments lose nothing.
#pragma once

#include "ketszeres.h"
#include "tobbszavas.h"

#include <cstdint>

constexpr double pinegyed_le = 0x1.921fb54442d18p-1;  // pi/4, rounded down

// |x| = negyed pi/2 + r (abs = |x| >= 2^-27), |r| at most a trifle over pi/4:
// no reduction up to pi/4, the quick one below 2^28 where it leaves |r| >=
// 2^-50 (off by below 2^-105, and by 2^-79 of r where |r| <= 2^-8), else the
// exact one (off by below 2^-104 of r) where pontosan, else false.
bool redukcio(double abs, ketszeres::dd& r, unsigned& negyed, bool pontosan);

// |x| = negyed pi/2 + r (or - r, where negativ), r >= 0 in fixed point of f
// words, hiba units off at most.
struct lassu_maradek {
    tobbszavas::szam r;
    unsigned negyed;
    bool negativ;
    std::uint64_t hiba;
};

// The slow path's reduction of |x| = m 2^e to f words of fixed point, given
// pi to f words.
lassu_maradek lassu_redukcio(std::uint64_t m, int e, int f, const tobbszavas::szam& pi);
