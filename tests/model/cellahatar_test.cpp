// Every double whose reduced argument lies within 2^-60 of an edge of the
// sine and cosine's table cells, found by a lattice search and checked bit
// for bit against MPFR: there the cell changes, the step x - n P1 must stay
// exact, and a cell chosen wrongly costs a unit in the last place.
//
// x = M 2^E (2^52 <= M < 2^53) reduces to r = (pi/2) f, f = x 2/pi modulo 1
// taken into [-1/2, 1/2); |r| lies at the edge (i + 1/2) pi/256 where
// M alpha - n is near beta = (2 i + 1)/256 or 1 - beta, alpha = 2^E 2/pi
// modulo 1.
// The pairs (M, M alpha - n) form a lattice; once a basis of it is reduced
// (Lagrange), the few points in the box around (M's middle, beta) are listed
// exactly, for every exponent and edge: no double is skipped. The same search
// around beta = 0 finds the doubles nearest to multiples of pi/2.
#include "horgok.h"
#include "modell.h"
#include "szogfuggvenyek.h"

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Bits of the fixed point in which alpha and beta are taken: M alpha is then
// off by below 2^53 2^-192, far inside the 2^-60 searched.
constexpr long tortbitek = 192;

struct vektor {
    mpz_t x, y;
    vektor() { mpz_inits(x, y, static_cast<mpz_ptr>(nullptr)); }
    ~vektor() { mpz_clears(x, y, static_cast<mpz_ptr>(nullptr)); }
    vektor(const vektor&) = delete;
    vektor& operator=(const vektor&) = delete;
};

void skalar(mpz_t s, const vektor& a, const vektor& b, mpz_t seged)
{
    mpz_mul(s, a.x, b.x);
    mpz_mul(seged, a.y, b.y);
    mpz_add(s, s, seged);
}

// The nearest integer to p/q, q > 0.
void kerekitett_hanyados(mpz_t e, const mpz_t p, const mpz_t q)
{
    mpz_mul_2exp(e, p, 1);
    mpz_add(e, e, q);
    mpz_t q2;
    mpz_init(q2);
    mpz_mul_2exp(q2, q, 1);
    mpz_fdiv_q(e, e, q2);
    mpz_clear(q2);
}

// Lagrange's reduction of the basis a, b: afterwards |a| <= |b| and
// |<a, b>| <= |a|^2 / 2.
void redukal(vektor& a, vektor& b)
{
    mpz_t na, nb, s, mu, seged;
    mpz_inits(na, nb, s, mu, seged, static_cast<mpz_ptr>(nullptr));
    for (;;) {
        skalar(na, a, a, seged);
        skalar(nb, b, b, seged);
        if (mpz_cmp(na, nb) > 0) {
            mpz_swap(a.x, b.x);
            mpz_swap(a.y, b.y);
            mpz_swap(na, nb);
        }
        skalar(s, a, b, seged);
        kerekitett_hanyados(mu, s, na);
        if (mpz_sgn(mu) == 0)
            break;
        mpz_submul(b.x, mu, a.x);
        mpz_submul(b.y, mu, a.y);
    }
    mpz_clears(na, nb, s, mu, seged, static_cast<mpz_ptr>(nullptr));
}

struct kereses {
    vektor a, b;         // the reduced basis
    mpz_t suly;          // M's scale, so that the box is square: width / 2^51
    mpz_t sugar;         // the box's half width in fixed point
    std::vector<double> talalatok;
    long jeloltek = 0;   // lattice points looked at
};

