// The value type against an independent model, bit for bit: MPFR's correctly
// rounded arctangent at float precision (with float's exponent range and
// subnormals) and cosine and sine at double precision, with the formulas'
// other steps as IEEE arithmetic does them. The cases are drawn with a fixed
// seed; KOMPLEX_MODELL_ESETEK sets their number (per kind; 100000 by default).
//
// ValueTypeMatchesTheModel checks komp in this process. ProgramMatchesTheModel
// feeds the cases to KOMPLEX_PROGRAM (the bit printer built for a platform,
// started through KOMPLEX_INDITO, an emulator or Wine) and checks its answers.
#include "folyamat.h"
#include "horgok.h"
#include "komp.h"
#include "redukcio.h"
#include "szogfuggvenyek.h"
#include "tobbszavas.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bitset>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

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

constexpr double pi = 3.14159265;  // the calculator's conversion constant

mezok modell(const eset& e)
{
    mezok m{};
    if (e.xy) {
        pontossag egyes(24, -148, 128);
        m.re = e.a;
        m.im = e.b;
        const double osszeg = static_cast<double>(e.a) * static_cast<double>(e.a) +
                              static_cast<double>(e.b) * static_cast<double>(e.b);
        m.r = std::sqrt(static_cast<float>(osszeg));
        const float radian = egyes.atan2(e.b, e.a);
        m.fi = static_cast<float>(static_cast<double>(radian) * 180.0 / pi);
    } else {
        pontossag dupla(53, -1073, 1024);
        m.r = e.a;
        m.fi = e.b;
        const double radian = static_cast<double>(e.b) * pi / 180.0;
        m.re = static_cast<float>(dupla.cos(radian) * static_cast<double>(e.a));
        m.im = static_cast<float>(dupla.sin(radian) * static_cast<double>(e.a));
    }
    return m;
}

