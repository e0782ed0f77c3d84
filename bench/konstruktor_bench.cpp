// The value type's two constructors against the same formulas computed with
// the C library's atan2, sin and cos (fast, not correctly rounded): what the
// program's own correctly rounded functions cost, for the constructors and
// for each function alone. Inputs as the calculator meets them: moderate
// numbers and angles up to three turns either way, and, apart, huge angles;
// 65,536 of each, so that the branch predictor cannot learn the sequence.
#include "horgok.h"
#include "komp.h"
#include "szogfuggvenyek.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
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

// Fresh inputs per set, too many for the branch predictor to learn; a power
// of two, so that the loops pick the next one with a mask, not a division.
constexpr std::size_t bemenetek_szama = std::size_t{1} << 16U;

std::vector<std::pair<float, float>> bemenetek(bool rfi, bool nagy)
{
    std::mt19937 v(7);
    std::uniform_real_distribution<float> szam(-1000.0f, 1000.0f);
    std::uniform_real_distribution<float> szog(-1080.0f, 1080.0f);
    std::uniform_real_distribution<float> nagy_szog(-1e30f, 1e30f);
    std::vector<std::pair<float, float>> e(bemenetek_szama);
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
        const auto& [a, b] = e[i++ & (bemenetek_szama - 1)];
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
        const auto& [a, b] = e[i++ & (bemenetek_szama - 1)];
        mezok m = konyvtarral(a, b, forma);
        benchmark::DoNotOptimize(m);
    }
}

// Each function alone against the C library's: the arctangent of two floats
// (atan2f), the polar fields (the same from sin and cos), sine and cosine
// together (sincos), on the calculator's angles in radians.
void arkusz_sajat(benchmark::State& state)
{
    const auto e = bemenetek(false, false);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [y, x] = e[i++ & (bemenetek_szama - 1)];
        benchmark::DoNotOptimize(atan2_egyszeres(y, x));
    }
}

void arkusz_konyvtar(benchmark::State& state)
{
    const auto e = bemenetek(false, false);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [y, x] = e[i++ & (bemenetek_szama - 1)];
        benchmark::DoNotOptimize(std::atan2(y, x));
    }
}

double radianban(float fok)
{
    return static_cast<double>(fok) * pi / 180.0;
}

void polar_sajat(benchmark::State& state)
{
    const auto e = bemenetek(true, false);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [r, fi] = e[i++ & (bemenetek_szama - 1)];
        benchmark::DoNotOptimize(mezok_polarbol(radianban(fi), r));
    }
}

void polar_konyvtar(benchmark::State& state)
{
    const auto e = bemenetek(true, false);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [r, fi] = e[i++ & (bemenetek_szama - 1)];
        const double radian = radianban(fi);
        const polar_mezok m{static_cast<float>(std::cos(radian) * static_cast<double>(r)),
                            static_cast<float>(std::sin(radian) * static_cast<double>(r))};
        benchmark::DoNotOptimize(m);
    }
}

void szogfv_sajat(benchmark::State& state)
{
    const auto e = bemenetek(true, false);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(szogfuggvenyek(radianban(e[i++ & (bemenetek_szama - 1)].second)));
    }
}

void szogfv_konyvtar(benchmark::State& state)
{
    const auto e = bemenetek(true, false);
    std::size_t i = 0;
    for (auto _ : state) {
        const double radian = radianban(e[i++ & (bemenetek_szama - 1)].second);
        const szinusz_koszinusz sc{std::sin(radian), std::cos(radian)};
        benchmark::DoNotOptimize(sc);
    }
}

// The same two functions as a chain: each input waits for the previous
// result (added times zero, which costs both sides the same). The sets above
// measure throughput, where the processor overlaps independent calls; here it
// cannot, and a function's latency, the length of its longest dependency
// chain, is what counts. How much of it a processor hides differs by machine,
// so the two ratios bound what any machine shows.
template <class Fuggveny>
void arkusz_lanc(benchmark::State& state, Fuggveny atan2)
{
    const auto e = bemenetek(false, false);
    std::size_t i = 0;
    float elozo = 0.0F;
    for (auto _ : state) {
        const auto& [y, x] = e[i++ & (bemenetek_szama - 1)];
        elozo = atan2(y + elozo * 0.0F, x);
        benchmark::DoNotOptimize(elozo);
    }
}

template <class Fuggveny>
void szogfv_lanc(benchmark::State& state, Fuggveny sin_cos)
{
    const auto e = bemenetek(true, false);
    std::size_t i = 0;
    double elozo = 0.0;
    for (auto _ : state) {
        const szinusz_koszinusz sc = sin_cos(radianban(e[i++ & (bemenetek_szama - 1)].second) + elozo * 0.0);
        elozo = sc.sin + sc.cos;
        benchmark::DoNotOptimize(elozo);
    }
}

const auto konyvtar_atan2 = [](float y, float x) { return std::atan2(y, x); };
const auto konyvtar_sin_cos = [](double x) { return szinusz_koszinusz{std::sin(x), std::cos(x)}; };

BENCHMARK(arkusz_sajat);
BENCHMARK(arkusz_konyvtar);
BENCHMARK(polar_sajat);
BENCHMARK(polar_konyvtar);
BENCHMARK(szogfv_sajat);
BENCHMARK(szogfv_konyvtar);
BENCHMARK_CAPTURE(arkusz_lanc, sajat, atan2_egyszeres);
BENCHMARK_CAPTURE(arkusz_lanc, konyvtar, konyvtar_atan2);
BENCHMARK_CAPTURE(szogfv_lanc, sajat, szogfuggvenyek);
BENCHMARK_CAPTURE(szogfv_lanc, konyvtar, konyvtar_sin_cos);
BENCHMARK_CAPTURE(sajat, xy, false, false);
BENCHMARK_CAPTURE(konyvtar, xy, false, false);
BENCHMARK_CAPTURE(sajat, rfi, true, false);
BENCHMARK_CAPTURE(konyvtar, rfi, true, false);
BENCHMARK_CAPTURE(sajat, rfi_huge_angles, true, true);
BENCHMARK_CAPTURE(konyvtar, rfi_huge_angles, true, true);

}  // namespace

BENCHMARK_MAIN();
