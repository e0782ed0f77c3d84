// The slow paths' error budgets, term by term: each term the code adds up
// (tobbszavas.h, redukcio.h) against what its definition gives, derived
// here from the operations (a unit for each truncation, the series' terms
// counted with MPFR), each sum against its terms, and pi's and the series'
// errors measured against MPFR.
#include "redukcio.h"
#include "tobbszavas.h"

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Fixed point of f words (the integer over 2^(32 f)) in v.
void mpfr_fixbol(mpfr_t v, const tobbszavas::szam& a, int f)
{
    mpfr_set_ui(v, 0, MPFR_RNDN);
    for (std::size_t i = a.size(); i-- > 0;) {
        mpfr_mul_2ui(v, v, 32, MPFR_RNDN);
        mpfr_add_ui(v, v, a[i], MPFR_RNDN);
    }
    mpfr_div_2ui(v, v, 32UL * static_cast<unsigned long>(f), MPFR_RNDN);
}

// |a - igaz| in units of the last of f words.
double egysegben(const tobbszavas::szam& a, mpfr_t igaz, int f)
{
    mpfr_t v;
    mpfr_init2(v, mpfr_get_prec(igaz));
    mpfr_fixbol(v, a, f);
    mpfr_sub(v, v, igaz, MPFR_RNDN);
    mpfr_abs(v, v, MPFR_RNDN);
    mpfr_mul_2ui(v, v, 32UL * static_cast<unsigned long>(f), MPFR_RNDN);
    const double d = mpfr_get_d(v, MPFR_RNDU);
    mpfr_clear(v);
    return d;
}

// The error of a later term from the one before: z, the product and the
// quotient truncated by a unit each, with a, z <= 1/2:
// e_n = (e_(n-1) z + a dz + 1) 2n / (2n + 1) + 1, from e_0 = 1 (a_0
// truncated once). Its largest value over the terms.
double lepes_modellje()
{
    double e = 1;
    double legnagyobb = e;
    for (int n = 1; n < 100000; ++n) {
        e = (e / 2 + 0.5 + 1) * (2.0 * n / (2.0 * n + 1)) + 1;
        legnagyobb = std::max(legnagyobb, e);
    }
    return legnagyobb;
}

// The terms after a_0 that can be non-zero in f words: the computed ones
// lie below the true ones, largest where p = q (a_0 = z = 1/2), so those of
// the true a_n = a_(n-1) n/(2n + 1) (rounded up) that reach a unit.
std::uint64_t tagok_modellje(int f)
{
    mpfr_t a, egyseg;
    mpfr_inits2(64, a, egyseg, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(a, 0.5, MPFR_RNDU);
    mpfr_set_ui_2exp(egyseg, 1, -32L * f, MPFR_RNDN);
    std::uint64_t n = 0;
    for (;;) {
        mpfr_mul_ui(a, a, n + 1, MPFR_RNDU);
        mpfr_div_ui(a, a, 2 * n + 3, MPFR_RNDU);
        if (mpfr_less_p(a, egyseg))
            break;
        ++n;
    }
    mpfr_clears(a, egyseg, static_cast<mpfr_ptr>(nullptr));
    return n;
}

}  // namespace

TEST(Tobbszavas, SeriesBudgetHoldsTermByTerm)
{
    const double lepes = lepes_modellje();
    EXPECT_LE(lepes, static_cast<double>(tobbszavas::sor_lepes_hiba)) << "a term's error reaches " << lepes;
    EXPECT_GE(tobbszavas::sor_kezdo_hiba, 1U) << "a_0 is truncated once";
    EXPECT_GE(static_cast<double>(tobbszavas::sor_elhagyott_hiba), 2 * lepes)
        << "the terms left out sum to twice the last one's error";
    for (int f = 1; f <= 64; ++f) {
        EXPECT_GE(tobbszavas::sor_tagjai(f), tagok_modellje(f)) << f << " words";
        EXPECT_GE(tobbszavas::arkusz_hiba(f), tobbszavas::sor_lepes_hiba * tobbszavas::sor_tagjai(f) +
                                                  tobbszavas::sor_kezdo_hiba + tobbszavas::sor_elhagyott_hiba)
            << f << " words: the sum leaves out a term";
    }
}

// pi = 16 atan(1/5) - 4 atan(1/239): the series' errors times 16 and 4; pi
// below 32 words is the 32-word value truncated, a unit more and that
// value's error, 2^-32 units a word left out.
TEST(Tobbszavas, PiBudgetHoldsTermByTerm)
{
    const double csonkitas = 1 + static_cast<double>(tobbszavas::pi_hiba(32)) * 0x1p-32;
    for (int f = 1; f <= 64; ++f) {
        const double also = 16.0 * static_cast<double>(tobbszavas::arkusz_hiba(f)) +
                            4.0 * static_cast<double>(tobbszavas::arkusz_hiba(f)) + std::ceil(csonkitas);
        EXPECT_GE(static_cast<double>(tobbszavas::pi_hiba(f)), also) << f << " words";
    }
}

