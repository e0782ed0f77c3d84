// The value type's two constructors against the same formulas computed with
// the C library's atan2, sin and cos (fast, not correctly rounded): what the
// program's own correctly rounded functions cost. Inputs as the calculator
// meets them: moderate numbers and angles up to three turns either way, and,
// apart, huge angles.
#include "komp.h"
#include "pontos.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

struct mezok {
    float re, im, r, fi;
};

constexpr double pi = 3.14159265;

mezok konyvtarral(float valos, float kepzetes, const std::string& forma)
{
    mezok m{};
    if (forma == "xy") {
        m.re = valos;
        m.im = kepzetes;
        const double osszeg = static_cast<double>(valos) * static_cast<double>(valos) +
                              static_cast<double>(kepzetes) * static_cast<double>(kepzetes);
        m.r = std::sqrt(static_cast<float>(osszeg));
        const auto radian = static_cast<float>(std::atan2(static_cast<double>(kepzetes), static_cast<double>(valos)));
        m.fi = static_cast<float>(static_cast<double>(radian) * 180.0 / pi);
    } else {
        m.r = valos;
        m.fi = kepzetes;
        const double radian = static_cast<double>(kepzetes) * pi / 180.0;
        m.re = static_cast<float>(std::cos(radian) * static_cast<double>(valos));
        m.im = static_cast<float>(std::sin(radian) * static_cast<double>(valos));
    }
    return m;
}

std::vector<std::pair<float, float>> bemenetek(bool rfi, bool nagy)
{
    std::mt19937 v(7);
    std::uniform_real_distribution<float> szam(-1000.0f, 1000.0f);
    std::uniform_real_distribution<float> szog(-1080.0f, 1080.0f);
    std::uniform_real_distribution<float> nagy_szog(-1e30f, 1e30f);
    std::vector<std::pair<float, float>> e(4096);
    for (auto& [a, b] : e) {
        a = szam(v);
        b = !rfi ? szam(v) : nagy ? nagy_szog(v) : szog(v);
    }
    return e;
}

void sajat(benchmark::State& state, bool rfi, bool nagy)
{
    const auto e = bemenetek(rfi, nagy);
    const std::string forma = rfi ? "rfi" : "xy";
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = e[i++ % e.size()];
        komp k(a, b, forma);
        benchmark::DoNotOptimize(k);
    }
}

void konyvtar(benchmark::State& state, bool rfi, bool nagy)
{
    const auto e = bemenetek(rfi, nagy);
    const std::string forma = rfi ? "rfi" : "xy";
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = e[i++ % e.size()];
        mezok m = konyvtarral(a, b, forma);
        benchmark::DoNotOptimize(m);
    }
}

BENCHMARK_CAPTURE(sajat, xy, false, false);
BENCHMARK_CAPTURE(konyvtar, xy, false, false);
BENCHMARK_CAPTURE(sajat, rfi, true, false);
BENCHMARK_CAPTURE(konyvtar, rfi, true, false);
BENCHMARK_CAPTURE(sajat, rfi_huge_angles, true, true);
BENCHMARK_CAPTURE(konyvtar, rfi_huge_angles, true, true);

}  // namespace

BENCHMARK_MAIN();
