// The double sine and cosine of x radians, correctly rounded for every finite
// x, by the program's own code.
//
// Method: below 2^27 of a unit, sin x is x and cos x is 1. Else x is reduced
// to n pi/256 + r, |r| <= pi/512 and a trifle, in double-double by Cody and
// Waite below 2^19 (redukcio_256 in redukcio.h) and exactly by the bits of
// 2/pi beyond, and next to a multiple of pi/2 (redukcio_pontos); then sin and
// cos of n pi/256 from the table (szinusztabla.h) are combined with the
// polynomials of r (polinomok.h) in double-double. The result rounds to
// double where the rounding test (duplara_dontheto) allows; a slow path in
// multiword fixed point (Ziv's strategy) decides the rest.
//
// Bound: the double-double values are within 2.3e-20 of the true ones
// relatively, and within 3.9e-20 in the cells next to a multiple of pi/2.
// Proofs, beside this file: redukcio_256.g (the reduction by pi/256 within
// 4.2e-28), redukcio_pontos.g (the exact reduction within 2^-104),
// redukcio_osszetett.g (the two in turn within 4.3e-28),
// pontos_ketszeres.g, _negyed.g and _0.g (the values, by cell),
// pontos_duplara_dontheto.g (the rounding test's margin); pontos.sollya
// produces the constants and certifies the polynomials.
#include "szogfuggvenyek.h"

#include "horgok.h"
#include "ketszeres.h"
#include "lassu_utak.h"
#include "polinomok.h"
#include "redukcio.h"
#include "szinusztabla.h"
#include "tobbszavas.h"

#include <cmath>
#include <cstdint>

