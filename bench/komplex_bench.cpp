// Scripted sessions of 10k, 100k and 1M operations (conversions and all four
// operations, both forms, one answer per line), each fed to a binary with its
// output going to a file. Reports operations per second, output bytes per
// second and the child's peak RSS, for komplex and for the iostream baseline.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path munkahely = fs::temp_directory_path() / "komplex-bench";

// Writes (once) a session of n operations and returns its path.
fs::path munkamenet(long n)
{
    const fs::path ut = munkahely / ("session-" + std::to_string(n) + ".txt");
    if (fs::exists(ut))
        return ut;
    fs::create_directories(munkahely);
    std::ofstream be(ut);
    std::mt19937 veletlen(static_cast<unsigned>(n));
    const auto szam = [&veletlen] {
        const auto v = static_cast<unsigned>(veletlen() % 200001);
        return std::to_string(static_cast<int>(v / 100) - 1000) + "." + std::to_string(v % 100 / 10) +
               std::to_string(v % 10);
    };
    const auto operandus = [&] { be << 1 + veletlen() % 2 << '\n' << szam() << '\n' << szam() << '\n'; };
    for (long i = 0; i < n; ++i) {
        if (veletlen() % 3 == 0) {
            be << "1\n";
            operandus();
        } else {
            be << "2\n" << "+-*/"[veletlen() % 4] << '\n';
            operandus();
            operandus();
        }
    }
    be << "0\n";
    return ut;
}

struct meres {
    double masodperc = 0;
    std::uintmax_t kimenet = 0;  // bytes written
    long csucs_rss_kib = 0;
};

meres futtat(const std::string& program, const fs::path& be, const fs::path& ki)
{
    // A new file each run: rewriting a truncated one makes ext4 flush it on close.
    fs::remove(ki);
    const auto kezdet = std::chrono::steady_clock::now();
    const pid_t gyerek = fork();
    if (gyerek == 0) {
        const int bef = open(be.c_str(), O_RDONLY);
        const int kif = open(ki.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        dup2(bef, STDIN_FILENO);
        dup2(kif, STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int allapot = 0;
    rusage hasznalat{};
    wait4(gyerek, &allapot, 0, &hasznalat);
    meres m;
    m.masodperc = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
    m.kimenet = fs::file_size(ki);
    m.csucs_rss_kib = hasznalat.ru_maxrss;
    if (!WIFEXITED(allapot) || WEXITSTATUS(allapot) != 0)
        m.masodperc = -1;
    return m;
}

void Munkamenet(benchmark::State& state, const std::string& program)
{
    const long n = state.range(0);
    const fs::path be = munkamenet(n);
    const fs::path ki = munkahely / "output.txt";
    double osszes_ido = 0;
    std::uintmax_t osszes_bajt = 0;
    long csucs = 0;
    for (auto _ : state) {
        const meres m = futtat(program, be, ki);
        if (m.masodperc < 0) {
            state.SkipWithError("the program did not exit with status 0");
            break;
        }
        state.SetIterationTime(m.masodperc);
        osszes_ido += m.masodperc;
        osszes_bajt += m.kimenet;
        csucs = std::max(csucs, m.csucs_rss_kib);
    }
    fs::remove(ki);
    const double futasok = static_cast<double>(state.iterations());
    state.counters["ops_per_s"] = static_cast<double>(n) * futasok / osszes_ido;
    state.counters["out_MB_per_s"] = static_cast<double>(osszes_bajt) / osszes_ido / 1e6;
    state.counters["peak_RSS_MiB"] = static_cast<double>(csucs) / 1024.0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::pair<const char*, const char*> programok[] = {
        {"komplex", KOMPLEX_PROGRAM}, {"baseline_iostream_endl", KOMPLEX_ALAP}};
    for (const auto& [nev, program] : programok) {
        for (const auto& [n, ismetles] : {std::pair{10000L, 10L}, {100000L, 3L}, {1000000L, 1L}}) {
            benchmark::RegisterBenchmark(nev, Munkamenet, std::string(program))
                ->Arg(n)
                ->Iterations(ismetles)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
