// Searches float pairs (y, x) whose atan2 lies within 2^-62 of its size from
// a float midpoint, the hard cases of the model test: for a midpoint m of
// each quadrant's formula, the continued fraction of the tangent of the
// matching angle gives the best quotients p/q with p, q below 2^24. Prints
// "y x log2(distance) quadrant" for each. Built on demand (target
// komplex_nehez_arkusz; the release tier builds it), run by hand:
//   build/test/tests/model/komplex_nehez_arkusz [tries] [seed]
#include <mpfr.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <cstring>
#include <cstdint>

int main(int argc, char** argv)
{
    const long probak = argc > 1 ? std::atol(argv[1]) : 100000;
    std::mt19937_64 g(argc > 2 ? std::atol(argv[2]) : 1);
    mpfr_t m, pi, a, t, fr, tmp, v, d, egesz;
    mpfr_inits2(256, m, pi, a, t, fr, tmp, v, d, egesz, (mpfr_ptr)0);
    mpfr_const_pi(pi, MPFR_RNDN);
    long talalt = 0;
    for (long k = 0; k < probak; ++k) {
        const int valtozat = static_cast<int>(k % 4);
        // a random float result in the variant's range, and the midpoint above it
        double lo = 0, hi = 0;
        const double p4 = M_PI / 4;
        switch (valtozat) {
        case 0: lo = 1e-3; hi = p4; break;         // atan(p/q)
        case 1: lo = p4; hi = 2 * p4; break;       // pi/2 - atan(p/q)
        case 2: lo = 2 * p4; hi = 3 * p4; break;   // pi/2 + atan(p/q)
        default: lo = 3 * p4; hi = 4 * p4; break;  // pi - atan(p/q)
        }
        std::uniform_real_distribution<double> u(lo, hi);
        const float f = static_cast<float>(u(g));
        const float kov = std::nextafter(f, 10.0f);
        mpfr_set_flt(m, f, MPFR_RNDN);
        mpfr_set_flt(tmp, kov, MPFR_RNDN);
        mpfr_add(m, m, tmp, MPFR_RNDN);
        mpfr_div_2ui(m, m, 1, MPFR_RNDN);
        // the angle whose tangent p/q must approach
        mpfr_set(a, m, MPFR_RNDN);
        if (valtozat == 1) { mpfr_div_2ui(tmp, pi, 1, MPFR_RNDN); mpfr_sub(a, tmp, m, MPFR_RNDN); }
        if (valtozat == 2) { mpfr_div_2ui(tmp, pi, 1, MPFR_RNDN); mpfr_sub(a, m, tmp, MPFR_RNDN); }
        if (valtozat == 3) { mpfr_sub(a, pi, m, MPFR_RNDN); }
        mpfr_tan(t, a, MPFR_RNDN);
        // continued fraction of t in (0, 1]
        mpfr_set(fr, t, MPFR_RNDN);
        long long p0 = 0, q0 = 1, p1 = 1, q1 = 0;  // convergents
        for (int lepes = 0; lepes < 60; ++lepes) {
            mpfr_floor(egesz, fr);
            const long long an = mpfr_get_si(egesz, MPFR_RNDN);
            const long long p2 = an * p1 + p0, q2 = an * q1 + q0;
            if (q2 >= (1LL << 24) || p2 >= (1LL << 24)) break;
            p0 = p1; q0 = q1; p1 = p2; q1 = q2;
            if (p1 > 0) {
                float y = 0, x = 0;
                switch (valtozat) {
                case 0: y = (float)p1; x = (float)q1; break;
                case 1: y = (float)q1; x = (float)p1; break;
                case 2: y = (float)q1; x = -(float)p1; break;
                default: y = (float)p1; x = -(float)q1; break;
                }
                mpfr_set_flt(tmp, y, MPFR_RNDN);
                mpfr_set_flt(d, x, MPFR_RNDN);
                mpfr_atan2(v, tmp, d, MPFR_RNDN);
                mpfr_sub(d, v, m, MPFR_RNDN);
                mpfr_div(d, d, m, MPFR_RNDN);
                mpfr_abs(d, d, MPFR_RNDN);
                const double rel = mpfr_get_d(d, MPFR_RNDN);
                if (rel < 0x1p-62 && rel != 0) {
                    std::printf("%a %a %g %d\n", (double)y, (double)x, std::log2(rel), valtozat);
                    ++talalt;
                }
            }
            mpfr_sub(fr, fr, egesz, MPFR_RNDN);
            if (mpfr_zero_p(fr)) break;
            mpfr_ui_div(fr, 1, fr, MPFR_RNDN);
        }
    }
    std::fprintf(stderr, "%ld found in %ld\n", talalt, probak);
}