std::uint32_t bitmintak(float f)
{
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

float lebegopontos(std::uint32_t b)
{
    float f = 0;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// Equal bits; any NaN equals any NaN, since every NaN prints the same.
bool egyezik(float a, float b)
{
    return (std::isnan(a) && std::isnan(b)) || bitmintak(a) == bitmintak(b);
}

bool egyezik(const mezok& a, const mezok& b)
{
    return egyezik(a.re, b.re) && egyezik(a.im, b.im) && egyezik(a.r, b.r) && egyezik(a.fi, b.fi);
}

// Whether a double lies within 2^-12 of a float's unit of the midpoint
// between two floats, where the final rounding is decided.
bool hatar_kozeli(double d)
{
    const auto f = static_cast<float>(d);
    if (!std::isfinite(f) || static_cast<double>(f) == d)
        return false;
    const float g = std::nextafter(f, static_cast<float>(d > static_cast<double>(f) ? HUGE_VALF : -HUGE_VALF));
    const double kozep = (static_cast<double>(f) + static_cast<double>(g)) / 2;
    return std::fabs(d - kozep) < std::fabs(static_cast<double>(g) - static_cast<double>(f)) * 0x1p-12;
}

// Float pairs whose arctangent is hard to round, each with the correctly
// rounded float that MPFR gives. Found with MPFR (tests/nehez_arkusz.cpp):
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

constexpr nehez_eset nehez_esetek[] = {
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

std::vector<eset> esetek()
{
    const char* beallitas = std::getenv("KOMPLEX_MODELL_ESETEK");
    const long n = beallitas ? std::atol(beallitas) : 100000;
    std::mt19937_64 v(20261215);
    std::uniform_real_distribution<float> kozepes(-1000.0f, 1000.0f);
    std::uniform_real_distribution<float> szog(-1080.0f, 1080.0f);
    const auto bitek = [&v] { return lebegopontos(static_cast<std::uint32_t>(v())); };
    const float inf = std::numeric_limits<float>::infinity();
    const float kulonlegesek[] = {0.0f, -0.0f, 1e-45f, -1e-45f, 1.17549435e-38f, -5.9e-39f, 1e-30f, 1.0f, -1.0f,
                                  3.4028235e38f, -3.4028235e38f, inf, -inf};
    std::vector<eset> e;
    for (long i = 0; i < n; ++i) {
        // Random bit patterns, both forms.
        e.push_back({i % 2 == 0, bitek(), bitek()});
        // Moderate values.
        e.push_back({true, kozepes(v), kozepes(v)});
        e.push_back({false, kozepes(v), szog(v)});
        // Angles at and next to multiples of 90 degrees.
        float tengely = static_cast<float>(static_cast<int>(v() % 8001) - 4000) * 90.0f;
        for (int k = static_cast<int>(v() % 5); k > 0; --k)
            tengely = std::nextafter(tengely, v() % 2 == 0 ? inf : -inf);
        e.push_back({false, kozepes(v), tengely});
        // Huge angles, up to the largest float.
        const float nagy = std::ldexp(std::uniform_real_distribution<float>(0.5f, 1.0f)(v),
                                      20 + static_cast<int>(v() % 109));
        e.push_back({false, kozepes(v), v() % 2 == 0 ? nagy : -nagy});
        // Tiny, subnormal, zero and infinite parts beside any other.
        const float k1 = kulonlegesek[v() % std::size(kulonlegesek)];
        const float k2 = v() % 2 == 0 ? kulonlegesek[v() % std::size(kulonlegesek)] : kozepes(v);
        e.push_back({v() % 2 == 0, k1, k2});
        e.push_back({v() % 2 == 0, k2, k1});
    }
    // The arctangent's hard cases, in every quadrant.
    for (const nehez_eset& h : nehez_esetek) {
        for (const float elojel : {1.0f, -1.0f})
            e.push_back({true, lebegopontos(h.x), elojel * lebegopontos(h.y)});
    }
    // Results next to a float rounding boundary: screened by the platform's
    // own double functions, checked against the model like every other case.
    for (long talalt = 0, probalt = 0; talalt < n / 20 && probalt < 2000 * n; ++probalt) {
        const eset c{probalt % 2 == 0, kozepes(v), probalt % 2 == 0 ? kozepes(v) : szog(v)};
        const double radian = static_cast<double>(c.b) * pi / 180.0;
        const bool hatar = c.xy ? hatar_kozeli(std::atan2(static_cast<double>(c.b), static_cast<double>(c.a))) ||
                                      hatar_kozeli(static_cast<double>(c.a) * static_cast<double>(c.a) +
                                                   static_cast<double>(c.b) * static_cast<double>(c.b))
                                : hatar_kozeli(std::cos(radian) * static_cast<double>(c.a)) ||
                                      hatar_kozeli(std::sin(radian) * static_cast<double>(c.a));
        if (hatar) {
            e.push_back(c);
            ++talalt;
        }
    }
    return e;
}

const std::vector<eset>& mind_esetek()
{
    static const std::vector<eset> e = esetek();
    return e;
}

std::string leiras(const eset& e, const mezok& kapott, const mezok& vart)
{
    char s[400];
    std::snprintf(s, sizeof s, "%s(%a, %a): got %a %a %a %a, model %a %a %a %a", e.xy ? "xy" : "rfi",
                  static_cast<double>(e.a), static_cast<double>(e.b), static_cast<double>(kapott.re),
                  static_cast<double>(kapott.im), static_cast<double>(kapott.r), static_cast<double>(kapott.fi),
                  static_cast<double>(vart.re), static_cast<double>(vart.im), static_cast<double>(vart.r),
                  static_cast<double>(vart.fi));
    return s;
}

// Compares each case's result with the model; reports the count and the first few.
void ellenoriz(const std::vector<eset>& e, const std::vector<mezok>& kapott)
{
    ASSERT_EQ(kapott.size(), e.size());
    long elteres = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const mezok vart = modell(e[i]);
        if (!egyezik(kapott[i], vart) && ++elteres <= 5)
            ADD_FAILURE() << leiras(e[i], kapott[i], vart);
    }
    std::printf("%zu cases, %ld differ from the model\n", e.size(), elteres);
    EXPECT_EQ(elteres, 0);
}

TEST(Modell, ValueTypeMatchesTheModel)
{
    const std::vector<eset>& e = mind_esetek();
    std::vector<mezok> kapott;
    kapott.reserve(e.size());
    for (const eset& c : e) {
        const komp k(c.a, c.b, c.xy ? "xy" : "rfi");
        kapott.push_back({k.re, k.im, k.r, k.fi});
    }
    ellenoriz(e, kapott);
}

// The arctangent's table: each entry the double-double nearest to atan(i/64).
TEST(Modell, ArctangentTableIsTheNearestDoubleDouble)
{
    mpfr_t a, maradek;
    mpfr_inits2(300, a, maradek, static_cast<mpfr_ptr>(nullptr));
    const double* tabla = arkusz_tabla();
    for (int i = 0; i <= 64; ++i) {
        mpfr_set_ui(a, static_cast<unsigned long>(i), MPFR_RNDN);
        mpfr_div_ui(a, a, 64, MPFR_RNDN);
        mpfr_atan(a, a, MPFR_RNDN);
        const double hi = mpfr_get_d(a, MPFR_RNDN);
        mpfr_sub_d(maradek, a, hi, MPFR_RNDN);
        EXPECT_EQ(tabla[2 * i], hi) << i;
        EXPECT_EQ(tabla[2 * i + 1], mpfr_get_d(maradek, MPFR_RNDN)) << i;
    }
    mpfr_clears(a, maradek, static_cast<mpfr_ptr>(nullptr));
}

TEST(Modell, ArctangentHardCasesRoundCorrectly)
{
    pontossag egyes(24, -148, 128);
    for (const nehez_eset& e : nehez_esetek) {
        const float y = lebegopontos(e.y);
        const float x = lebegopontos(e.x);
        ASSERT_EQ(bitmintak(egyes.atan2(y, x)), e.vart) << std::hexfloat << y << " / " << x;
        for (const float elojel : {1.0f, -1.0f}) {
            const unsigned long elotte = lassu_utak.arkusz;
            const float kapott = atan2_egyszeres(elojel * y, x);
            EXPECT_EQ(bitmintak(kapott), bitmintak(elojel * lebegopontos(e.vart)))
                << std::hexfloat << elojel * y << " / " << x;
            EXPECT_EQ(lassu_utak.arkusz - elotte, e.lassu ? 1U : 0U) << std::hexfloat << y << " / " << x;
        }
    }
}

// The slow path alone, on pairs of every kind, against the model: it must
// be right wherever the fast path would have decided too.
TEST(Modell, ArctangentSlowPathAloneMatchesTheModel)
{
    const char* beallitas = std::getenv("KOMPLEX_MODELL_ESETEK");
    const long n = (beallitas ? std::atol(beallitas) : 100000) / 4;
    std::mt19937_64 v(19);
    pontossag egyes(24, -148, 128);
    long elteres = 0;
    for (long i = 0; i < n; ++i) {
        float y = lebegopontos(static_cast<std::uint32_t>(v()));
        float x = lebegopontos(static_cast<std::uint32_t>(v()));
        if (i % 2 == 1) {  // moderate quotients, where the series has most to do
            y = std::uniform_real_distribution<float>(-1000.0f, 1000.0f)(v);
            x = std::uniform_real_distribution<float>(-1000.0f, 1000.0f)(v);
        }
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        const float kapott = atan2_lassu_uton(y, x);
        const float vart = egyes.atan2(y, x);
        if (!egyezik(kapott, vart) && ++elteres <= 5)
            ADD_FAILURE() << std::hexfloat << y << " / " << x << ": " << kapott << ", model " << vart;
    }
    std::printf("%ld pairs by the slow path, %ld differ from the model\n", n, elteres);
    EXPECT_EQ(elteres, 0);
}

// The program's own sine and cosine: the correctly rounded value, bit for
// bit, for arguments of every size, as far as the largest double.
TEST(Modell, SineAndCosineAreCorrectlyRounded)
{
    const char* beallitas = std::getenv("KOMPLEX_MODELL_ESETEK");
    const long n = 20 * (beallitas ? std::atol(beallitas) : 100000);
    std::mt19937_64 v(4);
    pontossag dupla(53, -1073, 1024);
    long elteres = 0;
    const unsigned long elotte = lassu_utak.szogfuggveny;
    for (long i = 0; i < n; ++i) {
        double x = 0;
        if (i % 2 == 0) {  // any bit pattern that is a finite double
            const std::uint64_t b = v();
            std::memcpy(&x, &b, sizeof x);
            if (!std::isfinite(x))
                continue;
        } else {  // up to 2^130, where the calculator's angles end
            x = std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(v), static_cast<int>(v() % 131));
        }
        const szinusz_koszinusz sc = szogfuggvenyek(x);
        const double s = dupla.sin(x);
        const double c = dupla.cos(x);
        if ((std::memcmp(&sc.sin, &s, sizeof s) != 0 || std::memcmp(&sc.cos, &c, sizeof c) != 0) && ++elteres <= 5)
            ADD_FAILURE() << std::hexfloat << x << ": " << sc.sin << " " << sc.cos << ", model " << s << " " << c;
    }
    std::printf("%ld arguments, %ld differ from the model, %lu values by the slow path\n", n, elteres,
                lassu_utak.szogfuggveny - elotte);
    EXPECT_EQ(elteres, 0);
}

// The slow path alone, against the model, wherever the fast path would have
// decided too.
TEST(Modell, SineAndCosineSlowPathAloneMatchesTheModel)
{
    const char* beallitas = std::getenv("KOMPLEX_MODELL_ESETEK");
    const long n = (beallitas ? std::atol(beallitas) : 100000) / 5;
    std::mt19937_64 v(23);
    pontossag dupla(53, -1073, 1024);
    long elteres = 0;
    for (long i = 0; i < n; ++i) {
        double x = 0;
        if (i % 2 == 0) {
            const std::uint64_t b = v();
            std::memcpy(&x, &b, sizeof x);
        } else {
            x = std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(v), static_cast<int>(v() % 160) - 27);
        }
        if (!std::isfinite(x) || std::fabs(x) < 0x1p-27)
            continue;
        const double s = szinusz_lassu_uton(x);
        const double c = koszinusz_lassu_uton(x);
        const double ms = dupla.sin(x);
        const double mc = dupla.cos(x);
        if ((std::memcmp(&s, &ms, sizeof s) != 0 || std::memcmp(&c, &mc, sizeof c) != 0) && ++elteres <= 5)
            ADD_FAILURE() << std::hexfloat << x << ": " << s << " " << c << ", model " << ms << " " << mc;
    }
    std::printf("%ld arguments by the slow path, %ld differ from the model\n", n, elteres);
    EXPECT_EQ(elteres, 0);
}

// Arguments whose sine or cosine is hard to round, each with MPFR's correctly
// rounded bits: found with MPFR (tests/nehez_szinusz.cpp), within 2^-67 of
// their size from a midpoint between doubles, beyond what the fast path can
// decide, so the slow path must (lassu: 1 the sine, 2 the cosine). Then the
// classic worst case for the reduction, 6381956970095103 2^797, the double
// nearest to a multiple of pi/2, and other arguments next to multiples of
// pi/2 (lassu -1: either path may decide).
struct nehez_szog {
    std::uint64_t x, sin, cos;
    int lassu;
};