// Every M with |M alpha - n - beta| below the box's half width, as x = M 2^E.
void pontok(kereses& k, const mpz_t beta, int e)
{
    mpz_t n_a, n_b, s, c, seged, kozep_x;
    mpz_inits(n_a, n_b, s, c, seged, kozep_x, static_cast<mpz_ptr>(nullptr));
    skalar(n_a, k.a, k.a, seged);
    skalar(n_b, k.b, k.b, seged);
    // The target: M in the middle of its binade, the value beta.
    vektor cel;
    mpz_set_ui(kozep_x, 3);
    mpz_mul_2exp(kozep_x, kozep_x, 51);
    mpz_mul(cel.x, kozep_x, k.suly);
    mpz_set(cel.y, beta);
    // The box lies within a disc of radius 2 sugar; b's coefficient moves
    // by at most that over |b*| >= (sqrt 3 / 2) |b|, a's by that over |a|.
    const double sugar = 2.0 * mpz_get_d(k.sugar);
    // Both centres are rounded: one more on either side.
    const double b_tav = sugar / (0.866 * std::sqrt(mpz_get_d(n_b))) + 1.0;
    const double a_tav = sugar / std::sqrt(mpz_get_d(n_a)) + 1.0;
    EXPECT_LT(a_tav * b_tav, 1e6) << "exponent " << e;
    // t = c1 a + c2 b: c2 = det(a, t) / det(a, b), and then c1 along a.
    mpz_t det, c2;
    mpz_inits(det, c2, static_cast<mpz_ptr>(nullptr));
    mpz_mul(det, k.a.x, k.b.y);
    mpz_submul(det, k.a.y, k.b.x);
    mpz_mul(c2, k.a.x, cel.y);
    mpz_submul(c2, k.a.y, cel.x);
    if (mpz_sgn(det) < 0) {
        mpz_neg(det, det);
        mpz_neg(c2, c2);
    }
    kerekitett_hanyados(c2, c2, det);
    const auto b_db = static_cast<long>(b_tav);
    const auto a_db = static_cast<long>(a_tav);
    vektor maradek, p;
    for (long j = -b_db; j <= b_db; ++j) {
        mpz_set(c, c2);
        if (j >= 0)
            mpz_add_ui(c, c, static_cast<unsigned long>(j));
        else
            mpz_sub_ui(c, c, static_cast<unsigned long>(-j));
        mpz_set(maradek.x, cel.x);
        mpz_set(maradek.y, cel.y);
        mpz_submul(maradek.x, c, k.b.x);
        mpz_submul(maradek.y, c, k.b.y);
        skalar(s, maradek, k.a, seged);
        kerekitett_hanyados(s, s, n_a);
        for (long i = -a_db; i <= a_db; ++i) {
            ++k.jeloltek;
            mpz_set(seged, s);
            if (i >= 0)
                mpz_add_ui(seged, seged, static_cast<unsigned long>(i));
            else
                mpz_sub_ui(seged, seged, static_cast<unsigned long>(-i));
            mpz_mul(p.x, seged, k.a.x);
            mpz_mul(p.y, seged, k.a.y);
            mpz_addmul(p.x, c, k.b.x);
            mpz_addmul(p.y, c, k.b.y);
            // p = (M suly, M alpha - n - ...) exactly; inside the box?
            mpz_sub(p.y, p.y, cel.y);
            if (mpz_cmpabs(p.y, k.sugar) >= 0)
                continue;
            mpz_fdiv_q(p.x, p.x, k.suly);
            if (mpz_sizeinbase(p.x, 2) != 53 || mpz_sgn(p.x) < 0)
                continue;
            k.talalatok.push_back(std::ldexp(mpz_get_d(p.x), e));
        }
    }
    mpz_clears(n_a, n_b, s, c, seged, kozep_x, det, c2, static_cast<mpz_ptr>(nullptr));
}

// |hi + lo - v| / |v|, in seged.
// 2/pi to 1400 bits, enough for alpha at every exponent.
struct ketper_pi_ertek {
    mpfr_t v;
    ketper_pi_ertek()
    {
        mpfr_init2(v, 1400);
        mpfr_const_pi(v, MPFR_RNDN);
        mpfr_ui_div(v, 2, v, MPFR_RNDN);
    }
    ~ketper_pi_ertek() { mpfr_clear(v); }
    ketper_pi_ertek(const ketper_pi_ertek&) = delete;
    ketper_pi_ertek& operator=(const ketper_pi_ertek&) = delete;
};