// The arctangent's quadrants: pi/2 is pi halved, which truncates a bit, half
// a unit at most; the budget adds pi's whole error to v's, which holds half
// of it and the halving with room, since pi's error is at least 2.
TEST(Tobbszavas, QuadrantBudgetHoldsTermByTerm)
{
    EXPECT_GE(static_cast<double>(tobbszavas::pi_felezes_hiba), 0.5);
    for (int f = 1; f <= 64; ++f)
        EXPECT_GE(static_cast<double>(tobbszavas::pi_hiba(f) + tobbszavas::pi_felezes_hiba),
                  static_cast<double>(tobbszavas::pi_hiba(f)) / 2 + 0.5)
            << f << " words";
}

// The slow reduction's r: pi/2's error, half of pi's, times the fraction,
// below 1; the truncations: the fraction's, pi/2's halving and the
// product's at f + 1 words, 2^-32 units each (the fraction's twice, times
// pi/2), and the return to f words, a unit; the two doubled for r^2, as 2 r
// for r <= pi/4.
TEST(Tobbszavas, SlowReductionBudgetHoldsTermByTerm)
{
    const double csonkitasok = 1 + 4 * 0x1p-32;
    const double negyzet = 2 * 0.78539816339744831;
    EXPECT_GE(static_cast<double>(lassu_csonkitasok), std::ceil(csonkitasok));
    EXPECT_GE(static_cast<double>(lassu_negyzet), std::ceil(negyzet));
    for (int f = 1; f <= 64; ++f) {
        const double pi_resze = static_cast<double>(tobbszavas::pi_hiba(f)) / 2;
        EXPECT_GE(static_cast<double>(lassu_redukcio_hiba(f)),
                  static_cast<double>(lassu_negyzet) * (pi_resze + static_cast<double>(lassu_csonkitasok)))
            << f << " words";
    }
}

// What the budgets bound, measured: pi and the series, in units of the
// last word, against MPFR.
TEST(Tobbszavas, PiAndTheSeriesWithinTheirBudgets)
{
    for (int f = 1; f <= 40; ++f) {
        mpfr_t igaz;
        mpfr_init2(igaz, 32 * static_cast<mpfr_prec_t>(f) + 128);
        mpfr_const_pi(igaz, MPFR_RNDN);
        const double hiba = egysegben(tobbszavas::pi(f), igaz, f);
        EXPECT_LE(hiba, static_cast<double>(tobbszavas::pi_hiba(f))) << "pi in " << f << " words";
        struct tort {
            unsigned long p, q;
        };
        for (const tort t : {tort{1, 1}, tort{1, 5}, tort{1, 239}, tort{3, 7}, tort{12345, 65536}}) {
            mpfr_set_ui(igaz, t.p, MPFR_RNDN);
            mpfr_div_ui(igaz, igaz, t.q, MPFR_RNDN);
            mpfr_atan(igaz, igaz, MPFR_RNDN);
            const double e = egysegben(tobbszavas::arkusz(tobbszavas::ebbol(t.p), tobbszavas::ebbol(t.q), f), igaz, f);
            EXPECT_LE(e, static_cast<double>(tobbszavas::arkusz_hiba(f)))
                << "atan(" << t.p << "/" << t.q << ") in " << f << " words";
        }
        mpfr_clear(igaz);
    }
}

// The sine's and cosine's series in r (|r| <= pi/4): a term from the one
// before, e_n = (e_(n-1) r^2 + t dr2 + 1) / ((n + 1)(n + 2)) + 1, the
// product and the quotient truncated and r^2 a unit off (dr2), t <= 1, the
// quotient at least 2 (cos: 1 2); and the terms after the last, 0, each at
// most r^2 / 2 of the one before.
TEST(Tobbszavas, TaylorBudgetHoldsTermByTerm)
{
    const double r2 = 0.78539816339744831 * 0.78539816339744831;
    double e = 0;
    double legnagyobb = 0;
    for (int n = 0; n < 1000; ++n) {
        e = (e * r2 + 1 + 1) / 2 + 1;
        legnagyobb = std::max(legnagyobb, e);
    }
    EXPECT_LE(legnagyobb, static_cast<double>(taylor_lepes_hiba)) << "a term's error reaches " << legnagyobb;
    const double elhagyott = legnagyobb * (r2 / 2) / (1 - r2 / 2);
    EXPECT_GE(static_cast<double>(taylor_elhagyott_hiba), elhagyott);
}
