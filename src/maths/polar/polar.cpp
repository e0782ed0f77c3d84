// The polar fields: the real and imaginary part of a number given by its
// length and angle, as the float of the correctly rounded cosine, resp.
// sine, times the length.
//
// Method: a plain double sine and cosine of their own, reduced by pi/128 in
// three parts (n < 2^20) and taken from every other entry of the sine's
// table with the sine's polynomials; where every double within 7 units of
// the plain values gives the same float field, that field is decided. Else
// (rarely) the correctly rounded sine and cosine of sincos/ decide.
//
// Bound: the plain sine and cosine are within 6.0e-16 of the true ones.
// Proofs, beside this file: polar_redukcio.g (the reduction), polar_duplan.g,
// _negyed.g and _0.g (the values, by cell, and the window of 7 doubles).
#include "pontos.h"

#include "horgok.h"
#include "kompat.h"
#include "lassu_utak.h"
#include "szogfuggvenyek.h"
#include "polinomok.h"
#include "szinusztabla.h"

#include <cmath>
#include <cstdint>

namespace {

using ketszeres::egeszre_kerekito;
using szinusztabla::q1;
using szinusztabla::q2;
using szinusztabla::q3;
using szinusztabla::szaz28_per_pi;

// sin x and cos x in plain double for |x| < 2^20, within 6.0e-16 (2^-50.57)
// of themselves where taken (Gappa proves it: polar_duplan*.g); false
// elsewhere, and nearer than 2^-30 to a non-zero multiple of pi/128, where
// the remainder's relative error would grow.
//
// x = n pi/128 + r, |r| <= pi/256: n = x 128/pi rounded, r = ((x - n Q1) -
// n Q2) - n Q3 (polar_redukcio.g: x - n Q1 and the products exact). Then
// with S, C = sin, cos (n pi/128) from the table, sin x = S + (C r + (S Q +
// C r P)) and cos x = C - (S r - (C Q - S r P)), P and Q of r^2
// (polinomok.h). Every step is odd or even in x, so -x gives the negated
// sine and the same cosine, bit for bit.
constexpr double polar_hatar = 0x1p20;  // polar_redukcio.g proves the reduction below it
// r is within polar_redukcio_hiba of x - n pi/128, and within
// polar_redukcio_relativ of it relatively where that is at least
// polar_kicsi_fele (polar_redukcio.g's goals, polar_duplan*.g's hypotheses);
// a smaller r than polar_kicsi (n != 0) is left to the slow path.
[[maybe_unused]] constexpr double polar_redukcio_hiba = 1.75e-18;
[[maybe_unused]] constexpr double polar_redukcio_relativ = 2.3e-16;
constexpr double polar_kicsi = 0x1p-30;
[[maybe_unused]] constexpr double polar_kicsi_fele = 0x1p-31;
bool szogfuggvenyek_duplan(double x, szinusz_koszinusz& sc)
{
    if (!(std::fabs(x) < polar_hatar))  // also infinities and NaN
        return false;
    if (std::fabs(x) < 0x1p-27) {  // the correctly rounded values themselves, -0 too
        sc = {x, 1.0};
        return true;
    }
    const double n = (x * szaz28_per_pi + egeszre_kerekito) - egeszre_kerekito;
    const double r = ((x - n * q1) - n * q2) - n * q3;
    if (std::fabs(r) < polar_kicsi && n != 0)
        return false;
    const auto ni = static_cast<std::uint64_t>(static_cast<std::int64_t>(n));
    // n pi/128 is 2n pi/256; the table's high parts are the doubles nearest.
    const double s_t = szinusztabla::tablabol(2U * ni).hi;
    const double c_t = szinusztabla::tablabol(2U * ni + 128U).hi;
    const double z = r * r;
    const double p = polinom::szinusz(z);
    const double q = polinom::koszinusz(z);
    const double cr = c_t * r;
    const double sr = s_t * r;
    sc.sin = s_t + (cr + (s_t * q + cr * p));
    sc.cos = c_t - (sr - (c_t * q - sr * p));
    return true;
}

// The plain sine and cosine are within this of the true ones relatively,
// and so within this many units of their last place: polar_duplan.g,
// _negyed.g and _0.g prove both as their goals, taking them from here.
constexpr double polar_duplan_hiba = 6.0e-16;  // 2^-50.57
constexpr int polar_ablak = 7;

// The float of a double product k h (h a float), for each double k within
// egysegek units of k0: the same float for all, or nothing. The product
// rounds once to double, then to float; both are monotone in k, so the ends
// decide. k0 is a sine or cosine, so those ends are finite; where k0 lies
// within egysegek units of 0, the ends' signs differ: nothing.
bool szorzat_floatja(double k0, float h, int egysegek, float& f)
{
    const auto b = kompat::bit_cast<std::uint64_t>(k0);
    const auto lepes = static_cast<std::uint64_t>(egysegek);
    const double k1 = kompat::bit_cast<double>(b - lepes);
    const double k2 = kompat::bit_cast<double>(b + lepes);
    const double p1 = k1 * static_cast<double>(h);
    const double p2 = k2 * static_cast<double>(h);
    const auto f1 = static_cast<float>(p1);
    const auto f2 = static_cast<float>(p2);
    f = f1;
    return f1 == f2 && (b & 0x7FFFFFFFFFFFFFFFU) > lepes;
}

}  // namespace

bool szogfuggvenyek_duplan_uton(double x, szinusz_koszinusz& sc)
{
    return szogfuggvenyek_duplan(x, sc);
}

polar_szamai polar_szamok()
{
    return {polar_ablak, polar_duplan_hiba, polar_hatar};
}

// Within 7 doubles of the plain values lie the correctly rounded ones
// (polar_duplan.g); where every double there gives the same float field, that
// field is decided without knowing which one they are.
polar_mezok mezok_polarbol(double radian, float hossz)
{
    szinusz_koszinusz sc_d{};
    polar_mezok m{};
    if (szogfuggvenyek_duplan(radian, sc_d) && szorzat_floatja(sc_d.cos, hossz, polar_ablak, m.valos) &&
        szorzat_floatja(sc_d.sin, hossz, polar_ablak, m.kepzetes))
        return m;
    ++lassu_utak.tartalek;
    const szinusz_koszinusz sc = szogfuggvenyek(radian);
    const double valos = sc.cos * static_cast<double>(hossz);
    const double kepzetes = sc.sin * static_cast<double>(hossz);
    return {static_cast<float>(valos), static_cast<float>(kepzetes)};
}