constexpr nehez_szog nehez_szogek[] = {
    {0x40541a43969c7278ULL, 0xbfee92b0e71f480fULL, 0x3fd2e61648d7f648ULL, 2},  // 0x1.41a43969c7278p+6: cos within 2^-68.2 of a midpoint
    {0x7e97cd4ddc75f2faULL, 0x3fc95773e798eb57ULL, 0x3fef5dd887468cb0ULL, 2},  // 0x1.7cd4ddc75f2fap+1002: cos within 2^-67.7 of a midpoint
    {0xc05bdbc9bd2d1612ULL, 0x3fefdd1759a41704ULL, 0xbfb79bb7c720e15fULL, 2},  // -0x1.bdbc9bd2d1612p+6: cos within 2^-70.0 of a midpoint
    {0xdb810b0f3e53aee4ULL, 0x3fe47b968c6a1520ULL, 0x3fe895eff9b70de9ULL, 1},  // -0x1.10b0f3e53aee4p+441: sin within 2^-67.3 of a midpoint
    {0xcf67c7e6269cac0cULL, 0xbfec970fb85f8c6bULL, 0xbfdcbf673ca659f4ULL, 2},  // -0x1.7c7e6269cac0cp+247: cos within 2^-67.4 of a midpoint
    {0x5ec37425bc8bd9c1ULL, 0xbfec883d79702371ULL, 0xbfdcfa11e172ecebULL, 1},  // 0x1.37425bc8bd9c1p+493: sin within 2^-68.2 of a midpoint
    {0x4a6346e2c02a0e51ULL, 0x3feb93ee13afdadaULL, 0x3fe03b449ee9f4f2ULL, 2},  // 0x1.346e2c02a0e51p+167: cos within 2^-70.2 of a midpoint
    {0xc0a0f178cb5323f2ULL, 0xbfeb8c52b44a0c07ULL, 0x3fe0482a5c6bcb20ULL, 2},  // -0x1.0f178cb5323f2p+11: cos within 2^-68.0 of a midpoint
    {0x74227844449e2ee5ULL, 0xbfd9d2a2b75a54c9ULL, 0x3fed4794cc80788eULL, 1},  // 0x1.27844449e2ee5p+835: sin within 2^-68.6 of a midpoint
    {0xc1239e7d79fd76dcULL, 0xbfec2348bcf3748bULL, 0xbfde7af6c708bfdbULL, 2},  // -0x1.39e7d79fd76dcp+19: cos within 2^-68.2 of a midpoint
    {0xc0dd70e4d05edf24ULL, 0xbfe815e7c0ca6feeULL, 0x3fe5118f0a5d5143ULL, 2},  // -0x1.d70e4d05edf24p+14: cos within 2^-67.2 of a midpoint
    {0xd5758c1ea8212c68ULL, 0xbfc55617ec3a6d82ULL, 0xbfef8d6388e38297ULL, 1},  // -0x1.58c1ea8212c68p+344: sin within 2^-67.3 of a midpoint
    {0xc16e13dcbc463e00ULL, 0x3fe4578dc7db0db3ULL, 0x3fe8b3c8c3e03aa7ULL, 2},  // -0x1.e13dcbc463ep+23: cos within 2^-67.0 of a midpoint
    {0x42517814d8f34848ULL, 0xbfdd95b8001c2182ULL, 0xbfec603277abed8eULL, 1},  // 0x1.17814d8f34848p+38: sin within 2^-68.3 of a midpoint
    {0x4015a0ffcda0d748ULL, 0xbfe894c077e28130ULL, 0x3fe47d02c48e47ddULL, 1},  // 0x1.5a0ffcda0d748p+2: sin within 2^-67.9 of a midpoint
    {0xd39cfd4644175576ULL, 0x3fccb5a755e7eb9eULL, 0x3fef2f47f1598c23ULL, 1},  // -0x1.cfd4644175576p+314: sin within 2^-67.6 of a midpoint
    {0x4015d56a09b1713eULL, 0xbfe780274546ae73ULL, 0x3fe5b81ac1bb355eULL, 2},  // 0x1.5d56a09b1713ep+2: cos within 2^-70.0 of a midpoint
    {0xc1912065f2f02ea0ULL, 0xbfe54b0e31d82fb5ULL, 0x3fe7e322313b5729ULL, 1},  // -0x1.12065f2f02eap+26: sin within 2^-67.7 of a midpoint
    {0x4064bfe3649cb218ULL, 0x3fdf204a03005edeULL, 0xbfebf5e50963d05aULL, 1},  // 0x1.4bfe3649cb218p+7: sin within 2^-71.0 of a midpoint
    {0xc246d787e051c948ULL, 0x3fca43c963604409ULL, 0xbfef51af8325e51fULL, 1},  // -0x1.6d787e051c948p+37: sin within 2^-67.9 of a midpoint
    {0xc19284e026488688ULL, 0x3fb631e2b621dac0ULL, 0xbfefe12757061a5aULL, 2},  // -0x1.284e026488688p+26: cos within 2^-69.4 of a midpoint
    {0xc8c12879851070f6ULL, 0x3fefe32030520031ULL, 0x3fb5799726cd4776ULL, 1},  // -0x1.12879851070f6p+141: sin within 2^-67.6 of a midpoint
    {0xc453ad5d050486b4ULL, 0xbfc0fd25a9431f50ULL, 0xbfefb7862ad0c9a8ULL, 1},  // -0x1.3ad5d050486b4p+70: sin within 2^-67.0 of a midpoint
    {0x407c29a5c9afc474ULL, 0xbfef426486c18d03ULL, 0xbfcb6139119a848fULL, 2},  // 0x1.c29a5c9afc474p+8: cos within 2^-69.1 of a midpoint
    {0xcc1bc2ffdabfd2ffULL, 0xbfeea8c8be2efca0ULL, 0xbfd254bd59258fd9ULL, 1},  // -0x1.bc2ffdabfd2ffp+194: sin within 2^-67.3 of a midpoint
    {0x7506ac5b262ca1ffULL, 0x3ff0000000000000ULL, 0xbc214ae72e6ba22fULL, -1},  // 0x1.6ac5b262ca1ffp+849: nearest to a multiple of pi/2 of all doubles
    {0xf506ac5b262ca1ffULL, 0xbff0000000000000ULL, 0xbc214ae72e6ba22fULL, -1},  // -0x1.6ac5b262ca1ffp+849: the same, negative
    {0x3ff921fb54442d18ULL, 0x3ff0000000000000ULL, 0x3c91a62633145c07ULL, -1},  // 0x1.921fb54442d18p+0: pi/2 rounded
    {0x400921fb54442d18ULL, 0x3ca1a62633145c07ULL, 0xbff0000000000000ULL, -1},  // 0x1.921fb54442d18p+1: pi rounded
    {0x409921fb54442d18ULL, 0xbd31a62633145c07ULL, 0x3ff0000000000000ULL, -1},  // 0x1.921fb54442d18p+10: 512 pi rounded
    {0x7fefffffffffffffULL, 0x3f7452fc98b34e97ULL, 0xbfefffe62ecfab75ULL, -1},  // 0x1.fffffffffffffp+1023: the largest double
};

// Every how many points of a lattice a test takes: 1 by default, more where
// KOMPLEX_MODELL_ESETEK lowers the number of cases (as the sanitizer build
// does, which looks at memory, not at bits).
std::uint64_t ritkitas()
{
    const char* beallitas = std::getenv("KOMPLEX_MODELL_ESETEK");
    const long esetek = beallitas ? std::atol(beallitas) : 100000;
    return esetek >= 100000 || esetek <= 0 ? 1U : static_cast<std::uint64_t>(100000 / esetek);
}

