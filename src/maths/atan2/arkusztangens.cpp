// The single-precision arctangent of y/x in the quadrant of (x, y), correctly
// rounded for every pair of floats, by the program's own code.
//
// First in plain double (dupla_ut), decided for nearly every input: t =
// min/max of |y|, |x| in one division, its cell i/64 by rounding 64 t to an
// integer, a polynomial of degree 5 per cell, and the quadrant and sign
// folded into the cell's table (arkuszcellak.h). Then in double-double
// (arkusz_gyors): atan of t from a table of atan(i/64) and the Taylor
// series of atan(u) for the small u = (t - c) / (1 + t c), c = i/64 nearest
// t; then pi/2 - a and pi - a by the quadrant. The double-double error is
// below 2^-64 of the result (proved by Gappa); it rounds to float only when
// the interval of that width around it holds no float midpoint (proved by
// Gappa too, arkusztangens_egyszeresre.g); otherwise (about one input in
// 2^37) the slow path decides.
//
// Slow path (Ziv's strategy): the same quadrant formula in fixed point of 32 f
// fractional bits with multiword integers. The arctangent of the rational
// t = p/q is Euler's series atan t = sum a_n, a_0 = p q / (p^2 + q^2),
// a_n = a_(n-1) z 2n / (2n + 1), z = p^2 / (p^2 + q^2) <= 1/2; pi is
// 16 atan(1/5) - 4 atan(1/239). Its error is bounded in units of the last
// word (tobbszavas::arkusz_hiba, pi_hiba); f doubles until the rounding is
// decided. It always is: atan of a
// non-zero rational is transcendental, never a midpoint between floats.
//
// Tiny angles, t < 2^-40, are settled directly: atan t = t (1 - d) with
// 0 < d < 2^-80, while a quotient of floats that is not exactly a float
// midpoint lies at least 2^-77 of it away from one; so atan t rounds as t
// does, and where t is exactly a midpoint (x = 2, y the third-smallest
// subnormal float), toward zero.
#include "pontos.h"

#include "arkuszcellak.h"
#include "horgok.h"
#include "ketszeres.h"
#include "kompat.h"
#include "lassu_utak.h"
#include "tobbszavas.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

using ketszeres::dd;
using ketszeres::ket_osszeg;
using ketszeres::ket_szorzat;
using ketszeres::egeszre_kerekito;

// (a.hi + a.lo) + (b.hi + b.lo), relative error below 2^-104 when no
// cancellation reaches beyond a factor 2.
dd osszeg(dd a, dd b)
{
    const dd s = ket_osszeg(a.hi, b.hi);
    return ket_osszeg(s.hi, s.lo + (a.lo + b.lo));
}

// (n.hi + n.lo) / (d.hi + d.lo), relative error below 2^-99
// (arkusztangens_hanyados.g).
dd hanyados(dd n, dd d)
{
    const double q = n.hi / d.hi;
    const dd p = ket_szorzat(q, d.hi);
    const double maradek = ((n.hi - p.hi) - p.lo + n.lo) - q * d.lo;
    return ket_osszeg(q, maradek / d.hi);
}

// atan(i/64), i = 0..64, each the double-double nearest to it: MPFR's
// mpfr_atan at 300 bits, rounded to a double, the rest rounded to a double.
constexpr dd atan_tabla[65] = {
    {0x0p+0, 0x0p+0},
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff5p-61},
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60},
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58},
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58},
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59},
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57},
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59},
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61},
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56},
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57},
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56},
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57},
    {0x1.614840309cfe2p-2, -0x1.a725715711fp-56},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56},
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56},
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca504p-56},
    {0x1.c0db4c94ec9fp-2, -0x1.cc1ce70934c34p-56},
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57},
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55},
    {0x1.0657e94db30dp-1, -0x1.d5b495f6349e6p-56},
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58},
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56},
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644fp-56},
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55},
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a95p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56},
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59},
    {0x1.78f6bbd5d315ep-1, 0x1.406a08980374p-55},
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55},
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// pi and pi/2 as double-doubles, the same way (arkusztangens.sollya produces them).
constexpr dd pi_dd = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr dd pifel_dd = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// The correctly rounded floats of pi, pi/2, pi/4 and 3 pi/4, for the
// special values (arkusztangens.sollya produces them).
constexpr float pi_f = 0x1.921fb6p+1F;
constexpr float pifel_f = 0x1.921fb6p+0F;
constexpr float pinegyed_f = 0x1.921fb6p-1F;
constexpr float haromnegyed_pi_f = 0x1.2d97c8p+1F;

