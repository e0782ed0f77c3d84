// The argument reductions of the sine and cosine (pontos.cpp): by pi/256 in
// double-double where that is exact enough, by pi/2 in integers where it
// must be exact, and in multiword fixed point for the slow path.
#pragma once

#include "ketszeres.h"
#include "szinusztabla.h"
#include "tobbszavas.h"

#include <cstdint>

constexpr double pinegyed_le = 0x1.921fb54442d18p-1;  // pi/4, rounded down
[[maybe_unused]] constexpr double pinegyed_fel = 0x1.921fb54442d19p-1;  // and up: the exact reduction's reach

// x = n pi/256 + r, n in two's complement, for x = x.hi + x.lo with |x.hi|
// < 2^19 and |x.lo| <= 2^-54, as Cody and Waite reduce: n = x.hi 256/pi
// rounded (|n| < 2^26), x.hi - n P1 exact (Sterbenz; n P1 and n P2 are exact
// products), a two-sum keeps what - n P2 loses, and x.lo - n P3 joins the
// low part. |r| <= 0.006136 (a trifle over pi/512: the rounded product may
// pick the neighbouring n at a cell's edge), r.hi + r.lo within 4.2e-28
// (2^-90.94) of x - n pi/256, and r = x exactly where n = 0 (redukcio_256.g
// proves them).
// Every step is odd in x, so -x gives -n and -r.
constexpr double redukcio_256_hiba = 4.2e-28;  // redukcio_256.g's goal, pontos_kozel.g's hypothesis
// The exact reduction's remainder is within pontos_redukcio_hiba of the true
// one, relatively (redukcio_pontos.g's goal); reduced on by redukcio_256,
// the two together leave r within redukcio_hiba of x - n pi/256
// (redukcio_osszetett.g), the bound pontos_ketszeres*.g take for either way.
constexpr double pontos_redukcio_hiba = 0x1p-104;
constexpr double redukcio_hiba = 4.3e-28;
// What the proofs take of r beside its error: |r.lo| is at most half a unit
// of |r.hi| <= tartomany_256 < 2^-7; and no double comes nearer a multiple
// of pi/2 than legkisebb_tort pi/2 (the lattice search of Cellahatar finds
// the nearest at 2^-61.54 pi/2), so |r| >= legkisebb_maradek.
[[maybe_unused]] constexpr double redukcio_lo_felso = 0x1p-61;
[[maybe_unused]] constexpr double legkisebb_tort = 0x1p-62;
[[maybe_unused]] constexpr double legkisebb_maradek = 0x1p-61;
inline void redukcio_256(ketszeres::dd x, ketszeres::dd& r, std::uint64_t& n)
{
    using namespace szinusztabla;
    using ketszeres::egeszre_kerekito;
    const double nd = (x.hi * ketszaz56_per_pi + egeszre_kerekito) - egeszre_kerekito;
    const double h = x.hi - nd * p1;
    const ketszeres::dd s = ketszeres::ket_osszeg(h, -(nd * p2));
    r = ketszeres::ket_osszeg(s.hi, (s.lo + x.lo) - nd * p3);
    n = static_cast<std::uint64_t>(static_cast<std::int64_t>(nd));
}

// |x| = n pi/256 + r for any finite abs = |x| > 0, exactly where redukcio_256
// alone is not enough: abs = negyed pi/2 + r0 in integers (within 2^-104
// of r0, relatively: redukcio_pontos.g), then r0 by redukcio_256, n = 128
// negyed plus its n. No rounding of the platform's enters and huge
// arguments lose nothing.
void redukcio_pontos(double abs, ketszeres::dd& r, std::uint64_t& n);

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
// Its r's error in units of the last word, term by term: pi/2's error
// times the fraction (below 1), so half of pi's; at most lassu_csonkitasok
// units of truncations; and lassu_negyzet times the two for r^2 in the
// series (2 r, r <= pi/4).
constexpr std::uint64_t lassu_csonkitasok = 4;
constexpr std::uint64_t lassu_negyzet = 2;
std::uint64_t lassu_redukcio_hiba(int f);
// What sin r or cos r by Taylor's series in those f words adds to it
// (taylor in pontos.cpp), in the same units: each term's error below
// taylor_lepes_hiba (the product with r^2 and the quotient truncated, a
// unit each, and r^2 a unit off, r^2 <= (pi/4)^2 and each quotient at
// least 2), counted for every term the series takes, the last, 0, too; the
// terms left out after it below taylor_elhagyott_hiba.
constexpr std::uint64_t taylor_lepes_hiba = 3;
constexpr std::uint64_t taylor_elhagyott_hiba = 4;
