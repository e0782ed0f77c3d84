// The value type against an independent model, bit for bit: MPFR's correctly
// rounded arctangent at float precision (with float's exponent range and
// subnormals) and cosine and sine at double precision, with the formulas'
// other steps as IEEE arithmetic does them. The cases are drawn with a fixed
// seed; KOMPLEX_MODELL_ESETEK raises their number (per kind) by hand.
//
// ValueTypeMatchesTheModel checks komp in this process. ProgramMatchesTheModel
// feeds the cases to KOMPLEX_PROGRAM (the bit printer built for a platform,
// started through KOMPLEX_INDITO, an emulator or Wine) and checks its answers.
#include "folyamat.h"
#include "komp.h"
#include "pontos.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The unit in the last place of a double, on the side away from zero.
double egyseg(double d)
{
    return std::nextafter(std::fabs(d), HUGE_VAL) - std::fabs(d);
}

// The program's own sine and cosine: within one unit in the last place of
// the correctly rounded value, for arguments of every size, as far as the
// largest double; and mostly the correctly rounded value itself.
TEST(Modell, SineAndCosineWithinOneUnitInTheLastPlace)
{
    const char* beallitas = std::getenv("KOMPLEX_MODELL_ESETEK");
    const long n = 4 * (beallitas ? std::atol(beallitas) : 100000);
    std::mt19937_64 v(4);
    pontossag dupla(53, -1073, 1024);
    long nem_kerekitett = 0;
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
        ASSERT_LE(std::fabs(sc.sin - s), egyseg(s)) << std::hexfloat << x;
        ASSERT_LE(std::fabs(sc.cos - c), egyseg(c)) << std::hexfloat << x;
        nem_kerekitett += (sc.sin != s) + (sc.cos != c);
    }
    std::printf("%ld arguments, %ld values one unit off\n", n, nem_kerekitett);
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