// atan u = u + u P(u^2): the series' coefficients (-1)^k / (2k + 1) rounded
// to double (arkusztangens.sollya produces them). To u^15, for |u| <=
// 2^-7 (and a rounding beyond), the error is below dd_polinom_relativ_hiba
// |atan u| and |P| < 2^p15_merete, certified by arkusztangens.sollya.
constexpr double at3 = -0x1.5555555555555p-2;
constexpr double at5 = 0x1.999999999999ap-3;
constexpr double at7 = -0x1.2492492492492p-3;
constexpr double at9 = 0x1.c71c71c71c71cp-4;
constexpr double at11 = -0x1.745d1745d1746p-4;
constexpr double at13 = 0x1.3b13b13b13b14p-4;
constexpr double at15 = -0x1.1111111111111p-4;
// |u + u P(u^2) - atan u| stays below this on that range: the claim that
// arkusztangens.sollya certifies and arkusztangens_ketszeres.g takes, here
// once for both (the code itself has no use for it).
[[maybe_unused]] constexpr double dd_polinom_hiba = 0x1p-76;
[[maybe_unused]] constexpr double p15_merete = -15.5;
// And relatively, |u + u P(u^2) - atan u| / |atan u|.
[[maybe_unused]] constexpr double dd_polinom_relativ_hiba = 0x1p-69;
// The quotients' error relatively (arkusztangens_hanyados.g's goal), and
// what the double-double path's proofs take of its ranges: the cells c =
// i/64 from the first on, half a cell (|t - c| within it; t at least it past
// cell 0); |u| <= 1/128 and its roundings below u_felso, and so |atan u|;
// u.lo within half a unit of u.hi; the table's atan c from atan(1/64) on;
// in cell 0, the least quotient that the proof covers (below it, only the
// quadrant's pi/2 - v and pi - v use v) and the least arctangent there.
[[maybe_unused]] constexpr double hanyados_hiba = 0x1p-99;
[[maybe_unused]] constexpr double cella_lepes = 0x1p-6;
[[maybe_unused]] constexpr double cella_fel = 0x1p-7;
[[maybe_unused]] constexpr double u_felso = 0.0079;
[[maybe_unused]] constexpr double u_lo_felso = 0x1p-60;
[[maybe_unused]] constexpr double atan_cella_also = 0.0156237;
[[maybe_unused]] constexpr double kicsi_hanyados = 0x1p-60;
[[maybe_unused]] constexpr double kicsi_atan = 0x1p-61;

// The cell i/64 nearest t in [0, 1], rounded on exact values: t 64 is exact,
// and so is its fraction; adding a half first would round up from just below
// a half, to a cell more than 1/128 away.
int atan_cella(double t)
{
    const double t64 = t * 64.0;
    int i = static_cast<int>(t64);
    if (t64 - static_cast<double>(i) >= 0.5)
        ++i;
    return i;
}

