// The polar fields: the real and imaginary part of a number given by its
// length and angle. Nearly always decided from a plain double sine and
// cosine with a proven error bound; else from the correctly rounded ones.
#include "pontos.h"

#include "kompat.h"
#include "polinomok.h"

#include <cmath>
#include <cstdint>

namespace {

// sin(j pi/128) for j = 0..64, each the double nearest to it (checked with
// MPFR by Modell.SineAndCosineTablesAreMpfrs); cos(j pi/128) is
// sin((64 - j) pi/128).
constexpr double szinusz_tabla[65] = {
    0, 0x1.92155f7a3667ep-6, 0x1.91f65f10dd814p-5,
    0x1.2d52092ce19f6p-4, 0x1.917a6bc29b42cp-4, 0x1.f564e56a9730ep-4,
    0x1.2c8106e8e613ap-3, 0x1.5e214448b3fc6p-3, 0x1.8f8b83c69a60bp-3,
    0x1.c0b826a7e4f63p-3, 0x1.f19f97b215f1bp-3, 0x1.111d262b1f677p-2,
    0x1.294062ed59f06p-2, 0x1.4135c94176601p-2, 0x1.58f9a75ab1fddp-2,
    0x1.7088530fa459fp-2, 0x1.87de2a6aea963p-2, 0x1.9ef7943a8ed8ap-2,
    0x1.b5d1009e15ccp-2, 0x1.cc66e9931c45ep-2, 0x1.e2b5d3806f63bp-2,
    0x1.f8ba4dbf89abap-2, 0x1.073879922ffeep-1, 0x1.11eb3541b4b23p-1,
    0x1.1c73b39ae68c8p-1, 0x1.26d054cdd12dfp-1, 0x1.30ff7fce17035p-1,
    0x1.3affa292050b9p-1, 0x1.44cf325091dd6p-1, 0x1.4e6cabbe3e5e9p-1,
    0x1.57d69348cecap-1, 0x1.610b7551d2cdfp-1, 0x1.6a09e667f3bcdp-1,
    0x1.72d0837efff96p-1, 0x1.7b5df226aafafp-1, 0x1.83b0e0bff976ep-1,
    0x1.8bc806b151741p-1, 0x1.93a22499263fbp-1, 0x1.9b3e047f38741p-1,
    0x1.a29a7a0462782p-1, 0x1.a9b66290ea1a3p-1, 0x1.b090a581502p-1,
    0x1.b728345196e3ep-1, 0x1.bd7c0ac6f952ap-1, 0x1.c38b2f180bdb1p-1,
    0x1.c954b213411f5p-1, 0x1.ced7af43cc773p-1, 0x1.d4134d14dc93ap-1,
    0x1.d906bcf328d46p-1, 0x1.ddb13b6ccc23cp-1, 0x1.e212104f686e5p-1,
    0x1.e6288ec48e112p-1, 0x1.e9f4156c62ddap-1, 0x1.ed740e7684963p-1,
    0x1.f0a7efb9230d7p-1, 0x1.f38f3ac64e589p-1, 0x1.f6297cff75cbp-1,
    0x1.f8764fa714ba9p-1, 0x1.fa7557f08a517p-1, 0x1.fc26470e19fd3p-1,
    0x1.fd88da3d12526p-1, 0x1.fe9cdad01883ap-1, 0x1.ff621e3796d7ep-1,
    0x1.ffd886084cd0dp-1, 0x1p0,
};

// pi/128 in three parts: Q1 and Q2 of 27 bits (n < 2^26 times them is
// exact), Q3 the rest rounded; within 2^-120 of pi/128 (pontos.sollya).
constexpr double q1 = 0x1.921fb54p-6;
constexpr double q2 = 0x1.10b461p-36;
constexpr double q3 = 0x1.a62633145c06ep-64;
constexpr double szaz28_per_pi = 0x1.45f306dc9c883p+5;  // 128/pi rounded
constexpr double kerekito = 0x1.8p52;                  // adding it rounds to an integer

// sin(n pi/128) for any integer n (in two's complement), from the table by
// its quarter turn (64 steps each): odd quarters count down, the second half
// turn is negated. Integer steps only, beside the reduction's floating-point
// ones.
double tablabol(std::uint64_t n)
{
    const std::uint64_t negyed = (n >> 6U) & 3U;
    const std::uint64_t m = n & 63U;
    const std::uint64_t hely = (negyed & 1U) != 0 ? 64U - m : m;
    const std::uint64_t elojel = (negyed >> 1U) << 63U;
    return kompat::bit_cast<double>(kompat::bit_cast<std::uint64_t>(szinusz_tabla[hely]) ^ elojel);
}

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
bool szogfuggvenyek_duplan(double x, szinusz_koszinusz& sc)
{
    if (!(std::fabs(x) < 0x1p20))  // also infinities and NaN
        return false;
    if (std::fabs(x) < 0x1p-27) {  // the correctly rounded values themselves, -0 too
        sc = {x, 1.0};
        return true;
    }
    const double n = (x * szaz28_per_pi + kerekito) - kerekito;
    const double r = ((x - n * q1) - n * q2) - n * q3;
    if (std::fabs(r) < 0x1p-30 && n != 0)
        return false;
    const auto ni = static_cast<std::uint64_t>(static_cast<std::int64_t>(n));
    const double s_t = tablabol(ni);
    const double c_t = tablabol(ni + 64U);
    const double z = r * r;
    const double p = polinom::szinusz(z);
    const double q = polinom::koszinusz(z);
    const double cr = c_t * r;
    const double sr = s_t * r;
    sc.sin = s_t + (cr + (s_t * q + cr * p));
    sc.cos = c_t - (sr - (c_t * q - sr * p));
    return true;
}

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

const double* polar_szinusz_tabla()
{
    return szinusz_tabla;
}

// Within 7 doubles of the plain values lie the correctly rounded ones
// (polar_duplan.g); where every double there gives the same float field, that
// field is decided without knowing which one they are.
polar_mezok mezok_polarbol(double radian, float hossz)
{
    szinusz_koszinusz sc_d{};
    polar_mezok m{};
    if (szogfuggvenyek_duplan(radian, sc_d) && szorzat_floatja(sc_d.cos, hossz, 7, m.valos) &&
        szorzat_floatja(sc_d.sin, hossz, 7, m.kepzetes))
        return m;
    ++lassu_utak.tartalek;
    const szinusz_koszinusz sc = szogfuggvenyek(radian);
    const double valos = sc.cos * static_cast<double>(hossz);
    const double kepzetes = sc.sin * static_cast<double>(hossz);
    return {static_cast<float>(valos), static_cast<float>(kepzetes)};
}