// Every double x = M 2^E with E from elso_kitevo to 971 (the largest
// double's) whose x 2/pi lies within 2^-tav (2^-tav 2/pi where szoros_pivel)
// of a target beta modulo 1, for the targets beta = c 2^-8 in celok_256:
// into k.talalatok; k.jeloltek counts the lattice points looked at.
void racs_kereses(kereses& k, int elso_kitevo, int tav, bool szoros_pivel, const std::vector<double>& celok_256)
{
    ketper_pi_ertek ketper_pi;
    mpfr_t t;
    mpfr_init2(t, 1400);
    mpz_inits(k.suly, k.sugar, static_cast<mpz_ptr>(nullptr));
    // The box: |M - 3 2^51| <= 2^51 and |value - beta| < the distance, both
    // scaled to the same width.
    mpfr_set_ui(t, 1, MPFR_RNDN);
    if (szoros_pivel)
        mpfr_set(t, ketper_pi.v, MPFR_RNDN);
    mpfr_mul_2si(t, t, tortbitek - tav, MPFR_RNDN);
    mpfr_get_z(k.sugar, t, MPFR_RNDD);
    mpz_fdiv_q_2exp(k.suly, k.sugar, 51);
    mpz_add_ui(k.suly, k.suly, 1);

    mpz_t egy, alfa, beta;
    mpz_inits(egy, alfa, beta, static_cast<mpz_ptr>(nullptr));
    mpz_set_ui(egy, 1);
    mpz_mul_2exp(egy, egy, tortbitek);
    for (int e = elso_kitevo; e <= 971; ++e) {
        mpfr_mul_2si(t, ketper_pi.v, e + tortbitek, MPFR_RNDN);
        mpfr_get_z(alfa, t, MPFR_RNDN);
        mpz_fdiv_r_2exp(alfa, alfa, tortbitek);
        mpz_set(k.a.x, k.suly);
        mpz_set(k.a.y, alfa);
        mpz_set_ui(k.b.x, 0);
        mpz_set(k.b.y, egy);
        redukal(k.a, k.b);
        // A target beta = c 2^-8, or 1 - beta.
        for (const double c : celok_256) {
            mpfr_set_d(t, c, MPFR_RNDN);
            mpfr_mul_2si(t, t, tortbitek - 8, MPFR_RNDN);
            mpfr_get_z(beta, t, MPFR_RNDN);
            pontok(k, beta, e);
            if (c != 0) {  // 0 and 1 are the same target
                mpz_sub(beta, egy, beta);
                pontok(k, beta, e);
            }
        }
    }
    mpz_clears(egy, alfa, beta, k.suly, k.sugar, static_cast<mpz_ptr>(nullptr));
    mpfr_clear(t);
}