namespace {

using ketszeres::dd;
using ketszeres::ket_osszeg;
using ketszeres::ket_szorzat;

dd ellentett(dd v)
{
    return {-v.hi, -v.lo};
}

struct sc_dd {
    dd sin;
    dd cos;
};

// sin x and cos x in double-double for x = n pi/256 + r, |r| <= 0.006136.
//
// With S, C = sin, cos (n pi/256) from the table (their signs and the
// quarter turns in the integer steps on n): sin x = S + C r + (S Q + C r P)
// and cos x = C - S r + (C Q - S r P), P and Q the polynomials of polinomok.h
// in double from r.hi. C r and S r are formed exactly (ket_szorzat) plus the
// lo parts; the table is exact to 2^-106. The small parts are summed before
// the corrections (S Q + C r P), so that these are rounded into the result
// once. Where n is a multiple of 128, S or C is 0 and the other 1, and the
// result that may be tiny is r (1 + P) itself, whose relative error is r's.
// Gappa proves, with the reductions' errors, 3.9e-20 (2^-64.47) for both,
// relatively, and 2.3e-20 except at j = 1 and 127, where S + C r, resp. C -
// S r, cancels to half of S, resp. C (pontos_ketszeres.g for j = 1..64 of
// n = 128 m + j, _negyed.g for j = 64..127, _0.g for j = 0 and 128): the
// bounds the rounding tests are given.
sc_dd szinusz_koszinusz_dd(dd r, std::uint64_t n)
{
    const dd sa = szinusztabla::tablabol(n);
    const dd ca = szinusztabla::tablabol(n + 128U);
    const double z = r.hi * r.hi;
    const double p = polinom::szinusz(z);
    const double q = polinom::koszinusz(z);
    const double hp = r.hi * p;
    // C r and S r, exactly in their high parts.
    const dd ch = ket_szorzat(ca.hi, r.hi);
    const dd sh = ket_szorzat(sa.hi, r.hi);
    const double ch_lo = ch.lo + (ca.hi * r.lo + ca.lo * r.hi);
    const double sh_lo = sh.lo + (sa.hi * r.lo + sa.lo * r.hi);
    const dd sin1 = ket_osszeg(sa.hi, ch.hi);
    const double sin_lo = (sin1.lo + (sa.lo + ch_lo)) + (sa.hi * q + ca.hi * hp);
    const dd cos1 = ket_osszeg(ca.hi, -sh.hi);
    const double cos_lo = (cos1.lo + (ca.lo - sh_lo)) + (ca.hi * q - sa.hi * hp);
    return {ket_osszeg(sin1.hi, sin_lo), ket_osszeg(cos1.hi, cos_lo)};
}

// The double nearest to v = v.hi + v.lo (|v.lo| at most half a unit of
// v.hi, |v.hi| <= 1 and not below 2^-100) if the true value, within relativ
// of v, is known to round to it: true and the double in d.
//
// Rounding is monotone, so where the ends v.hi + (v.lo -+ e) of an interval
// holding the true value round to the same double, so does it. e is relativ
// |v.hi| with 2^-100 |v.hi| more, which covers the rest: the true value is
// within relativ |v| (1 + 2^-52) of v, and the product e and the differences
// v.lo -+ e round by less than 2^-105 |v.hi| together (pontos_duplara_dontheto.g
// proves the ends either side of the true value; with 2^-120 instead, it
// does not). One sum each way and a comparison, no branch on the signs.
bool duplara_dontheto(dd v, double relativ, double& d)
{
    const double e = (relativ + 0x1p-100) * std::fabs(v.hi);
    const double also = v.hi + (v.lo - e);
    const double felso = v.hi + (v.lo + e);
    d = also;
    return also == felso;
}

using tobbszavas::szam;

// sin r (or cos r) by Taylor's series in fixed point of f words, in
// positive and negative sums; tagok counts the terms (their errors:
// taylor_lepes_hiba, redukcio.h).
szam taylor(const szam& r, bool koszinusz, int f, std::uint64_t& tagok)
{
    szam tag(static_cast<std::size_t>(f) + 1, 0);
    if (koszinusz)
        tag[static_cast<std::size_t>(f)] = 1;
    else
        tag = r;
    szam pozitiv = tag;
    szam negativ(static_cast<std::size_t>(f) + 1, 0);
    const szam r2 = tobbszavas::tort_szorzat(r, r, f);
    std::uint32_t n = koszinusz ? 0U : 1U;
    tagok = 0;
    for (bool plusz = false; !tobbszavas::nulla(tag); plusz = !plusz, n += 2) {
        tag = tobbszavas::tort_szorzat(tag, r2, f);
        tobbszavas::oszt_kicsivel(tag, (n + 1) * (n + 2));
        tobbszavas::hozzaad(plusz ? pozitiv : negativ, tag);
        ++tagok;
    }
    tobbszavas::kivon(pozitiv, negativ);
    return pozitiv;
}

// sin x (or cos x) correctly rounded, for finite |x| >= 2^-27, decided in
// ever wider fixed point.
double szogfuggveny_lassu(double x, bool koszinusz)
{
    int kitevo = 0;
    const double tort = std::frexp(std::fabs(x), &kitevo);
    const auto m = static_cast<std::uint64_t>(std::ldexp(tort, 53));
    const int e = kitevo - 53;  // |x| = m 2^e
    for (int f = 4;; f *= 2) {
        lassu_maradek red{{}, 0, false, 0};
        if (std::fabs(x) <= pinegyed_le) {
            red.r = tobbszavas::balra(tobbszavas::ebbol(m), e + 32 * f);  // exact: e >= -80
            red.r.resize(static_cast<std::size_t>(f) + 1);
        } else {
            red = lassu_redukcio(m, e, f, tobbszavas::pi(f));
        }
        // sin r or cos r: the other one where the quarter turns are odd.
        const bool koszinusz_sor = koszinusz != ((red.negyed & 1U) != 0);
        std::uint64_t tagok = 0;
        const szam ertek = taylor(red.r, koszinusz_sor, f, tagok);
        std::uint64_t mm = 0;
        int k = 0;
        if (!tobbszavas::bitekre_dontheto(ertek, f, red.hiba + taylor_lepes_hiba * tagok + taylor_elhagyott_hiba, 53, -1074, mm, k))
            continue;
        ++lassu_utak.szogfuggveny;
        // The sign: by the quarter turns, by the remainder's where the series
        // is its sine, and for sin x by x's.
        const bool negyed_negativ = koszinusz ? (red.negyed == 1 || red.negyed == 2) : red.negyed >= 2;
        const bool maradek_negativ = red.negativ && !koszinusz_sor;
        const bool x_negativ = !koszinusz && std::signbit(x);
        const double d = std::ldexp(static_cast<double>(mm), k);
        return (negyed_negativ != maradek_negativ) != x_negativ ? -d : d;
    }
}

// The thresholds and bounds below are the proofs' own: the test that runs
// each proof takes them from here (cmake/gappa.cmake).
constexpr double kozvetlen_hatar = 0x1p19;    // redukcio_256.g: the direct reduction below it
constexpr double kozel_hatar = 0x1p-18;       // pontos_kozel.g: its error small enough from it on
constexpr double korlat_altalanos = 2.3e-20;  // pontos_ketszeres*.g: the values' bounds, and
constexpr double korlat_kozel = 3.9e-20;      // the rounding test's range (pontos_duplara_dontheto.g)
// pontos_kozel.g's goal, pontos_ketszeres_0.g's hypothesis: r's error relatively
// next to a multiple of pi/2, from kozel_hatar on.
[[maybe_unused]] constexpr double kozel_relativ_hiba = 0x1p-70;

// sin x and cos x in double-double, for finite |x| >= 2^-27: reduced by
// pi/256 directly below 2^19, except near a multiple of pi/2 (n a non-zero
// multiple of 128 and |r| < 2^-18), where sin x or cos x is about r and r's
// absolute error (4.2e-28) would be too large a part of it; there and beyond
// 2^19, exactly. The direct reduction is odd in x; the exact one reduces |x|,
// and x's sign is put back on the sine. korlat: the rounding tests' bound
// for the cell n, 3.9e-20 next to a multiple of pi/2 (j = 1 and 127 of n =
// 128 m + j), where S + C r or C - S r cancels to half, and 2.3e-20
// elsewhere (pontos_ketszeres*.g prove both).
sc_dd ketszeres_szogfuggvenyek(double x, double& korlat)
{
    dd r{};
    std::uint64_t n = 0;
    bool pontosan = !(std::fabs(x) < kozvetlen_hatar);
    if (!pontosan) {
        redukcio_256({x, 0.0}, r, n);
        pontosan = (n & 127U) == 0 && n != 0 && std::fabs(r.hi) < kozel_hatar;
    }
    if (pontosan)
        redukcio_pontos(std::fabs(x), r, n);
    korlat = (n & 127U) == 1U || (n & 127U) == 127U ? korlat_kozel : korlat_altalanos;
    sc_dd sc = szinusz_koszinusz_dd(r, n);
    if (pontosan && x < 0)
        sc.sin = ellentett(sc.sin);
    return sc;
}

}  // namespace