// atan t for 0 < t = t.hi + t.lo <= 1.
//
// Error: t is exact to 2^-99 (hanyados). u = (t - c) / (1 + t c) is formed
// with t - c exact in its high part (Sterbenz: t.hi and c are within a
// factor 2 once c >= 1/64) and t c exact (ket_szorzat), so u is exact to
// about 2^-100 of itself, |u| <= 1/128. atan u = u + u P(u^2), P to u^15
// above (within dd_polinom_relativ_hiba of atan u); P is evaluated in double from u.hi^2,
// |P| < 2^-15.5, so u P is exact to about 2^-67 |u|, and so is u.lo P left
// out. The table is exact to 2^-106. For i >= 1, atan t >= atan(1/128) >
// |u|; for i = 0, u = t. pi/2 - a and pi - a only shrink the relative error
// (a <= pi/4, resp. pi - a >= pi/2), and add about 2^-104 each. In all the
// value is within 2^-64 of the result, the bound its rounding test is given:
// Gappa proves it (arkusztangens_ketszeres.g, _0.g for i = 0, and
// arkusztangens_hanyados.g for the quotients).
dd arkusz_gyors(dd t)
{
    const int i = atan_cella(t.hi);
    const double c = static_cast<double>(i) / 64.0;
    const dd szamlalo = ket_osszeg(t.hi - c, t.lo);
    const dd tc = ket_szorzat(t.hi, c);
    const dd nevezo = osszeg(ket_osszeg(1.0, tc.hi), {tc.lo + t.lo * c, 0.0});
    const dd u = hanyados(szamlalo, nevezo);
    const double s = u.hi * u.hi;
    const double p = s * (at3 + s * (at5 + s * (at7 + s * (at9 + s * (at11 + s * (at13 + s * at15))))));
    const dd atan_u = ket_osszeg(u.hi, u.lo + u.hi * p);
    return osszeg(atan_tabla[i], atan_u);
}

// The plain double path's table, laid out from arkuszcellak.h so that one
// row holds what a call reads: by 2 i + s, i the cell and s = 1 where the
// polynomial is negated (the quadrant's formula subtracts it, or y < 0, not
// both), the polynomial, then the value at c for q = forditott + 2 balra
// (atan, pi/2 - atan, pi - atan, pi/2 + atan), negated where y < 0 (s, the
// formula's sign and y's agree). Negating is exact, and rounding is
// symmetric: each sign computes the same magnitudes.
struct dupla_sor {
    double p[5];
    double ertek[4];
};

constexpr std::array<dupla_sor, 130> dupla_tablabol()
{
    std::array<dupla_sor, 130> t{};
    for (std::size_t i = 0; i <= 64; ++i) {
        for (std::size_t s = 0; s < 2; ++s) {
            dupla_sor& sor = t[2 * i + s];
            for (std::size_t k = 0; k < 5; ++k)
                sor.p[k] = s == 0 ? arkusz_cellak[i].p[k] : -arkusz_cellak[i].p[k];
            for (std::size_t q = 0; q < 4; ++q) {
                const bool kivon = q == 1 || q == 2;
                const bool negativ = (s == 1) != kivon;
                sor.ertek[q] = negativ ? -arkusz_cellak[i].ertek[q] : arkusz_cellak[i].ertek[q];
            }
        }
    }
    return t;
}

constexpr std::array<dupla_sor, 130> dupla_tabla = dupla_tablabol();

