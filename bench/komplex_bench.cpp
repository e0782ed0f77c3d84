// Scripted sessions of 10k, 200k and 1M operations (conversions and all four
// operations, both forms, one answer per line), each fed to a binary with its
// output going to a file. Reports operations per second, output bytes per
// second and the child's peak RSS, for komplex, the floor (only the
// unavoidable work) and the iostream baseline, checks that all three print the
// same bytes, and ends with komplex's time over the floor's for each session.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// In the build tree: builds side by side (the sanitizer suite beside the
// test build) must not share their sessions and outputs.
const fs::path munkahely = fs::path(KOMPLEX_MUNKAHELY) / "komplex-bench";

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

// Whether two files hold the same bytes, read a piece at a time: the
// benchmark's own memory is inherited by each child it forks, and would show
// in the child's peak RSS.
bool egyforma(const fs::path& a, const fs::path& b)
{
    if (fs::file_size(a) != fs::file_size(b))
        return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    char pa[65536], pb[65536];
    while (fa.read(pa, sizeof pa), fb.read(pb, sizeof pb), fa.gcount() > 0) {
        if (fa.gcount() != fb.gcount() ||
            !std::equal(pa, pa + fa.gcount(), pb))
            return false;
    }
    return true;
}
// Mean seconds a run, by program and session.
std::map<std::pair<std::string, long>, double> idok;

void Munkamenet(benchmark::State& state, const std::string& nev, const std::string& program)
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
        if (osszes_bajt == 0) {  // the first run's output is checked
            const fs::path minta = munkahely / ("komplex-" + std::to_string(n) + ".txt");
            if (nev == "komplex") {
                fs::copy_file(ki, minta, fs::copy_options::overwrite_existing);
            } else if (!egyforma(ki, minta)) {
                state.SkipWithError("prints other bytes than komplex");
                break;
            }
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
    idok[{nev, n}] = osszes_ido / futasok;
}

}  // namespace

// --once: each session run once, which is enough to compare the bytes (the
// test command's check); otherwise repeated for steady times.
bool egyszer_kert(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--once") {
            std::copy(argv + i + 1, argv + argc + 1, argv + i);  // argv[argc] is the null pointer
            --argc;
            return true;
        }
    }
    return false;
}

int main(int argc, char** argv)
{
    const bool egyszer = egyszer_kert(argc, argv);
    // komplex first: its output is the reference for the others.
    const std::pair<const char*, const char*> programok[] = {
        {"komplex", KOMPLEX_PROGRAM}, {"floor", KOMPLEX_PADLO}, {"baseline_iostream_endl", KOMPLEX_ALAP}};
    for (const auto& [nev, program] : programok) {
        for (const auto& [n, ismetles] : {std::pair{10000L, 10L}, {200000L, 5L}, {1000000L, 1L}}) {
            benchmark::RegisterBenchmark(nev, Munkamenet, std::string(nev), std::string(program))
                ->Arg(n)
                ->Iterations(egyszer ? 1 : ismetles)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [kulcs, ido] : idok) {
        if (kulcs.first != "komplex")
            continue;
        if (const auto padlo = idok.find({"floor", kulcs.second}); padlo != idok.end())
            std::printf("komplex / floor, %ld ops: %.2f\n", kulcs.second, ido / padlo->second);
    }
    return 0;
}
