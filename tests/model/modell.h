// What the model tests share: MPFR at a given precision and range, the
// calculator's model of a case (MPFR's correctly rounded arctangent at float
// precision, with float's exponent range and subnormals, and cosine and sine
// at double precision, with the formulas' other steps as IEEE arithmetic
// does them), the cases drawn with a fixed seed (KOMPLEX_MODELL_ESETEK sets
// their number, per kind; 100000 by default), the arctangent's hard cases,
// and the bits of floats and doubles.
#pragma once

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

struct eset {
    bool xy;  // the form tag: "xy", else "rfi"
    float a;
    float b;
};

struct mezok {
    float re, im, r, fi;
};

// One MPFR computation at a given precision and exponent range, rounded to
// nearest with subnormals as IEEE has them.
class pontossag {
public:
    pontossag(mpfr_prec_t bitek, mpfr_exp_t emin, mpfr_exp_t emax)
        : regi_min_(mpfr_get_emin()), regi_max_(mpfr_get_emax())
    {
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
        mpfr_inits2(bitek, x_, y_, z_, static_cast<mpfr_ptr>(nullptr));
    }
    ~pontossag()
    {
        mpfr_clears(x_, y_, z_, static_cast<mpfr_ptr>(nullptr));
        mpfr_set_emin(regi_min_);
        mpfr_set_emax(regi_max_);
    }
    pontossag(const pontossag&) = delete;
    pontossag& operator=(const pontossag&) = delete;

    float atan2(float y, float x)
    {
        mpfr_set_flt(y_, y, MPFR_RNDN);
        mpfr_set_flt(x_, x, MPFR_RNDN);
        const int t = mpfr_atan2(z_, y_, x_, MPFR_RNDN);
        mpfr_subnormalize(z_, t, MPFR_RNDN);
        return mpfr_get_flt(z_, MPFR_RNDN);
    }
    double cos(double x) { return egyvaltozos(mpfr_cos, x); }
    double sin(double x) { return egyvaltozos(mpfr_sin, x); }

private:
    double egyvaltozos(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x)
    {
        mpfr_set_d(x_, x, MPFR_RNDN);
        const int t = f(z_, x_, MPFR_RNDN);
        mpfr_subnormalize(z_, t, MPFR_RNDN);
        return mpfr_get_d(z_, MPFR_RNDN);
    }

    mpfr_exp_t regi_min_, regi_max_;
    mpfr_t x_, y_, z_;
};

inline constexpr double pi = 3.14159265;  // the calculator's conversion constant