// atan2(y, x) in plain double, for finite, non-zero y and x whose quotient
// t = min/max of |y|, |x| is at least 2^-40.
//
// t is one rounding from the true quotient T (so atan t within 2^-53 T of
// atan T); 64 t is exact, m rounds it to the nearest integer i, the cell,
// and d = 64 t - i is exact, |d| <= 1/2 (arkusztangens_cella.g proves
// both). Then the cell's value at c = i/64 plus the polynomial in d, which
// Sollya certifies within cella_hiba of atan t - atan c relatively to atan t
// (cella0_hiba in cell 0; arkuszcellak.h). Gappa proves the whole within
// tures 2^-53 of the true atan2 relatively: arkusztangens_dupla_ut.g for
// atan t in the cells i >= 1, _pi.g for pi/2 - atan t, pi - atan t and
// pi/2 + atan t, _0.g for atan t in cell 0, where the value is
// d p1 + d^3 (p3 + d^2 p5) (p2 = p4 = 0 add exactly nothing). min, max
// and the table's index take no branch: the quadrant is as unpredictable
// as the operands.
double dupla_ertek(float y, float x)
{
    const float ay = std::fabs(y);
    const float ax = std::fabs(x);
    const auto forditott = static_cast<std::uint32_t>(ay > ax);
    const double k = static_cast<double>(ay < ax ? ay : ax);
    const double n = static_cast<double>(ax < ay ? ay : ax);
    const double t64 = k / n * 64.0;
    const double m = t64 + egeszre_kerekito;
    const auto i = static_cast<std::uint32_t>(kompat::bit_cast<std::uint64_t>(m));
    const double d = t64 - (m - egeszre_kerekito);
    const std::uint32_t balra = kompat::bit_cast<std::uint32_t>(x) >> 31U;
    const std::uint32_t negativ = kompat::bit_cast<std::uint32_t>(y) >> 31U;
    const dupla_sor& sor = dupla_tabla[2 * i + (forditott ^ balra ^ negativ)];
    const double h = sor.ertek[forditott + 2 * balra];
    const double* p = sor.p;
    const double d2 = d * d;
    const double d3 = d2 * d;
    return (h + d * (p[0] + p[1] * d)) + d3 * ((p[2] + p[3] * d) + d2 * p[4]);
}

// The plain path's value v is within tures 2^-53 |v| of the true one V (the
// proofs' goal, which takes tures from here), so |v - V| < tures units of
// v's last place: for a normal double, |v| < 2^53 units (|v| < 2^(e + 1) and
// the unit is 2^(e - 52)), and |v| lies between atan(2^-40) and pi. Its
// bits below a float's 24 are the low 29; a float midpoint is where they are
// 2^28, and the next midpoints, even across a power of two, are 2^27 units
// or more away. So where those bits are more than tures from 2^28, no
// midpoint lies between v and V, and both round to the same float.
constexpr std::uint64_t tures = 192;

bool eldontott(double v)
{
    const auto b = kompat::bit_cast<std::uint64_t>(v);
    return ((b + (tures - 0x10000000U)) & 0x1fffffffU) > 2 * tures;
}

// Below this ratio of the smaller magnitude to the larger, the angle is tiny
// and settled directly; from it, the plain path and the double-double path
// take it (arkusztangens_cella.g proves the cell from it on).
constexpr double legkisebb_hanyados = 0x1p-40;

// The double-double path's value is within this of the true one relatively
// (arkusztangens_ketszeres.g and _0.g prove it as their goal).
constexpr double ketszeres_korlat = 0x1p-64;

// The float nearest to atan2(y, x) if the plain path decides it. Left to
// the general path: a sum of the magnitudes that is NaN or infinite (NaN
// and infinite operands, and finite ones beyond 2^127), and a smaller
// magnitude at most 2^-40 of the larger (zeros too).
bool dupla_ut(float y, float x, float& f)
{
    const float ay = std::fabs(y);
    const float ax = std::fabs(x);
    const double k = static_cast<double>(ay < ax ? ay : ax);
    const double n = static_cast<double>(ax < ay ? ay : ax);
    if (!(ay + ax < std::numeric_limits<float>::infinity()) || !(k > n * legkisebb_hanyados))
        return false;
    const double v = dupla_ertek(y, x);
    f = static_cast<float>(v);
    return eldontott(v);
}

