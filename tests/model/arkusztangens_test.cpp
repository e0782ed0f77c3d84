// The correctly rounded arctangent against MPFR: its table, its hard cases,
// each path against its proven bound, its rounding test, and bit for bit
// where its way changes.
#include "modell.h"
#include "horgok.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

namespace {

// The arctangent's table: each entry the double-double nearest to atan(i/64).
TEST(Arkusztangens, TableIsTheNearestDoubleDouble)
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

TEST(Arkusztangens, HardCasesRoundCorrectly)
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
TEST(Arkusztangens, SlowPathAloneMatchesTheModel)
{
    const long n = esetek_szama() / 4;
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

// The arctangent's plain double path, measured against MPFR where its error
// is largest: quotients at the cells' edges and centres, small ones (down to
// 2^-40, below which the path is not taken), whole ones, random ones, in all
// four quadrants and with both signs of y. Its error must stay within the
// bound that Gappa proves (arkusztangens_dupla_ut*.g): 0x1.8p-46 of the
// result.
TEST(Arkusztangens, PlainDoublePathWithinItsProvenBound)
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
    const double korlat = std::ldexp(static_cast<double>(arkusz_szamok().tures), -53);
    std::printf("%ld pairs, largest error 2^%.2f of the result (proven: tures 2^-53 = 2^%.2f)\n", n,
                std::log2(legnagyobb), std::log2(korlat));
    EXPECT_LE(legnagyobb, korlat);
}

// That path's rounding test, at the float midpoints: it must refuse every
// double within tures units of the last place of one (the proven error,
// tures 2^-53 of the value, is less than that) and decide the rest. Every
// double within tures + 8 units of the midpoints of the floats at a power of
// two (above, below and across it) and of some others, of both signs, over
// the path's range (atan(2^-40) to pi).
TEST(Arkusztangens, RoundingTestRefusesExactlyNearMidpoints)
{
    const auto tures = static_cast<std::int64_t>(arkusz_szamok().tures);
    long hibas = 0;
    long n = 0;
    for (int e = -40; e <= 1; ++e) {
        for (const float f : {std::ldexp(1.0F, e), std::ldexp(0x1.fffffep-1F, e), std::ldexp(0x1.800002p+0F, e),
                              std::ldexp(0x1.921fb6p+0F, e)}) {
            for (const float g : {std::nextafter(f, 0.0F), std::nextafter(f, 4.0F)}) {
                const double kozep = (static_cast<double>(f) + static_cast<double>(g)) / 2;  // exact
                for (std::int64_t j = -tures - 8; j <= tures + 8; ++j) {
                    const double v = duplakent(bitjei(kozep) + static_cast<std::uint64_t>(j));
                    const bool elvart = j < -tures || j > tures;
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

// The double-double path, measured against MPFR where its error is
// largest, at its cells' edges: within the bound that Gappa proves, 2^-64
// (arkusztangens_ketszeres.g).
TEST(Arkusztangens, DoubleDoublePathWithinItsBound)
{
    const std::uint64_t lepes = ritkitas();
    mpfr_t ertek, kapott;
    mpfr_inits2(250, ertek, kapott, static_cast<mpfr_ptr>(nullptr));
    const auto relativ = [&](double hi, double lo) { return relativ_hiba(ertek, hi, lo, kapott); };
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
    mpfr_clears(ertek, kapott, y_m, x_m, static_cast<mpfr_ptr>(nullptr));
    std::printf("%ld pairs, largest error 2^%.2f (bound 2^-64)\n", arkusz_n, std::log2(arkusz_hiba));
    EXPECT_LE(arkusz_hiba, arkusz_szamok().ketszeres_korlat);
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

// Where the quotient crosses 2^-40 (below it the tiny angles), bit for bit.
TEST(Arkusztangens, AroundTheTinyAnglesThreshold)
{
    const std::uint64_t lepes = ritkitas();
    pontossag egyes(24, -148, 128);
    long parok = 0;
    long arkusz_elteres = 0;
    for (const float nagyobb : {1.0F, 0x1.fffffep+0F, 0x1.8e3f4cp+5F, 0x1p-100F, 0x1.234568p+100F}) {
        const auto kozep = bitmintak(nagyobb * static_cast<float>(arkusz_szamok().legkisebb_hanyados));
        for (std::uint32_t u = kozep - 3000; u <= kozep + 3000; u += static_cast<std::uint32_t>(lepes)) {
            const float kisebb = lebegopontos(u);
            arkusz_mindenutt(egyes, kisebb, nagyobb, parok, arkusz_elteres);
        }
    }
    std::printf("%ld arctangents around 2^-40, %ld differ from the model\n", parok, arkusz_elteres);
    EXPECT_EQ(arkusz_elteres, 0);
}

// The tiny angles' shortcut (atan t rounds as t does, for t < 2^-40) holds
// while atan t's correction, t^3/3, stays below the distance from t to the
// nearest float midpoint. The quotients nearest above a midpoint are built
// directly: y_m 2^a = x_m m + d for a float midpoint m (odd, 25 bits), an odd
// mantissa x_m and a small odd d, so m = -d / x_m modulo 2^a. Scaled to
// every t from 2^-44 to 2^-12, they round below t wherever t^2/3 exceeds
// their distance, which a shortcut moved up from 2^-40 would miss; checked
// in all four quadrants and both orders.
TEST(Arkusztangens, OfQuotientsNearestToMidpointsAtTinyAngles)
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
TEST(Arkusztangens, AtTheTableCellEdges)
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

}  // namespace