double duplakent(std::uint64_t b)
{
    double d = 0;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

std::uint64_t bitjei(double d)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// The double nearest to szamlalo pi / 2^kitevo, from MPFR.
double pi_szerese(long szamlalo, unsigned long kitevo)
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

TEST(Modell, SineAndCosineHardCasesRoundCorrectly)
{
    pontossag dupla(53, -1073, 1024);
    for (const nehez_szog& e : nehez_szogek) {
        const double x = duplakent(e.x);
        ASSERT_EQ(bitjei(dupla.sin(x)), e.sin) << std::hexfloat << x;
        ASSERT_EQ(bitjei(dupla.cos(x)), e.cos) << std::hexfloat << x;
        const unsigned long elotte = lassu_utak.szogfuggveny;
        const szinusz_koszinusz sc = szogfuggvenyek(x);
        EXPECT_EQ(bitjei(sc.sin), e.sin) << std::hexfloat << x;
        EXPECT_EQ(bitjei(sc.cos), e.cos) << std::hexfloat << x;
        if (e.lassu >= 0) {
            EXPECT_EQ(lassu_utak.szogfuggveny - elotte, std::bitset<2>(static_cast<unsigned>(e.lassu)).count())
                << std::hexfloat << x;
        }
        // The slow path alone too: near a multiple of pi/2 its reduction
        // must keep the tiny remainder's bits.
        EXPECT_EQ(bitjei(szinusz_lassu_uton(x)), e.sin) << std::hexfloat << x;
        EXPECT_EQ(bitjei(koszinusz_lassu_uton(x)), e.cos) << std::hexfloat << x;
    }
}

// The fast path's table cells: every argument within 48 units of a cell's
// edge k pi/2 + (m + 1/2) pi/256, where n changes and x - n P1 must stay
// exact; below 2^19 reduced directly, beyond it through the exact reduction
// by pi/2, for either sign.
TEST(Modell, SineAndCosineAtTheTableCellEdges)
{
    pontossag dupla(53, -1073, 1024);
    mpfr_t hely;
    mpfr_init2(hely, 256);
    long n = 0;
    long elteres = 0;
    for (const long k : {0L, 1L, 2L, 3L, 7L, 100L, 12345L, 333772L, 1L << 20}) {
        for (int i = 0; i <= 63; ++i) {
            for (const int elojel : {1, -1}) {
                mpfr_const_pi(hely, MPFR_RNDN);
                mpfr_mul_si(hely, hely, 256 * k + elojel * (2 * i + 1), MPFR_RNDN);
                mpfr_div_2ui(hely, hely, 9, MPFR_RNDN);
                const auto kozep = bitjei(mpfr_get_d(hely, MPFR_RNDN));
                for (std::uint64_t u = kozep - 48; u <= kozep + 48; ++u) {
                    const double x = duplakent(u);
                    const szinusz_koszinusz sc = szogfuggvenyek(x);
                    ++n;
                    if ((bitjei(sc.sin) != bitjei(dupla.sin(x)) || bitjei(sc.cos) != bitjei(dupla.cos(x))) &&
                        ++elteres <= 5) {
                        ADD_FAILURE() << std::hexfloat << x << ": " << sc.sin << " " << sc.cos << ", model "
                                      << dupla.sin(x) << " " << dupla.cos(x);
                    }
                }
            }
        }
    }
    mpfr_clear(hely);
    std::printf("%ld arguments at the cells' edges, %ld differ from the model\n", n, elteres);
    EXPECT_EQ(elteres, 0);
}

// The arctangent's plain double path, measured against MPFR where its error
// is largest: quotients at the cells' edges and centres, small ones (down to
// 2^-40, below which the path is not taken), whole ones, random ones, in all
// four quadrants and with both signs of y. Its error must stay within the
// bound that Gappa proves (arkusztangens_dupla_ut*.g): 0x1.8p-46 of the
// result.
TEST(Modell, ArctangentPlainDoublePathWithinItsProvenBound)
{
    const std::uint64_t lepes = ritkitas();
    mpfr_t pontos, kapott;
    mpfr_inits2(160, pontos, kapott, static_cast<mpfr_ptr>(nullptr));
    mpfr_t y_m, x_m;
    mpfr_inits2(24, y_m, x_m, static_cast<mpfr_ptr>(nullptr));
    double legnagyobb = 0;
    long n = 0;
    const auto mer = [&](float kisebb, float nagyobb) {
        for (const auto& [y, x] : {std::pair{kisebb, nagyobb}, {nagyobb, kisebb}, {kisebb, -nagyobb},
                                   {nagyobb, -kisebb}, {-kisebb, nagyobb}, {-nagyobb, -kisebb}}) {
            mpfr_set_flt(y_m, y, MPFR_RNDN);
            mpfr_set_flt(x_m, x, MPFR_RNDN);
            mpfr_atan2(pontos, y_m, x_m, MPFR_RNDN);
            mpfr_set_d(kapott, atan2_duplan(y, x), MPFR_RNDN);
            mpfr_sub(kapott, kapott, pontos, MPFR_RNDN);
            mpfr_div(kapott, kapott, pontos, MPFR_RNDN);
            legnagyobb = std::max(legnagyobb, std::fabs(mpfr_get_d(kapott, MPFR_RNDN)));
            ++n;
        }
    };
    std::mt19937_64 v(7);
    for (const float nagyobb : {1.0F, 0x1.000002p+0F, 1.5F, 0x1.fffffep+0F, 0x1.8e3f4cp+5F, 0x1.23456p-30F}) {
        for (int j = 0; j <= 128; ++j) {  // edges (j odd) and centres (j even) of the cells
            const auto kozep = bitmintak(static_cast<float>(static_cast<double>(nagyobb) * j / 128.0));
            for (std::uint32_t u = kozep > 64 ? kozep - 64 : 1; u <= kozep + 64; u += static_cast<std::uint32_t>(lepes)) {
                const float kisebb = lebegopontos(u);
                if (kisebb <= nagyobb && kisebb >= std::ldexp(nagyobb, -40))
                    mer(kisebb, nagyobb);
            }
        }
        for (int e = 1; e <= 40; ++e)
            mer(std::ldexp(nagyobb, -e), nagyobb);
    }
    std::uniform_real_distribution<float> egyenletes(0.0F, 1.0F);
    for (std::uint64_t i = 0; i < 50000 / lepes; ++i) {
        const float nagyobb = std::ldexp(1.0F + egyenletes(v), static_cast<int>(v() % 200) - 100);
        const float kisebb = nagyobb * egyenletes(v);
        if (kisebb >= std::ldexp(nagyobb, -40))
            mer(kisebb, nagyobb);
    }
    mpfr_clears(pontos, kapott, y_m, x_m, static_cast<mpfr_ptr>(nullptr));
    std::printf("%ld pairs, largest error 2^%.2f of the result (proven: 0x1.8p-46 = 2^-45.42)\n", n,
                std::log2(legnagyobb));
    EXPECT_LE(legnagyobb, 0x1.8p-46);
}

// That path's rounding test, at the float midpoints: it must refuse every
// double within 192 units of the last place of one (the proven error, 0x1.8p-46
// of the value, is less than that) and decide the rest. Every double within
// 200 units of the midpoints of the floats at a power of two (above,
// below and across it) and of some others, of both signs, over the path's
// range (atan(2^-40) to pi).
TEST(Modell, ArctangentRoundingTestRefusesExactlyNearMidpoints)
{
    long hibas = 0;
    long n = 0;
    for (int e = -40; e <= 1; ++e) {
        for (const float f : {std::ldexp(1.0F, e), std::ldexp(0x1.fffffep-1F, e), std::ldexp(0x1.800002p+0F, e),
                              std::ldexp(0x1.921fb6p+0F, e)}) {
            for (const float g : {std::nextafter(f, 0.0F), std::nextafter(f, 4.0F)}) {
                const double kozep = (static_cast<double>(f) + static_cast<double>(g)) / 2;  // exact
                for (std::int64_t j = -200; j <= 200; ++j) {
                    const double v = duplakent(bitjei(kozep) + static_cast<std::uint64_t>(j));
                    const bool elvart = j < -192 || j > 192;
                    for (const double w : {v, -v}) {
                        ++n;
                        if (atan2_eldontott(w) != elvart && ++hibas <= 5)
                            ADD_FAILURE() << std::hexfloat << w << " is " << j << " units from a midpoint";
                    }
                }
            }
        }
    }
    std::printf("%ld doubles around float midpoints, %ld judged wrongly\n", n, hibas);
    EXPECT_EQ(hibas, 0);
}

// The polar fields' plain double sine and cosine, measured against MPFR
// where their error is largest: at the edges and centres of its cells
// (multiples of pi/256) after 0 to 2^19 quarter turns, near multiples of
// pi/2 (where the result is small), and at random. The error must stay
// within the bound that Gappa proves (polar_duplan.g): 6.0e-16 of the
// result.
TEST(Modell, SineAndCosinePlainDoublePathWithinItsProvenBound)
{
    const std::uint64_t lepes = ritkitas();
    mpfr_t x_m, ertek, hiba;
    mpfr_inits2(200, x_m, ertek, hiba, static_cast<mpfr_ptr>(nullptr));
    double legnagyobb = 0;
    long n = 0;
    const auto relativ = [&](double kapott, int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
        f(ertek, x_m, MPFR_RNDN);
        mpfr_set_d(hiba, kapott, MPFR_RNDN);
        mpfr_sub(hiba, hiba, ertek, MPFR_RNDN);
        mpfr_div(hiba, hiba, ertek, MPFR_RNDN);
        return std::fabs(mpfr_get_d(hiba, MPFR_RNDN));
    };
    const auto mer = [&](double x) {
        szinusz_koszinusz sc{};
        if (!szogfuggvenyek_duplan_uton(x, sc))
            return;
        mpfr_set_d(x_m, x, MPFR_RNDN);
        legnagyobb = std::max({legnagyobb, relativ(sc.sin, mpfr_sin), relativ(sc.cos, mpfr_cos)});
        ++n;
    };
    for (const long k : {0L, 1L, 2L, 3L, 7L, 100L, 12345L, 1L << 19}) {
        for (long j = -130; j <= 130; ++j)  // j pi/256: odd the edges, even the centres
            korulotte(pi_szerese(128 * k + j, 8), 16, lepes, mer);
    }
    std::mt19937_64 v(11);
    for (std::uint64_t i = 0; i < 200000 / lepes; ++i)
        mer(std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(v), static_cast<int>(v() % 56) - 27));
    mpfr_clears(x_m, ertek, hiba, static_cast<mpfr_ptr>(nullptr));
    std::printf("%ld arguments, largest error 2^%.2f of the result (proven: 6.0e-16, 2^-50.57)\n", n,
                std::log2(legnagyobb));
    EXPECT_LE(legnagyobb, 6.0e-16);
}