// The float nearest to v > 0 if the interval v (1 +- relativ) holds no float
// midpoint: true and the float in f; else false. arkusztangens_egyszeresre.g
// proves that each comparison below decides the side of the true value; its
// 2^-100 |v.hi| and 2^-50 |v.hi - midpoint| cover the roundings (without the
// first, a v.lo a unit above relativ v.hi could not be proved).
bool egyszeresre_dontheto(dd v, double relativ, float& f)
{
    const float f0 = static_cast<float>(v.hi);
    const auto bitek = kompat::bit_cast<std::uint32_t>(f0);
    const double alatta = static_cast<double>(kompat::bit_cast<float>(bitek - 1U));
    const double itt = static_cast<double>(f0);
    const double folotte = static_cast<double>(kompat::bit_cast<float>(bitek + 1U));
    const double also = (alatta + itt) / 2;
    const double felso = (itt + folotte) / 2;
    const double hiba = (relativ + 0x1p-100) * v.hi;
    const double a = (v.hi - also) + v.lo;
    const double b = (v.hi - felso) + v.lo;
    const double a_hatar = hiba + 0x1p-50 * std::fabs(v.hi - also);
    const double b_hatar = hiba + 0x1p-50 * std::fabs(v.hi - felso);
    if (a > a_hatar && b < -b_hatar) {
        f = f0;
        return true;
    }
    if (b > b_hatar) {
        f = static_cast<float>(folotte);
        return true;
    }
    if (a < -a_hatar) {
        f = static_cast<float>(alatta);
        return true;
    }
    return false;
}

// A float's significand as an integer and its exponent: v = m 2^e.
struct felbontas {
    std::uint64_t m;
    int e;
};

felbontas felbont(float v)
{
    int e = 0;
    const float tort = std::frexp(v, &e);
    return {static_cast<std::uint64_t>(std::ldexp(tort, 24)), e - 24};
}

using tobbszavas::szam;

// The correctly rounded float of atan2(|y|, |x|) (kisebb = min, nagyobb =
// max of them; forditott: |y| > |x|; balra: x < 0), decided in ever wider
// fixed point.
float lassu_ut(float kisebb, float nagyobb, bool forditott, bool balra, int f)
{
    // t = p/q: the two significands, the larger exponent moved onto one.
    const felbontas a = felbont(kisebb);
    const felbontas b = felbont(nagyobb);
    const szam p = a.e >= b.e ? tobbszavas::balra(tobbszavas::ebbol(a.m), a.e - b.e) : tobbszavas::ebbol(a.m);
    const szam q = a.e >= b.e ? tobbszavas::ebbol(b.m) : tobbszavas::balra(tobbszavas::ebbol(b.m), b.e - a.e);
    for (;; f *= 2) {
        szam v = tobbszavas::arkusz(p, q, f);
        std::uint64_t hiba = tobbszavas::arkusz_hiba(f);
        if (forditott || balra) {
            szam pi = tobbszavas::pi(f);
            hiba += tobbszavas::pi_hiba(f);
            if (forditott) {
                szam fel = pi;
                tobbszavas::oszt_kicsivel(fel, 2);
                tobbszavas::kivon(fel, v);
                v = fel;
            }
            if (balra) {
                tobbszavas::kivon(pi, v);
                v = pi;
            }
        }
        std::uint64_t m = 0;
        int kitevo = 0;
        if (tobbszavas::bitekre_dontheto(v, f, hiba + tobbszavas::pi_felezes_hiba, 24, -149, m, kitevo)) {
            ++lassu_utak.arkusz;
            return std::ldexp(static_cast<float>(m), kitevo);
        }
    }
}

// The float nearest to atan t, t = kisebb / nagyobb < 2^-40: the float
// nearest to t, or, where t is exactly a float midpoint, the one below it.
[[gnu::noinline, gnu::cold]] float apro_szog(float kisebb, float nagyobb)
{
    const double n = static_cast<double>(nagyobb);
    const double k = static_cast<double>(kisebb);
    const double q = k / n;
    const dd qn = ket_szorzat(q, n);
    const double maradek = (k - qn.hi) - qn.lo;  // exactly k - q n: its sign is that of t - q
    const float f0 = static_cast<float>(q);
    const double itt = static_cast<double>(f0);
    if (itt == q)
        return f0;
    const auto bitek = kompat::bit_cast<std::uint32_t>(f0);
    const double masik = static_cast<double>(kompat::bit_cast<float>(q > itt ? bitek + 1U : bitek - 1U));
    if ((itt + masik) / 2 != q)
        return f0;  // q is no midpoint, so neither is t, nor atan t near one
    const float alatta = static_cast<float>(std::fmin(itt, masik));
    const float folotte = static_cast<float>(std::fmax(itt, masik));
    return maradek > 0 ? folotte : alatta;
}

