// The correctly rounded sine and cosine against MPFR: every size of
// argument, their hard cases, the slow path alone, the cells' edges, the
// double-double path and the reductions against their proven bounds, their
// thresholds and their tables.
#include "modell.h"
#include "horgok.h"
#include "polinomok.h"
#include "redukcio.h"
#include "szogfuggvenyek.h"
#include "tobbszavas.h"

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>

namespace {

// The program's own sine and cosine: the correctly rounded value, bit for
// bit, for arguments of every size, as far as the largest double.
TEST(Szogfuggvenyek, AreCorrectlyRounded)
{
    const long n = 20 * esetek_szama();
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
TEST(Szogfuggvenyek, SlowPathAloneMatchesTheModel)
{
    const long n = esetek_szama() / 5;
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
// rounded bits: found with MPFR (tests/model/nehez_szinusz.cpp), within 2^-67 of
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

TEST(Szogfuggvenyek, HardCasesRoundCorrectly)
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
TEST(Szogfuggvenyek, AtTheTableCellEdges)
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

// The double-double path, measured against MPFR where its error is
// largest: at the cells' edges and centres, (j/2)
// pi/256 after 0 to 2^40 quarter turns (below 2^19 the direct reduction,
// beyond it the exact one; the largest errors are at the first cell's far
// edge, where S + C r cancels to half of S). Within the bound that Gappa
// proves and the rounding test is given, 3.9e-20 or 2.3e-20 by the cell
// (pontos_ketszeres*.g).
TEST(Szogfuggvenyek, DoubleDoublePathWithinItsBounds)
{
    const std::uint64_t lepes = ritkitas();
    mpfr_t arg, ertek, kapott;
    mpfr_inits2(250, arg, ertek, kapott, static_cast<mpfr_ptr>(nullptr));
    const auto relativ = [&](double hi, double lo) { return relativ_hiba(ertek, hi, lo, kapott); };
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

    mpfr_clears(arg, ertek, kapott, static_cast<mpfr_ptr>(nullptr));
    std::printf("%ld arguments, largest errors %.3g and %.3g, at most %.2f of their cells' bounds "
                "(3.9e-20 or 2.3e-20)\n",
                szog_n, szinusz_hiba, koszinusz_hiba, korlathoz);
    EXPECT_LE(korlathoz, 1.0);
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
TEST(Szogfuggvenyek, ReductionsWithinTheirBounds)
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
    EXPECT_LE(kozvetlen_hiba, redukcio_256_hiba);
    EXPECT_LE(pontos_hiba, redukcio_hiba);
    EXPECT_LE(pontos_relativ, pontos_redukcio_hiba);
    EXPECT_LE(legnagyobb_r, polinom::tartomany_256);
}

// Around every threshold where the functions change their way, bit for bit:
// at 2^-27 (below it x and 1), pi/4 (above it the exact
// reduction reduces by pi/2 first), 2^19 (above it the exact reduction),
// the doubles nearest to multiples of pi/2 (the smallest remainders, which
// the direct reduction hands over to the exact one) and to 2^-18 either side
// of them, where it does so.
TEST(Szogfuggvenyek, AroundEveryThreshold)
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
}

// The tables of the reduction and of the fast path, against MPFR.
TEST(Szogfuggvenyek, TablesAreMpfrs)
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

}  // namespace