// From the plain path's bound to the polar fields' window: where s is within
// 6.0e-16 of v, relatively, v's correctly rounded double is at most 7
// doubles from s (polar_duplan.g's header argues it). Rounding is
// monotone, so v at the ends s (1 +- 6.0e-16) decides; the count grows with
// s's place in its binade, largest at its top and, where the binade below
// has the finer step, at its bottom: the 8192 doubles around 1 (and their
// negatives) are checked with MPFR.
TEST(Modell, PlainDoubleBoundGivesThePolarFieldsWindow)
{
    const double korlat = std::nextafter(6.0e-16, 1.0);  // not below the proven 6.0e-16
    mpfr_t v, t;
    mpfr_inits2(200, v, t, static_cast<mpfr_ptr>(nullptr));
    std::uint64_t legtobb = 0;
    const auto kozep = bitjei(1.0);
    for (std::uint64_t u = kozep - 4096; u <= kozep + 4096; ++u) {
        for (const double s : {duplakent(u), -duplakent(u)}) {
            for (const double e : {korlat, -korlat}) {
                mpfr_set_d(v, s, MPFR_RNDN);
                mpfr_mul_d(t, v, e, MPFR_RNDN);
                mpfr_add(v, v, t, MPFR_RNDN);
                const std::uint64_t kerekitett = bitjei(mpfr_get_d(v, MPFR_RNDN));
                const std::uint64_t b = bitjei(s);
                legtobb = std::max(legtobb, kerekitett > b ? kerekitett - b : b - kerekitett);
            }
        }
    }
    mpfr_clears(v, t, static_cast<mpfr_ptr>(nullptr));
    std::printf("the correctly rounded values at most %llu doubles away (window 7)\n",
                static_cast<unsigned long long>(legtobb));
    EXPECT_LE(legtobb, 7U);
}

// The double-double paths, measured against MPFR where their error is
// largest: the sine and cosine at their cells' edges and centres, (j/2)
// pi/256 after 0 to 2^40 quarter turns (below 2^19 the direct reduction,
// beyond it the exact one; the largest errors are at the first cell's far
// edge, where S + C r cancels to half of S), the arctangent at its cells'
// edges. Within the bounds that Gappa proves: the sine and cosine the one
// their rounding test is given, 3.9e-20 or 2.3e-20 by the cell
// (pontos_ketszeres*.g), the arctangent 2^-64 (arkusztangens_ketszeres.g).
TEST(Modell, DoubleDoublePathsWithinTheirBounds)
{
    const std::uint64_t lepes = ritkitas();
    mpfr_t arg, ertek, kapott;
    mpfr_inits2(250, arg, ertek, kapott, static_cast<mpfr_ptr>(nullptr));
    const auto relativ = [&](double hi, double lo) {
        mpfr_set_d(kapott, hi, MPFR_RNDN);
        mpfr_add_d(kapott, kapott, lo, MPFR_RNDN);
        mpfr_sub(kapott, kapott, ertek, MPFR_RNDN);
        mpfr_div(kapott, kapott, ertek, MPFR_RNDN);
        return std::fabs(mpfr_get_d(kapott, MPFR_RNDN));
    };
    double szinusz_hiba = 0;
    double koszinusz_hiba = 0;
    double korlathoz = 0;  // the largest error as a part of its bound
    long szog_n = 0;
    const auto szog = [&](double x) {
        if (!(std::fabs(x) >= 0x1p-27) || !std::isfinite(x))
            return;
        double e[5];
        szogfuggvenyek_ketszeresen(x, e);
        mpfr_set_d(arg, x, MPFR_RNDN);
        mpfr_sin(ertek, arg, MPFR_RNDN);
        const double sin_hiba = relativ(e[0], e[1]);
        mpfr_cos(ertek, arg, MPFR_RNDN);
        const double cos_hiba = relativ(e[2], e[3]);
        szinusz_hiba = std::max(szinusz_hiba, sin_hiba);
        koszinusz_hiba = std::max(koszinusz_hiba, cos_hiba);
        korlathoz = std::max(korlathoz, std::max(sin_hiba, cos_hiba) / e[4]);
        ++szog_n;
    };
    mpfr_t hely, pi512;
    mpfr_inits2(256, hely, pi512, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi512, MPFR_RNDN);
    mpfr_div_2ui(pi512, pi512, 9, MPFR_RNDN);
    for (const long k : {0L, 1L, 2L, 3L, 7L, 100L, 12345L, 1L << 20, 1L << 40}) {
        for (int j = -256; j <= 256; ++j) {
            mpfr_mul_si(hely, pi512, 256 * k + j, MPFR_RNDN);
            const auto kozep = bitjei(mpfr_get_d(hely, MPFR_RNDN));
            for (std::uint64_t u = kozep - 16; u <= kozep + 16; u += lepes)
                szog(duplakent(u));
        }
    }
    // Next to a multiple of pi/2 below 2^19, at 2^-30 to 2^-17 of it: where
    // the switch at 2^-18 chooses the direct reduction or the exact one.
    // Taken directly below the switch, the remainder's absolute error would
    // be several times the bound relatively.
    for (const long k : {1L, 2L, 3L, 5L, 1000L, 333772L}) {
        mpfr_mul_si(hely, pi512, 256 * k, MPFR_RNDN);
        for (int e = -30; e <= -17; ++e) {
            for (const double elojel : {1.0, -1.0}) {
                mpfr_set_d(arg, elojel * std::ldexp(1.0, e), MPFR_RNDN);
                mpfr_add(arg, arg, hely, MPFR_RNDN);
                const auto kozep = bitjei(mpfr_get_d(arg, MPFR_RNDN));
                for (std::uint64_t u = kozep - 4; u <= kozep + 4; u += lepes)
                    szog(duplakent(u));
            }
        }
    }
    mpfr_clears(hely, pi512, static_cast<mpfr_ptr>(nullptr));
    std::mt19937_64 v(13);
    for (std::uint64_t i = 0; i < 100000 / lepes; ++i)
        szog(std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(v), static_cast<int>(v() % 1050) - 27));

    double arkusz_hiba = 0;
    long arkusz_n = 0;
    mpfr_t y_m, x_m;
    mpfr_inits2(24, y_m, x_m, static_cast<mpfr_ptr>(nullptr));
    const auto arkusz = [&](float kisebb, float nagyobb) {
        for (const auto& [y, x] : {std::pair{kisebb, nagyobb}, {nagyobb, kisebb}, {kisebb, -nagyobb},
                                   {nagyobb, -kisebb}}) {
            double lo = 0;
            const double hi = atan2_ketszeresen(y, x, lo);
            mpfr_set_flt(y_m, y, MPFR_RNDN);
            mpfr_set_flt(x_m, x, MPFR_RNDN);
            mpfr_atan2(ertek, y_m, x_m, MPFR_RNDN);
            arkusz_hiba = std::max(arkusz_hiba, relativ(hi, lo));
            ++arkusz_n;
        }
    };
    for (const float nagyobb : {1.0F, 0x1.000002p+0F, 1.5F, 0x1.fffffep+0F}) {
        for (int j = 0; j <= 128; ++j) {
            const auto kozep = bitmintak(static_cast<float>(static_cast<double>(nagyobb) * j / 128.0));
            for (std::uint32_t u = kozep > 32 ? kozep - 32 : 1; u <= kozep + 32; u += static_cast<std::uint32_t>(lepes)) {
                if (lebegopontos(u) <= nagyobb)
                    arkusz(lebegopontos(u), nagyobb);
            }
        }
        for (int e = 1; e <= 60; ++e)
            arkusz(std::ldexp(nagyobb, -e), nagyobb);
    }
    mpfr_clears(arg, ertek, kapott, y_m, x_m, static_cast<mpfr_ptr>(nullptr));
    std::printf("sine and cosine: %ld arguments, largest errors %.3g and %.3g, at most %.2f of their cells' bounds "
                "(3.9e-20 or 2.3e-20); arctangent: %ld pairs, largest error 2^%.2f (bound 2^-64)\n",
                szog_n, szinusz_hiba, koszinusz_hiba, korlathoz, arkusz_n, std::log2(arkusz_hiba));
    EXPECT_LE(korlathoz, 1.0);
    EXPECT_LE(arkusz_hiba, 0x1p-64);
}

