// The polar fields against MPFR: their plain double sine and cosine against
// its proven bound, the window that bound gives, and the fields bit for bit
// where their way changes.
#include "modell.h"
#include "horgok.h"
#include "szogfuggvenyek.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// The polar fields' plain double sine and cosine, measured against MPFR
// where their error is largest: at the edges and centres of its cells
// (multiples of pi/256) after 0 to 2^19 quarter turns, near multiples of
// pi/2 (where the result is small), and at random. The error must stay
// within the bound that Gappa proves (polar_duplan.g): 6.0e-16 of the
// result.
TEST(Polar, PlainDoublePathWithinItsProvenBound)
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
    const double korlat = polar_szamok().duplan_hiba;
    std::printf("%ld arguments, largest error 2^%.2f of the result (proven: %.2g, 2^%.2f)\n", n,
                std::log2(legnagyobb), korlat, std::log2(korlat));
    EXPECT_LE(legnagyobb, korlat);
}

// From the plain path's bound to the polar fields' window: where s is within
// 6.0e-16 of v, relatively, v's correctly rounded double is at most 7
// doubles from s (polar_duplan.g's header argues it). Rounding is
// monotone, so v at the ends s (1 +- 6.0e-16) decides; the count grows with
// s's place in its binade, largest at its top and, where the binade below
// has the finer step, at its bottom: the 8192 doubles around 1 (and their
// negatives) are checked with MPFR.
TEST(Polar, PlainDoubleBoundGivesTheWindow)
{
    const double korlat = std::nextafter(polar_szamok().duplan_hiba, 1.0);  // not below the proven bound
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
    const auto ablak = static_cast<std::uint64_t>(polar_szamok().ablak);
    std::printf("the correctly rounded values at most %llu doubles away (window %llu)\n",
                static_cast<unsigned long long>(legtobb), static_cast<unsigned long long>(ablak));
    EXPECT_LE(legtobb, ablak);
}

// The polar fields' own plain path, bit for bit against the model (the float
// of the double product of MPFR's rounded cosine, resp. sine, with the
// length) around where it changes its way: at 2^20 (above it the correctly
// rounded path), 2^-27 (below it x and 1), the doubles nearest to multiples
// of pi/128 (its smallest remainders, which below 2^-30 it hands over) and to
// the edges of its cells, (m + 1/2) pi/128, where n changes; and where a
// field lies nearest to a float midpoint, which the window must decide
// from both sides. For lengths from tiny to huge.
TEST(Polar, FieldsAroundTheirThresholds)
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

// Angles whose plain cosine or sine lies 2 units from the correctly rounded
// one, below it and above it (the most the plain path errs: the window of 7
// is the proof's), each with a length whose product with the correctly
// rounded value is a float apart from that with the double one unit short of
// it: a window that reaches less than 2 units on that side decides the field
// wrongly. Found with MPFR (tests/model/nehez_polar.cpp).
struct nehez_mezo {
    double x;
    float hossz;
    int mezo;           // 0 the cosine, 1 the sine
    std::int64_t tav;   // units from the plain value to the correctly rounded one
};

constexpr nehez_mezo nehez_mezok[] = {
    {-0x1.99c26d0d9dfd3p-7, 0x1.a2ee72p+0F, 1, 2},
    {-0x1.bcff691f46941p-7, 0x1.0f2616p+0F, 1, 2},
    {-0x1.edc605c41ae75p-7, 0x1.dea5a4p+0F, 1, 2},
    {-0x1.bbf067a9d87a1p-7, 0x1.c70d3ap+0F, 1, 2},
    {-0x1.c2069453f533fp-7, 0x1.229ef2p+0F, 1, 2},
    {-0x1.1fe42d9420dcp+16, 0x1.8d00ep+0F, 0, -2},
    {-0x1.95a256dd5b5e4p+0, 0x1.631826p+0F, 0, -2},
    {-0x1.482649750264cp+13, 0x1.f3078ap+0F, 0, -2},
    {0x1.e2a027bf0332p+11, 0x1.9dd7e4p+0F, 1, -2},
    {0x1.92871bd888b1p+3, 0x1.60f7bep+0F, 1, -2},
    {-0x1.3db7d66a8aefep+18, 0x1.11186p+0F, 1, -2},
};

TEST(Polar, WindowReachesBothWays)
{
    pontossag dupla(53, -1073, 1024);
    for (const nehez_mezo& e : nehez_mezok) {
        for (const double x : {e.x, -e.x}) {  // -x: the same cosine, the sine negated, the same units apart
            szinusz_koszinusz sc{};
            ASSERT_TRUE(szogfuggvenyek_duplan_uton(x, sc)) << std::hexfloat << x;
            const double sajat = e.mezo == 0 ? sc.cos : sc.sin;
            const double pontos = e.mezo == 0 ? dupla.cos(x) : dupla.sin(x);
            ASSERT_EQ(static_cast<std::int64_t>(bitjei(pontos) - bitjei(sajat)), e.tav) << std::hexfloat << x;
            const double rovidebb = duplakent(bitjei(pontos) - static_cast<std::uint64_t>(e.tav > 0 ? 1 : -1));
            const auto vart = static_cast<float>(pontos * static_cast<double>(e.hossz));
            ASSERT_NE(vart, static_cast<float>(rovidebb * static_cast<double>(e.hossz))) << std::hexfloat << x;
            const polar_mezok m = mezok_polarbol(x, e.hossz);
            EXPECT_EQ(bitmintak(e.mezo == 0 ? m.valos : m.kepzetes), bitmintak(vart))
                << std::hexfloat << x << " x " << e.hossz;
        }
    }
}

}  // namespace