// What the plain double path leaves undecided (one input in some 2^20).
dd ketszeres_ertek(float kisebb, float nagyobb, bool forditott, bool balra)
{
    dd v = arkusz_gyors(hanyados({static_cast<double>(kisebb), 0.0}, {static_cast<double>(nagyobb), 0.0}));
    if (forditott)
        v = osszeg(pifel_dd, {-v.hi, -v.lo});
    if (balra)
        v = osszeg(pi_dd, {-v.hi, -v.lo});
    return v;
}

[[gnu::noinline, gnu::cold]] float ketszeresen(float kisebb, float nagyobb, bool forditott, bool balra,
                                               bool csak_lassan)
{
    float eredmeny = 0;
    const dd v = ketszeres_ertek(kisebb, nagyobb, forditott, balra);
    if (!csak_lassan && egyszeresre_dontheto(v, ketszeres_korlat, eredmeny))
        return eredmeny;
    // Enough fractional words for 24 bits and the margin below the result's unit.
    int kitevo = 0;
    (void)std::frexp(v.hi, &kitevo);
    return lassu_ut(kisebb, nagyobb, forditott, balra, std::max(4, (64 - kitevo) / 32 + 1));
}

// atan2(|y|, |x|) for finite, non-zero |y| and |x|, x < 0 where balra.
float veges(float ay, float ax, bool balra, bool csak_lassan)
{
    const bool forditott = ay > ax;
    const float kisebb = forditott ? ax : ay;
    const float nagyobb = forditott ? ay : ax;
    if (!forditott && !balra && static_cast<double>(kisebb) < static_cast<double>(nagyobb) * legkisebb_hanyados)
        return apro_szog(kisebb, nagyobb);
    return ketszeresen(kisebb, nagyobb, forditott, balra, csak_lassan);
}

float arkusztangens(float y, float x, bool csak_lassan)
{
    if (std::isnan(x) || std::isnan(y))
        return x + y;
    const bool balra = std::signbit(x);
    const float ay = std::fabs(y);
    const float ax = std::fabs(x);
    float eredmeny = 0;
    if (ay == 0 || (std::isinf(ax) && !std::isinf(ay)))
        eredmeny = balra ? pi_f : 0.0F;
    else if (std::isinf(ay))
        eredmeny = std::isinf(ax) ? (balra ? haromnegyed_pi_f : pinegyed_f) : pifel_f;
    else if (ax == 0)
        eredmeny = pifel_f;
    else
        eredmeny = veges(ay, ax, balra, csak_lassan);
    return std::copysign(eredmeny, y);
}

// Out of line and marked cold, so that the plain path need not save
// registers for it.
[[gnu::noinline, gnu::cold]] float altalanos_ut(float y, float x)
{
    return arkusztangens(y, x, false);
}

}  // namespace

float atan2_egyszeres(float y, float x)
{
    float eredmeny = 0;
    if (dupla_ut(y, x, eredmeny)) [[likely]]
        return eredmeny;
    return altalanos_ut(y, x);
}

const double* arkusz_tabla()
{
    return &atan_tabla[0].hi;
}

double atan2_duplan(float y, float x)
{
    return dupla_ertek(y, x);
}

bool atan2_eldontott(double v)
{
    return eldontott(v);
}

double atan2_ketszeresen(float y, float x, double& lo)
{
    const float ay = std::fabs(y);
    const float ax = std::fabs(x);
    const bool forditott = ay > ax;
    const dd v = ketszeres_ertek(forditott ? ax : ay, forditott ? ay : ax, forditott, std::signbit(x));
    lo = v.lo;
    return v.hi;
}

float atan2_lassu_uton(float y, float x)
{
    return arkusztangens(y, x, true);
}

arkusz_szamai arkusz_szamok()
{
    return {tures, legkisebb_hanyados, ketszeres_korlat};
}