// The reductions against MPFR at 1400 bits, where their error is largest:
// the doubles nearest to multiples of pi/2 (the smallest remainders, below
// 2^19 and beyond, the nearest of all doubles among them), around pi/4, 2^19
// and 2^28, and random ones of every size. The direct reduction by pi/256
// (below 2^19) must stay within 4.2e-28 (redukcio_256.g), the exact one
// within 2^-104 of r where it leaves a multiple of 128 (redukcio_pontos.g;
// the step by pi/256 after it keeps r) and 4.3e-28 elsewhere (the two
// proofs together): what the proofs of the double-double path take as
// given (pontos_ketszeres*.g). Both must leave |r| <= 0.006136. The slow
// path's reduction must stay within the units it claims.
TEST(Modell, ReductionsWithinTheirBounds)
{
    const std::uint64_t lepes = ritkitas();
    mpfr_t pifel, pi256, x_m, q, r_m;
    mpfr_inits2(1400, pifel, pi256, x_m, q, r_m, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pifel, MPFR_RNDN);
    mpfr_div_2ui(pi256, pifel, 8, MPFR_RNDN);
    mpfr_div_2ui(pifel, pifel, 1, MPFR_RNDN);
    mpz_t k;
    mpz_init(k);
    double kozvetlen_hiba = 0;
    double pontos_hiba = 0;
    double pontos_relativ = 0;
    double legnagyobb_r = 0;
    double lassu_arany = 0;
    const int szavak[] = {4, 8};
    const tobbszavas::szam pik[] = {tobbszavas::pi(4), tobbszavas::pi(8)};
    mpz_t egesz;
    mpz_init(egesz);
    long n = 0;
    long rossz_negyed = 0;
    // x - N pi/256 for the N nearest x 256/pi with N = n modulo 512 (n's
    // quarter turns and cell; beyond 2^19 the code keeps no more of it), and
    // r's error against it.
    const auto hibaja = [&](double x, ketszeres::dd r, std::uint64_t nn) {
        mpfr_set_d(x_m, x, MPFR_RNDN);
        mpfr_div(q, x_m, pi256, MPFR_RNDN);
        mpfr_sub_ui(q, q, static_cast<unsigned long>(nn & 511U), MPFR_RNDN);
        mpfr_div_2ui(q, q, 9, MPFR_RNDN);
        mpfr_rint(q, q, MPFR_RNDN);
        mpfr_mul_2ui(q, q, 9, MPFR_RNDN);
        mpfr_add_ui(q, q, static_cast<unsigned long>(nn & 511U), MPFR_RNDN);
        mpfr_mul(q, q, pi256, MPFR_RNDN);
        mpfr_sub(r_m, x_m, q, MPFR_RNDN);  // exact r
        legnagyobb_r = std::max(legnagyobb_r, std::fabs(mpfr_get_d(r_m, MPFR_RNDN)));
        mpfr_sub_d(q, r_m, r.hi, MPFR_RNDN);
        mpfr_sub_d(q, q, r.lo, MPFR_RNDN);
        return std::fabs(mpfr_get_d(q, MPFR_RNDN));
    };
    const auto mer = [&](double x) {
        if (!(x >= 0x1p-27) || !std::isfinite(x))
            return;
        ketszeres::dd r{};
        std::uint64_t nn = 0;
        if (x < 0x1p19) {
            redukcio_256({x, 0.0}, r, nn);
            kozvetlen_hiba = std::max(kozvetlen_hiba, hibaja(x, r, nn));
        }
        redukcio_pontos(x, r, nn);
        const double hiba = hibaja(x, r, nn);
        if ((nn & 127U) == 0)
            pontos_relativ = std::max(pontos_relativ, hiba / std::fabs(mpfr_get_d(r_m, MPFR_RNDN)));
        else
            pontos_hiba = std::max(pontos_hiba, hiba);
        ++n;
        if (!(x > pinegyed_le))
            return;
        // The slow path's, in fixed point of f words: within the units it
        // claims (half its hiba, which is doubled for r^2 in the series).
        mpfr_div(q, x_m, pifel, MPFR_RNDN);
        mpfr_rint(q, q, MPFR_RNDN);
        mpfr_get_z(k, q, MPFR_RNDN);
        mpfr_mul(q, q, pifel, MPFR_RNDN);
        mpfr_sub(r_m, x_m, q, MPFR_RNDN);  // x - k pi/2
        int kitevo = 0;
        const auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &kitevo), 53));
        for (std::size_t j = 0; j < std::size(szavak); ++j) {
            const lassu_maradek lassu = lassu_redukcio(m, kitevo - 53, szavak[j], pik[j]);
            mpz_import(egesz, lassu.r.size(), -1, sizeof(std::uint32_t), 0, 0, lassu.r.data());
            mpfr_set_z_2exp(q, egesz, -32 * szavak[j], MPFR_RNDN);
            if (lassu.negativ)
                mpfr_neg(q, q, MPFR_RNDN);
            mpfr_sub(q, q, r_m, MPFR_RNDN);
            mpfr_mul_2si(q, q, 32 * szavak[j], MPFR_RNDN);
            lassu_arany = std::max(lassu_arany, std::fabs(mpfr_get_d(q, MPFR_RNDN)) / (static_cast<double>(lassu.hiba) / 2));
            if ((lassu.negyed != mpz_fdiv_ui(k, 4) || lassu.negativ != (mpfr_sgn(r_m) < 0)) && ++rossz_negyed <= 5)
                ADD_FAILURE() << std::hexfloat << x << ": the slow reduction's quarter turns or sign";
        }
    };
    std::mt19937_64 v(31);
    mpfr_t hely;
    mpfr_init2(hely, 1400);
    for (std::uint64_t i = 0; i < 20000 / lepes; ++i) {
        const auto kk = static_cast<long>(v() % (i % 2 == 0 ? (1U << 28U) : 1000U)) + 1;
        mpfr_mul_si(hely, pifel, kk, MPFR_RNDN);
        const auto kozep = bitjei(mpfr_get_d(hely, MPFR_RNDN));
        for (std::uint64_t u = kozep - 2; u <= kozep + 2; ++u)
            mer(duplakent(u));
    }
    mpfr_clear(hely);
    for (const nehez_szog& e : nehez_szogek)
        mer(std::fabs(duplakent(e.x)));
    for (const double kuszob : {0x1.921fb54442d18p-1, 0x1p19, 0x1p28}) {
        const auto kozep = bitjei(kuszob);
        for (std::uint64_t u = kozep - 1000; u <= kozep + 1000; u += lepes)
            mer(duplakent(u));
    }
    for (std::uint64_t i = 0; i < 100000 / lepes; ++i)
        mer(std::ldexp(std::uniform_real_distribution<double>(0.5, 1.0)(v), static_cast<int>(v() % 1052) - 26));
    mpz_clears(k, egesz, static_cast<mpz_ptr>(nullptr));
    mpfr_clears(pifel, pi256, x_m, q, r_m, static_cast<mpfr_ptr>(nullptr));
    std::printf("%ld reductions: the direct one's largest error %.3g (bound 4.2e-28); the exact one's %.3g (bound "
                "4.3e-28), where it leaves a multiple of 128 2^%.2f of r (bound 2^-104); the largest |r| %.7f (bound "
                "0.006136); the slow one's %.2g of the units it claims\n",
                n, kozvetlen_hiba, pontos_hiba, std::log2(pontos_relativ), legnagyobb_r, lassu_arany);
    EXPECT_LE(lassu_arany, 1.0);
    EXPECT_EQ(rossz_negyed, 0);
    EXPECT_LE(kozvetlen_hiba, 4.2e-28);
    EXPECT_LE(pontos_hiba, 4.3e-28);
    EXPECT_LE(pontos_relativ, 0x1p-104);
    EXPECT_LE(legnagyobb_r, 0.006136);
}

