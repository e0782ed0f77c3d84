// The model of a case, and the cases: see modell.h.
#include "modell.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>

namespace {

// Whether a double lies within 2^-12 of a float's unit of the midpoint
// between two floats, where the final rounding is decided.
bool hatar_kozeli(double d)
{
    // A NaN or infinite result, one beyond float's range, or one that is exactly a float has no
    // midpoint to decide and returns false here.
    const auto f = static_cast<float>(d);
    if (!std::isfinite(f) || static_cast<double>(f) == d)
        return false;
    // The neighbour on d's side, so d lies between f and g. Above the largest float g is infinite,
    // both sides of the last comparison are infinite, and the answer is false.
    const float g = std::nextafter(f, static_cast<float>(d > static_cast<double>(f) ? HUGE_VALF : -HUGE_VALF));
    const double kozep = (static_cast<double>(f) + static_cast<double>(g)) / 2;
    return std::fabs(d - kozep) < std::fabs(static_cast<double>(g) - static_cast<double>(f)) * 0x1p-12;
}

std::vector<eset> esetek()
{
    const long n = esetek_szama();
    // One generator feeds every kind in turn, so an extra draw anywhere changes all the cases
    // after it.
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
        // Up to four steps, each up or down at random, so they may cancel. The multiple itself is
        // exact: at most 4000 * 90 = 360000, below 2^24.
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
        // Both orders, each with its form drawn anew, so a special value comes up as either
        // number.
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
        // Each result has about a 1 in 2048 chance of falling in its window, 2^-12 of a unit
        // either side, and a case has two. With n = 100000 the 5000 hits wanted take some 5
        // million tries, far below the limit of 2000 n.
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

}  // namespace

mezok modell(const eset& e)
{
    mezok m{};
    if (e.xy) {
        // MPFR's significands lie in [1/2, 1), so float's smallest subnormal 2^-149 has exponent
        // -148. The range is MPFR's global state, held until this object goes at the end of the
        // branch.
        pontossag egyes(24, -148, 128);
        m.re = e.a;
        m.im = e.b;
        // Squares of floats fit a double exactly (48 bits); the sum may round, then rounds again
        // to float before a float square root. A sum beyond float's range makes r infinite.
        const double osszeg = static_cast<double>(e.a) * static_cast<double>(e.a) +
                              static_cast<double>(e.b) * static_cast<double>(e.b);
        m.r = std::sqrt(static_cast<float>(osszeg));
        // Rounded to float before the conversion to degrees, which the result depends on: (1, 1)
        // gives 0.78539819, then 45.0000013, which rounds to 45.
        const float radian = egyes.atan2(e.b, e.a);
        m.fi = static_cast<float>(static_cast<double>(radian) * 180.0 / pi);
    } else {
        pontossag dupla(53, -1073, 1024);
        m.r = e.a;
        m.fi = e.b;
        // With this pi, 90 degrees falls short of a right angle, so r = 1 gives re about 1.79e-9,
        // not 0.
        const double radian = static_cast<double>(e.b) * pi / 180.0;
        m.re = static_cast<float>(dupla.cos(radian) * static_cast<double>(e.a));
        m.im = static_cast<float>(dupla.sin(radian) * static_cast<double>(e.a));
    }
    return m;
}

const std::vector<eset>& mind_esetek()
{
    // Built on the first call, which fixes the number of cases for the rest of the run.
    static const std::vector<eset> e = esetek();
    return e;
}

void ellenoriz(const std::vector<eset>& e, const std::vector<mezok>& kapott)
{
    // Leaves this function on a mismatch, before kapott is indexed by e's positions.
    ASSERT_EQ(kapott.size(), e.size());
    long elteres = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const mezok vart = modell(e[i]);
        // The count rises for every mismatch, but only the first five are printed.
        if (!egyezik(kapott[i], vart) && ++elteres <= 5)
            ADD_FAILURE() << leiras(e[i], kapott[i], vart);
    }
    std::printf("%zu cases, %ld differ from the model\n", e.size(), elteres);
    EXPECT_EQ(elteres, 0);
}
