// Searches doubles whose sine or cosine lies within 2^-66 of its size from a
// midpoint between doubles, the hard cases of the model test: random bit
// patterns and moderate arguments, each checked with MPFR at 300 bits.
// Prints "x 0|1 (sin|cos) log2(distance)" for each. Built on demand
// (target komplex_nehez_szinusz; the release tier builds it), run by hand:
//   build/test/tests/model/komplex_nehez_szinusz tries seed
#include <mpfr.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <random>
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: komplex_nehez_szinusz tries seed\n");
        return 2;
    }
    const long n = std::atol(argv[1]);
    std::mt19937_64 g(std::atol(argv[2]));
    mpfr_t x, s, c, m, d; mpfr_inits2(300, x, s, c, m, d, (mpfr_ptr)0);
    long talalt = 0;
    for (long i = 0; i < n; ++i) {
        double v;
        if (i % 2) { uint64_t b = g(); std::memcpy(&v, &b, 8); if (!std::isfinite(v) || std::fabs(v) < 0x1p-27) continue; }
        else v = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(g), (int)(g() % 40));
        if (std::fabs(v) < 0x1p-27) continue;
        mpfr_set_d(x, v, MPFR_RNDN);
        mpfr_sin_cos(s, c, x, MPFR_RNDN);
        for (int k = 0; k < 2; ++k) {
            mpfr_ptr f = k ? c : s;
            double r = mpfr_get_d(f, MPFR_RNDZ);  // below in magnitude
            double r2 = std::nextafter(r, r < 0 ? -INFINITY : INFINITY);
            mpfr_set_d(m, r, MPFR_RNDN); mpfr_add_d(m, m, r2, MPFR_RNDN); mpfr_div_2ui(m, m, 1, MPFR_RNDN);
            mpfr_sub(d, f, m, MPFR_RNDN); mpfr_div(d, d, f, MPFR_RNDN); mpfr_abs(d, d, MPFR_RNDN);
            double rel = mpfr_get_d(d, MPFR_RNDN);
            if (rel < 0x1p-66) { std::printf("%a %d %.1f\n", v, k, std::log2(rel)); ++talalt; }
        }
    }
    std::fprintf(stderr, "%ld found\n", talalt);
}