// atan2 of the two floats in both orders and with every pair of signs (all
// four quadrants, both sides of the diagonal) against the model, bit for
// bit: the pairs counted in n, the differing ones in elteres.
void arkusz_mindenutt(pontossag& egyes, float kisebb, float nagyobb, long& n, long& elteres)
{
    for (const auto& [a, b] : {std::pair{kisebb, nagyobb}, {nagyobb, kisebb}}) {
        for (const auto& [y, x] : {std::pair{a, b}, {-a, b}, {a, -b}, {-a, -b}}) {
            ++n;
            const float kapott = atan2_egyszeres(y, x);
            const float vart = egyes.atan2(y, x);
            if (bitmintak(kapott) != bitmintak(vart) && ++elteres <= 5)
                ADD_FAILURE() << std::hexfloat << y << " / " << x << ": " << kapott << ", model " << vart;
        }
    }
}

// Around every threshold where the functions change their way, bit for bit:
// sine and cosine at 2^-27 (below it x and 1), pi/4 (above it the exact
// reduction reduces by pi/2 first), 2^19 (above it the exact reduction),
// the doubles nearest to multiples of pi/2 (the smallest remainders, which
// the direct reduction hands over to the exact one) and to 2^-18 either side
// of them, where it does so; the arctangent where the quotient crosses
// 2^-40 (below it the tiny angles).
TEST(Modell, AroundEveryThreshold)
{
    const std::uint64_t lepes = ritkitas();
    pontossag dupla(53, -1073, 1024);
    long n = 0;
    long elteres = 0;
    const auto szog = [&](double x) {
        for (const double y : {x, -x}) {
            const szinusz_koszinusz sc = szogfuggvenyek(y);
            ++n;
            if ((bitjei(sc.sin) != bitjei(dupla.sin(y)) || bitjei(sc.cos) != bitjei(dupla.cos(y))) && ++elteres <= 5)
                ADD_FAILURE() << std::hexfloat << y << ": " << sc.sin << " " << sc.cos << ", model "
                              << dupla.sin(y) << " " << dupla.cos(y);
        }
    };
    for (const double kuszob : {0x1p-27, 0x1.921fb54442d18p-1, 0x1p19})
        kuszob_korul(kuszob, lepes, szog);
    std::mt19937_64 v(17);
    for (std::uint64_t i = 0; i < 20000 / lepes; ++i) {
        const double pifel_szeres = pi_szerese(static_cast<long>(v() % (i % 2 == 0 ? 333772U : 1U << 28U)) + 1, 1);
        korulotte(pifel_szeres, 2, lepes, szog);
        if (i % 2 == 0) {
            korulotte(pifel_szeres + 0x1p-18, 2, lepes, szog);
            korulotte(pifel_szeres - 0x1p-18, 2, lepes, szog);
        }
    }
    std::printf("%ld sines and cosines around their thresholds, %ld differ from the model\n", n, elteres);
    EXPECT_EQ(elteres, 0);

    pontossag egyes(24, -148, 128);
    long parok = 0;
    long arkusz_elteres = 0;
    for (const float nagyobb : {1.0F, 0x1.fffffep+0F, 0x1.8e3f4cp+5F, 0x1p-100F, 0x1.234568p+100F}) {
        const auto kozep = bitmintak(nagyobb * 0x1p-40F);
        for (std::uint32_t u = kozep - 3000; u <= kozep + 3000; u += static_cast<std::uint32_t>(lepes)) {
            const float kisebb = lebegopontos(u);
            arkusz_mindenutt(egyes, kisebb, nagyobb, parok, arkusz_elteres);
        }
    }
    std::printf("%ld arctangents around 2^-40, %ld differ from the model\n", parok, arkusz_elteres);
    EXPECT_EQ(arkusz_elteres, 0);
}

// The polar fields' own plain path, bit for bit against the model (the float
// of the double product of MPFR's rounded cosine, resp. sine, with the
// length) around where it changes its way: at 2^20 (above it the correctly
// rounded path), 2^-27 (below it x and 1), the doubles nearest to multiples
// of pi/128 (its smallest remainders, which below 2^-30 it hands over) and to
// the edges of its cells, (m + 1/2) pi/128, where n changes; and where a
// field lies nearest to a float midpoint, which the window must decide
// from both sides. For lengths from tiny to huge.
TEST(Modell, PolarFieldsAroundTheirThresholds)
{
    const std::uint64_t lepes = ritkitas();
    pontossag dupla(53, -1073, 1024);
    long n = 0;
    long elteres = 0;
    const auto mezok = [&](double x) {
        for (const double y : {x, -x}) {
            const double c = dupla.cos(y);
            const double s = dupla.sin(y);
            for (const float hossz : {1.0F, 7.0F, 1732350.25F, 3.3e38F, 1e-30F}) {
                const polar_mezok m = mezok_polarbol(y, hossz);
                const auto valos = static_cast<float>(c * static_cast<double>(hossz));
                const auto kepzetes = static_cast<float>(s * static_cast<double>(hossz));
                ++n;
                if ((bitmintak(m.valos) != bitmintak(valos) || bitmintak(m.kepzetes) != bitmintak(kepzetes)) &&
                    ++elteres <= 5)
                    ADD_FAILURE() << std::hexfloat << y << " x " << hossz << ": " << m.valos << " " << m.kepzetes
                                  << ", model " << valos << " " << kepzetes;
            }
        }
    };
    for (const double kuszob : {0x1p-27, 0x1p20})
        kuszob_korul(kuszob, lepes, mezok);
    std::mt19937_64 v(19);
    for (std::uint64_t i = 0; i < 20000 / lepes; ++i) {
        // 2m pi/256 a multiple of pi/128, 2m + 1 a cell's edge; m below 2^26.
        const auto m = static_cast<long>(v() % (1U << 26U));
        for (const long fel : {2 * m, 2 * m + 1})
            korulotte(pi_szerese(fel, 8), 2, lepes, mezok);
    }
    mpfr_t hely;
    mpfr_init2(hely, 256);
    // Where a field lies nearest to a float midpoint: the doubles around
    // acos and asin of midpoints M between floats, whose cosine or sine (times
    // the length 1) lands within a few doubles either side of M, where a
    // window searched on one side only decides wrongly.
    for (std::uint64_t i = 0; i < 4000 / lepes; ++i) {
        const auto f = std::uniform_real_distribution<float>(0.05F, 0.95F)(v);
        const double felezo = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, 1.0F))) / 2;
        for (const bool koszinusz : {true, false}) {
            mpfr_set_d(hely, felezo, MPFR_RNDN);
            if (koszinusz)
                mpfr_acos(hely, hely, MPFR_RNDN);
            else
                mpfr_asin(hely, hely, MPFR_RNDN);
            korulotte(mpfr_get_d(hely, MPFR_RNDN), 8, lepes, mezok);
        }
    }
    mpfr_clear(hely);
    mezok(static_cast<double>(1000.47467F) * 3.14159265 / 180.0);
    std::printf("%ld polar fields around their thresholds, %ld differ from the model\n", n, elteres);
    EXPECT_EQ(elteres, 0);
}