TEST(Cellahatar, EveryDoubleWhoseReducedArgumentLiesAtACellEdge)
{
    mpfr_t t, r, pifel;
    // pi/2 to 1400 bits, so that x modulo it is exact to far below 2^-60.
    mpfr_inits2(1400, t, r, pifel, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pifel, MPFR_RNDN);
    mpfr_div_2ui(pifel, pifel, 1, MPFR_RNDN);
    std::vector<double> elek;  // f = (2 i + 1) 2^-8 for r = (i + 1/2) pi/256 up to pi/4
    for (int i = 0; i <= 63; ++i)
        elek.push_back(2 * i + 1);
    kereses k;
    // From the first edge, pi/512 (x = M 2^-60 below it), to the largest
    // double.
    racs_kereses(k, -60, 60, true, elek);

    // Each one found: its reduced argument's distance from the edge, by
    // MPFR, and its sine and cosine, for either sign.
    double legkozelebb = 1;
    double korlathoz = 0;  // the largest error as a part of its cell's bound
    double legnagyobb_hiba = 0;
    long elteres = 0;
    mpfr_t x_m, ertek;
    mpfr_inits2(53, x_m, ertek, static_cast<mpfr_ptr>(nullptr));
    for (const double x : k.talalatok) {
        mpfr_set_d(x_m, x, MPFR_RNDN);
        mpfr_fmod(r, x_m, pifel, MPFR_RNDN);  // in [0, pi/2): r, or pi/2 - |r|
        if (mpfr_cmp_d(r, 0.7853981633974483) > 0)
            mpfr_sub(r, pifel, r, MPFR_RNDN);
        mpfr_div(r, r, pifel, MPFR_RNDN);
        mpfr_mul_2ui(r, r, 8, MPFR_RNDN);  // 512 |r| / pi: an odd integer at an edge
        mpfr_sub_d(r, r, std::nearbyint(mpfr_get_d(r, MPFR_RNDN)), MPFR_RNDN);
        const double tav = std::ldexp(std::fabs(mpfr_get_d(r, MPFR_RNDN)), -8) * 1.5707963267948966;
        EXPECT_LE(tav, 0x1p-60) << std::hexfloat << x;
        legkozelebb = std::min(legkozelebb, tav);
        for (const double y : {x, -x}) {
            mpfr_set_d(x_m, y, MPFR_RNDN);
            if (std::fabs(y) >= 0x1p-27) {  // the double-double path, before its rounding test
                double e[5];
                szogfuggvenyek_ketszeresen(y, e);
                mpfr_sin(r, x_m, MPFR_RNDN);
                const double sin_hiba = relativ_hiba(r, e[0], e[1], t);
                mpfr_cos(r, x_m, MPFR_RNDN);
                const double cos_hiba = relativ_hiba(r, e[2], e[3], t);
                legnagyobb_hiba = std::max(legnagyobb_hiba, std::max(sin_hiba, cos_hiba));
                korlathoz = std::max(korlathoz, std::max(sin_hiba, cos_hiba) / e[4]);
            }
            const szinusz_koszinusz sc = szogfuggvenyek(y);
            mpfr_sin(ertek, x_m, MPFR_RNDN);
            const double s = mpfr_get_d(ertek, MPFR_RNDN);
            mpfr_cos(ertek, x_m, MPFR_RNDN);
            const double c = mpfr_get_d(ertek, MPFR_RNDN);
            if ((bitjei(sc.sin) != bitjei(s) || bitjei(sc.cos) != bitjei(c)) && ++elteres <= 5)
                ADD_FAILURE() << std::hexfloat << y << ": " << sc.sin << " " << sc.cos << ", model " << s << " " << c;
        }
    }
    std::printf("%zu doubles within 2^-60 of a cell edge (%ld lattice points looked at), the nearest reduced one 2^%.2f "
                "from it; %ld differ from the model; the double-double path's largest error %.3g, at most %.2f of its "
                "cell's bound\n",
                k.talalatok.size(), k.jeloltek, std::log2(legkozelebb), elteres, legnagyobb_hiba, korlathoz);
    EXPECT_EQ(elteres, 0);
    EXPECT_LE(korlathoz, 1.0);
    mpfr_clears(t, r, pifel, x_m, ertek, static_cast<mpfr_ptr>(nullptr));
}

// The doubles nearest to multiples of pi/2: every one whose x 2/pi lies
// within 2^-58 of an integer, by the same search. The exact and the slow
// reduction rely on none coming nearer than 2^-62 (redukcio_pontos.g).
TEST(Cellahatar, NoDoubleComesNearerThan2ToTheMinus62ToAMultipleOfHalfPi)
{
    kereses k;
    racs_kereses(k, -52, 58, false, {0.0});
    mpfr_t x_m, t, pifel;
    mpfr_init2(x_m, 53);
    mpfr_inits2(1400, t, pifel, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pifel, MPFR_RNDN);
    mpfr_div_2ui(pifel, pifel, 1, MPFR_RNDN);
    double legkozelebb = 1;
    double hol = 0;
    for (const double x : k.talalatok) {
        mpfr_set_d(x_m, x, MPFR_RNDN);
        mpfr_div(t, x_m, pifel, MPFR_RNDN);  // x 2/pi
        mpfr_frac(t, t, MPFR_RNDN);
        if (mpfr_cmp_d(t, 0.5) > 0)
            mpfr_ui_sub(t, 1, t, MPFR_RNDN);
        const double tav = mpfr_get_d(t, MPFR_RNDN);
        EXPECT_LE(tav, 0x1p-58) << std::hexfloat << x;
        if (tav < legkozelebb) {
            legkozelebb = tav;
            hol = x;
        }
    }
    mpfr_clears(x_m, t, pifel, static_cast<mpfr_ptr>(nullptr));
    std::printf("%zu doubles within 2^-58 of a multiple of pi/2 (in x 2/pi), the nearest 2^%.2f: %a\n",
                k.talalatok.size(), std::log2(legkozelebb), hol);
    EXPECT_GE(legkozelebb, 0x1p-62);
}

}  // namespace
