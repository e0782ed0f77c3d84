// Searches the polar fields' hard cases, for the window's test: angles x
// whose plain double cosine or sine (the polar fields' own path) lies 2 or
// more units from the correctly rounded one (MPFR, 200 bits), each with a
// float length h such that the float of the product with the correctly
// rounded value differs from that with the double one unit short of it on
// the plain value's side: a window that reaches less than the distance on
// that side would decide the field wrongly. Prints "x h field distance" for
// each (field 0 the cosine, 1 the sine; distance in units, signed as the
// correctly rounded value lies from the plain one). Built on demand
// (target komplex_nehez_polar; the release tier builds it), run by hand:
//   build/test/tests/model/komplex_nehez_polar tries seed
#include "horgok.h"
#include "szogfuggvenyek.h"

#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

std::int64_t bitjei(double d)
{
    std::int64_t b = 0;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

double duplakent(std::int64_t b)
{
    double d = 0;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

// A float length h in [1, 2) whose product with c and with a round to
// different floats, as the code rounds them (to double, then to float); 0 if
// none.
float hossz(double c, double a)
{
    for (std::uint32_t m = 1U << 23U; m < 1U << 24U; ++m) {
        const auto h = static_cast<float>(std::ldexp(static_cast<double>(m), -23));
        if (static_cast<float>(c * static_cast<double>(h)) != static_cast<float>(a * static_cast<double>(h)))
            return h;
    }
    return 0.0F;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: komplex_nehez_polar tries seed\n");
        return 2;
    }
    const long probak = std::atol(argv[1]);
    std::mt19937_64 v(static_cast<std::uint64_t>(std::atol(argv[2])));
    mpfr_t x_m, e;
    mpfr_inits2(200, x_m, e, static_cast<mpfr_ptr>(nullptr));
    long talalt = 0;
    for (long i = 0; i < probak; ++i) {
        const double x = std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(v),
                                    static_cast<int>(v() % 48) - 27);
        szinusz_koszinusz sc{};
        if (!szogfuggvenyek_duplan_uton(x, sc))
            continue;
        mpfr_set_d(x_m, x, MPFR_RNDN);
        for (int mezo = 0; mezo < 2; ++mezo) {
            if (mezo == 0)
                mpfr_cos(e, x_m, MPFR_RNDN);
            else
                mpfr_sin(e, x_m, MPFR_RNDN);
            const double c = mpfr_get_d(e, MPFR_RNDN);
            const double p = mezo == 0 ? sc.cos : sc.sin;
            const std::int64_t d = bitjei(c) - bitjei(p);
            if (d > -2 && d < 2)
                continue;
            const double a = duplakent(bitjei(c) - (d > 0 ? 1 : -1));
            const float h = hossz(c, a);
            if (h != 0.0F) {
                std::printf("%a %a %d %lld\n", x, static_cast<double>(h), mezo, static_cast<long long>(d));
                ++talalt;
            }
        }
    }
    std::fprintf(stderr, "%ld found\n", talalt);
    mpfr_clears(x_m, e, static_cast<mpfr_ptr>(nullptr));
}