void szogfuggvenyek_ketszeresen(double x, double (&ertek)[5])
{
    const sc_dd sc = ketszeres_szogfuggvenyek(x, ertek[4]);
    ertek[0] = sc.sin.hi;
    ertek[1] = sc.sin.lo;
    ertek[2] = sc.cos.hi;
    ertek[3] = sc.cos.lo;
}

szinusz_koszinusz szogfuggvenyek(double x)
{
    if (!std::isfinite(x)) {
        const double nan = x - x;
        return {nan, nan};
    }
    if (std::fabs(x) < 0x1p-27)  // sin x rounds to x, its sign too; cos x rounds to 1
        return {x, 1.0};
    double korlat = 0;
    const sc_dd sc = ketszeres_szogfuggvenyek(x, korlat);
    szinusz_koszinusz eredmeny{};
    if (!duplara_dontheto(sc.sin, korlat, eredmeny.sin))
        eredmeny.sin = szogfuggveny_lassu(x, false);
    if (!duplara_dontheto(sc.cos, korlat, eredmeny.cos))
        eredmeny.cos = szogfuggveny_lassu(x, true);
    return eredmeny;
}

const double* szinusz_256_tabla()
{
    return &szinusztabla::tabla[0].hi;
}

double szinusz_lassu_uton(double x)
{
    return szogfuggveny_lassu(x, false);
}

double koszinusz_lassu_uton(double x)
{
    return szogfuggveny_lassu(x, true);
}