// The tiny angles' shortcut (atan t rounds as t does, for t < 2^-40) holds
// while atan t's correction, t^3/3, stays below the distance from t to the
// nearest float midpoint. The quotients nearest above a midpoint are built
// directly: y_m 2^a = x_m m + d for a float midpoint m (odd, 25 bits), an odd
// mantissa x_m and a small odd d, so m = -d / x_m modulo 2^a. Scaled to
// every t from 2^-44 to 2^-12, they round below t wherever t^2/3 exceeds
// their distance, which a shortcut moved up from 2^-40 would miss; checked
// in all four quadrants and both orders.
TEST(Modell, ArctangentOfQuotientsNearestToMidpointsAtTinyAngles)
{
    pontossag egyes(24, -148, 128);
    long n = 0;
    long elteres = 0;
    std::mt19937 v(29);
    for (int j = 0; j < 8; ++j) {
        const std::uint64_t x_m = (v() & 0x7FFFFFU) | 0x800001U;  // odd, 24 bits
        for (const int a : {24, 25}) {
            const std::uint64_t modulus = std::uint64_t{1} << static_cast<unsigned>(a);
            std::uint64_t inverz = 1;  // x_m^-1 modulo 2^a, by Newton's iteration
            for (int i = 0; i < 5; ++i)
                inverz = inverz * (2 - x_m * inverz) % modulus;
            for (std::uint64_t d = 1; d < 64; d += 2) {
                std::uint64_t m = (modulus - d * inverz % modulus) % modulus;
                while (m < (1U << 24U))
                    m += modulus;
                const std::uint64_t y_m = (x_m * m + d) >> static_cast<unsigned>(a);
                if (m >= (1U << 25U) || y_m < (1U << 23U) || y_m >= (1U << 24U))
                    continue;
                const auto nagyobb = static_cast<float>(std::ldexp(static_cast<double>(x_m), -23));
                for (int k = -44; k <= -12; ++k) {
                    const auto kisebb = static_cast<float>(std::ldexp(static_cast<double>(y_m), k + a - 48));
                    arkusz_mindenutt(egyes, kisebb, nagyobb, n, elteres);
                }
            }
        }
    }
    std::printf("%ld pairs nearest to midpoints at tiny angles, %ld differ from the model\n", n, elteres);
    EXPECT_GT(n, 10000);
    EXPECT_EQ(elteres, 0);
}

// The arctangent where its quotient t = min/max of |y|, |x| lies at the edge
// between two cells of its table, (2j + 1)/128 (j = 0 the edge of cell 0 at
// 1/128): for larger operands of every binade position, the 64 floats on
// each side of the edge's multiple, in all four quadrants and both orders.
TEST(Modell, ArctangentAtTheTableCellEdges)
{
    const std::uint64_t lepes = ritkitas();
    pontossag egyes(24, -148, 128);
    long n = 0;
    long elteres = 0;
    for (const float nagyobb : {1.0F, 0x1.000002p+0F, 1.5F, 0x1.fffffep+0F, 0x1.8e3f4cp+5F, 0x1.23456p-30F}) {
        for (int j = 0; j < 64; ++j) {
            const float kozep = static_cast<float>(static_cast<double>(nagyobb) * (2 * j + 1) / 128.0);
            const std::uint32_t b = bitmintak(kozep);
            for (std::uint32_t u = b - 64; u <= b + 64; u += static_cast<std::uint32_t>(lepes)) {
                arkusz_mindenutt(egyes, lebegopontos(u), nagyobb, n, elteres);
            }
        }
    }
    std::printf("%ld pairs at the cells' edges, %ld differ from the model\n", n, elteres);
    EXPECT_EQ(elteres, 0);
}

// The tables of the reduction and of the fast path, against MPFR.
TEST(Modell, SineAndCosineTablesAreMpfrs)
{
    mpfr_t t, egesz, a, s, maradek;
    mpfr_inits2(2700, t, egesz, static_cast<mpfr_ptr>(nullptr));
    mpfr_inits2(300, a, s, maradek, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(t, MPFR_RNDN);
    mpfr_ui_div(t, 2, t, MPFR_RNDN);
    const std::uint32_t* ketper_pi = ketper_pi_tabla();
    for (int i = 0; i < 80; ++i) {
        mpfr_mul_2ui(t, t, 32, MPFR_RNDN);
        mpfr_floor(egesz, t);
        EXPECT_EQ(ketper_pi[i], mpfr_get_ui(egesz, MPFR_RNDN)) << "2/pi, word " << i;
        mpfr_sub(t, t, egesz, MPFR_RNDN);
    }
    // sin(j pi/256), j = 0..128, as the nearest double-doubles (the polar
    // fields take the hi parts).
    const double* tabla = szinusz_256_tabla();
    for (int j = 0; j <= 128; ++j) {
        mpfr_const_pi(a, MPFR_RNDN);
        mpfr_mul_ui(a, a, static_cast<unsigned long>(j), MPFR_RNDN);
        mpfr_div_ui(a, a, 256, MPFR_RNDN);
        mpfr_sin(s, a, MPFR_RNDN);
        const double hi = mpfr_get_d(s, MPFR_RNDN);
        mpfr_sub_d(maradek, s, hi, MPFR_RNDN);
        EXPECT_EQ(tabla[2 * j], hi) << j;
        EXPECT_EQ(tabla[2 * j + 1], mpfr_get_d(maradek, MPFR_RNDN)) << j;
    }
    mpfr_clears(t, egesz, a, s, maradek, static_cast<mpfr_ptr>(nullptr));
}

TEST(Modell, ProgramMatchesTheModel)
{
    if (!std::getenv("KOMPLEX_PROGRAM"))
        GTEST_SKIP() << "KOMPLEX_PROGRAM names no bit printer";
    const std::vector<eset>& e = mind_esetek();
    std::string bemenet;
    char sor[64];
    for (const eset& c : e) {
        std::snprintf(sor, sizeof sor, "%s %08x %08x\n", c.xy ? "xy" : "rfi", bitmintak(c.a), bitmintak(c.b));
        bemenet += sor;
    }
    const futas f = futtat(bemenet);
    ASSERT_EQ(f.allapot, 0) << f.hibak;
    std::vector<mezok> kapott;
    std::istringstream ki(f.kimenet);
    for (std::string s; std::getline(ki, s);) {
        unsigned re = 0, im = 0, r = 0, fi = 0;
        ASSERT_EQ(std::sscanf(s.c_str(), "%x %x %x %x", &re, &im, &r, &fi), 4) << s;
        kapott.push_back({lebegopontos(re), lebegopontos(im), lebegopontos(r), lebegopontos(fi)});
    }
    ellenoriz(e, kapott);
}

}  // namespace