inline std::uint32_t bitmintak(float f)
{
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

inline float lebegopontos(std::uint32_t b)
{
    float f = 0;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// Equal bits; any NaN equals any NaN, since every NaN prints the same.
inline bool egyezik(float a, float b)
{
    return (std::isnan(a) && std::isnan(b)) || bitmintak(a) == bitmintak(b);
}

inline bool egyezik(const mezok& a, const mezok& b)
{
    return egyezik(a.re, b.re) && egyezik(a.im, b.im) && egyezik(a.r, b.r) && egyezik(a.fi, b.fi);
}

// How many cases of each kind: KOMPLEX_MODELL_ESETEK, 100000 by default.
inline long esetek_szama()
{
    const char* beallitas = std::getenv("KOMPLEX_MODELL_ESETEK");
    return beallitas ? std::atol(beallitas) : 100000;
}

// Every how many points of a lattice a test takes: 1 by default, more where
// KOMPLEX_MODELL_ESETEK lowers the number of cases (as the sanitizer build
// does, which looks at memory, not at bits).
inline std::uint64_t ritkitas()
{
    const long esetek = esetek_szama();
    return esetek >= 100000 || esetek <= 0 ? 1U : static_cast<std::uint64_t>(100000 / esetek);
}

inline double duplakent(std::uint64_t b)
{
    double d = 0;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

inline std::uint64_t bitjei(double d)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// The double nearest to szamlalo pi / 2^kitevo, from MPFR.
inline double pi_szerese(long szamlalo, unsigned long kitevo)
{
    mpfr_t t;
    mpfr_init2(t, 256);
    mpfr_const_pi(t, MPFR_RNDN);
    mpfr_mul_si(t, t, szamlalo, MPFR_RNDN);
    mpfr_div_2ui(t, t, kitevo, MPFR_RNDN);
    const double d = mpfr_get_d(t, MPFR_RNDN);
    mpfr_clear(t);
    return d;
}

// f of every lepes-th double within egysegek units of x.
template <class F>
void korulotte(double x, std::uint64_t egysegek, std::uint64_t lepes, F f)
{
    const auto kozep = bitjei(x);
    for (std::uint64_t u = kozep - egysegek; u <= kozep + egysegek; u += lepes)
        f(duplakent(u));
}

// f around a threshold: the 2000 doubles either side, and from a quarter to
// four times it, where the threshold would be if it had moved.
template <class F>
void kuszob_korul(double kuszob, std::uint64_t lepes, F f)
{
    korulotte(kuszob, 2000, lepes, f);
    for (int i = -4000; i <= 4000; i += static_cast<int>(lepes))
        f(kuszob * std::exp2(i / 2000.0));
}

// Float pairs whose arctangent is hard to round, each with the correctly
// rounded float that MPFR gives. Found with MPFR (tests/model/nehez_arkusz.cpp):
// quotients p/q of 24-bit integers from the continued fraction of the
// tangent of a float midpoint, whose arctangent lies within 2^-62 of its
// size from that midpoint (the last number: log2 of the distance), so close
// that the double nearest to it is the midpoint itself: the double-double
// path decides those farther than its proven bound, 2^-64, and the slow path
// must decide the rest. Then the tiny angles whose
// quotient is exactly a midpoint between subnormal floats (x = 2), settled
// without the slow path, and an angle that rounding the double atan2 to
// float got wrong (0.96 degrees printed for 0.95).
struct nehez_eset {
    std::uint32_t y, x, vart;
    bool lassu;  // the slow path decides it
};

inline constexpr nehez_eset nehez_esetek[] = {
    {0x4b667b09, 0xca8de070, 0x3fef47d3, false},  // 0x1.ccf612p+23 / -0x1.1bc0ep+22, -63.2
    {0x4b7964e3, 0xca88048a, 0x3feb2376, true},  // 0x1.f2c9c6p+23 / -0x1.100914p+22, -64.6
    {0x4b761470, 0x4b622425, 0x3f53dd58, false},  // 0x1.ec28ep+23 / 0x1.c4484ap+23, -62.3
    {0x4b7e814d, 0xcabbc12e, 0x3ff64b5f, false},  // 0x1.fd029ap+23 / -0x1.77825cp+22, -63.5
    {0x4b504abf, 0xc99b5c58, 0x3fd4f62b, true},  // 0x1.a0957ep+23 / -0x1.36b8bp+20, -64.9
    {0x4b42cbac, 0xcaf6fb0e, 0x4008b105, false},  // 0x1.859758p+23 / -0x1.edf61cp+22, -62.4
    {0x49cf9f98, 0xcaeab5c0, 0x403b21f2, false},  // 0x1.9f3f3p+20 / -0x1.d56b8p+22, -63.0
    {0x49de87c8, 0xca82414e, 0x402f3a6b, false},  // 0x1.bd0f9p+20 / -0x1.04829cp+22, -62.4
    {0x49bb4710, 0xcb004921, 0x403d829f, false},  // 0x1.768e2p+20 / -0x1.009242p+23, -63.6
    {0x4a61b76c, 0xcb621a68, 0x403968b8, true},  // 0x1.c36ed8p+21 / -0x1.c434dp+23, -64.9
    {0x4ac3597a, 0xcb5b017a, 0x402e3682, false},  // 0x1.86b2f4p+22 / -0x1.b602f4p+23, -62.1
    {0x4b04cf7f, 0xcb409183, 0x40226bc0, false},  // 0x1.099efep+23 / -0x1.812306p+23, -63.2
    {0x4af4702e, 0xcb385c7d, 0x40239873, false},  // 0x1.e8e05cp+22 / -0x1.70b8fap+23, -62.3
    {0x4b7443af, 0xca414938, 0x3fe20f8b, true},  // 0x1.e8875ep+23 / -0x1.82927p+21, -65.4
    {0x4ad3bd7e, 0xcb66eaf0, 0x402d8cb4, false},  // 0x1.a77afcp+22 / -0x1.cdd5ep+23, -62.4
    {0x4b3ead88, 0x4b2a82c3, 0x3f575747, true},  // 0x1.7d5b1p+23 / 0x1.550586p+23, -65.9
    {0x4a11b5bc, 0xcab9d84a, 0x403126a7, true},  // 0x1.236b78p+21 / -0x1.73b094p+22, -66.6
    {0x4b348785, 0xcb51d57b, 0x401b9789, true},  // 0x1.690f0ap+23 / -0x1.a3aaf6p+23, -64.5
    {0x4b50edff, 0xcadda4c6, 0x4003be44, false},  // 0x1.a1dbfep+23 / -0x1.bb498cp+22, -62.2
    {0x4b668ac4, 0x498f9168, 0x3fbf1e3d, false},  // 0x1.cd1588p+23 / 0x1.1f22dp+20, -62.4
    {0x4b005f73, 0xcb4028bd, 0x40235e49, false},  // 0x1.00bee6p+23 / -0x1.80517ap+23, -62.4
    {0x00000001, 0x40000000, 0x00000000, false},  // tiny 1
    {0x00000003, 0x40000000, 0x00000001, false},  // tiny 3
    {0x00000005, 0x40000000, 0x00000002, false},  // tiny 5
    {0x00000007, 0x40000000, 0x00000003, false},  // tiny 7
    {0x3d02f964, 0x3ff58928, 0x3c888b1b, false},  // issue example
};

// How far the double-double hi + lo lies from v, relatively (seged: a
// scratch variable of enough precision).
inline double relativ_hiba(mpfr_srcptr v, double hi, double lo, mpfr_ptr seged)
{
    mpfr_set_d(seged, hi, MPFR_RNDN);
    mpfr_add_d(seged, seged, lo, MPFR_RNDN);
    mpfr_sub(seged, seged, v, MPFR_RNDN);
    mpfr_div(seged, seged, v, MPFR_RNDN);
    return std::fabs(mpfr_get_d(seged, MPFR_RNDN));
}

// The model's fields of a case.
mezok modell(const eset& e);
// The cases of every kind, drawn once (KOMPLEX_MODELL_ESETEK per kind).
const std::vector<eset>& mind_esetek();
// Compares each case's result with the model; reports the count and the first few.
void ellenoriz(const std::vector<eset>& e, const std::vector<mezok>& kapott);
