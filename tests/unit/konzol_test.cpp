#include "dialogus.h"
#include "konzol.h"
#include "varakozas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

TEST(Egeszkent, ReadsWholeTokensThatAreIntegers)
{
    const std::vector<std::pair<std::string, int>> jok = {
        {"0", 0}, {"7", 7}, {"007", 7}, {"+2", 2}, {"-1", -1}, {"-0", 0},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
    for (const auto& [token, ertek] : jok)
        EXPECT_EQ(egeszkent(token), ertek) << token;

    for (const char* token : {"", "+", "-", "+-1", "-+1", "1.5", "1e3", "0x10", "abc", "2a",
                              "2147483648", "-2147483649", "99999999999999999999"})
        EXPECT_EQ(egeszkent(token), std::nullopt) << token;
}

TEST(Szamkent, ReadsWholeTokensThatAreDecimalNumbers)
{
    const std::vector<std::pair<std::string, float>> jok = {
        {"3.5e1", 35.0f}, {"3", 3.0f}, {"+3", 3.0f}, {".5", 0.5f}, {"5.", 5.0f}, {"-.5", -0.5f},
        {"-2.25", -2.25f}, {"1E2", 100.0f}, {"1e+2", 100.0f}, {"25e-1", 2.5f},
        {"0.1", 0.1f}, {"3.4028235e38", FLT_MAX}, {"1e-40", 1e-40f}, {"1e-50", 0.0f},
        // Halfway between two floats by a hair: rounding through a double would
        // land on the tie and go down to 1.0.
        {"1.00000005960464477550", 1.00000011920928955078125f}};
    for (const auto& [token, ertek] : jok) {
        const szamertek szam = szamkent(token);
        EXPECT_EQ(szam.hiba, szamhiba::nincs) << token;
        EXPECT_EQ(szam.ertek, ertek) << token;
    }
    EXPECT_TRUE(std::signbit(szamkent("-0").ertek));
    EXPECT_TRUE(std::signbit(szamkent("-1e-50").ertek));

    for (const char* token : {"", "+", "-", ".", "-.", "e5", ".e1", "1e", "1e+", "3,5",
                              "1.2.3", "inf", "-inf", "+inf", "nan", "-nan", "infinity", "0x10",
                              "1f", "abc", "--1", "+-1", "-+1", " 1", "1 "})
        EXPECT_EQ(szamkent(token).hiba, szamhiba::nem_szam) << token;
    for (const char* token : {"1e39", "-3.5e38", "1e999", "+999999999999999999999999999999999999999"})
        EXPECT_EQ(szamkent(token).hiba, szamhiba::tul_nagy) << token;
    EXPECT_EQ(szamkent(std::string(255, '1')).hiba, szamhiba::tul_nagy);
    EXPECT_EQ(szamkent(std::string(256, '1')).hiba, szamhiba::nem_szam);
}

// A console over fixed input handed out darab bytes a read, writing to strings.
struct konzolon {
    szovegforras be;
    szovegnyelo ki;
    szovegnyelo hibak;
    konzol k;
    explicit konzolon(std::string bemenet, std::size_t darab = 1 << 16,
                      konzol::torles mod = konzol::torles::semmi)
        : be(std::move(bemenet), darab), k(be, ki, hibak, mod) {}
    std::string kimenet()
    {
        k.ki().urit();
        return ki.szoveg;
    }
};

TEST(Konzol, AnswersTypedAheadStayForTheNextReads)
{
    konzolon t("  1 +2\t\r\n\v\f-3.5 * tovabb\n");
    EXPECT_EQ(t.k.valasztas(), 1);
    EXPECT_EQ(t.k.valasztas(), 2);
    EXPECT_EQ(t.k.szam("? "), -3.5f);
    EXPECT_EQ(t.k.szo(), "*");
    EXPECT_EQ(t.k.szo(), "tovabb");
    EXPECT_EQ(t.kimenet(), "? ");
    EXPECT_THROW(t.k.szo(), bemenetvege);
    EXPECT_EQ(t.k.befejez(), 0);
    EXPECT_EQ(t.hibak.szoveg, "");
}

TEST(Konzol, UnreadableNumberGetsAHintAndItsLineIsDropped)
{
    konzolon t("abc 5 6\n3,5 7\n1e39\n8 9\n");
    EXPECT_EQ(t.k.valasztas(), -1);  // a menu gets no hint
    EXPECT_EQ(t.hibak.szoveg, "");
    EXPECT_EQ(t.k.szam("Szam: "), 8.0f);  // "3,5 7" dropped with its line
    EXPECT_EQ(t.kimenet(), "Szam: Szam: Szam: ");
    EXPECT_EQ(t.hibak.szoveg, "Nem szam. Pelda: 3.5, -2, 1e3\nTul nagy szam.\n");
    EXPECT_EQ(t.k.valasztas(), 9);
}

// Where standard output and error share a screen, the prompt stands before
// the hint about its answer, and the prompt asked again after it.
TEST(Konzol, HintFollowsThePromptItIsAbout)
{
    szovegforras be("1\nx\n5\n");  // typed ahead: the prompt waits in the buffer
    szovegnyelo kepernyo;
    konzol k(be, kepernyo, kepernyo, konzol::torles::semmi);
    EXPECT_EQ(k.valasztas(), 1);
    EXPECT_EQ(k.szam("Szam: "), 5.0f);
    k.ki().urit();
    EXPECT_EQ(kepernyo.szoveg, "Szam: Nem szam. Pelda: 3.5, -2, 1e3\nSzam: ");
}

// Every chunking of the input gives the same answers: tokens and dropped lines
// may span reads.
class Darabolva : public testing::TestWithParam<std::size_t> {};

TEST_P(Darabolva, TokensBeyond255BytesAreUnreadableWhateverTheyHold)
{
    const std::string jegyek255 = std::string(254, '0') + "5";
    konzolon t(jegyek255 + "\n0" + jegyek255 + " 4\n" + std::string(100000, '+') + " 1\n" +
               std::string(70000, '1') + "\n2 rest of the line\n3\n", GetParam());
    EXPECT_EQ(t.k.valasztas(), 5);
    EXPECT_EQ(t.k.valasztas(), -1);
    EXPECT_EQ(t.k.szo(), "");
    EXPECT_EQ(t.k.szam("? "), 2.0f);
    EXPECT_EQ(t.hibak.szoveg, "Nem szam. Pelda: 3.5, -2, 1e3\n");
    EXPECT_EQ(t.k.valasztas(), -1);  // "rest": the line goes
    EXPECT_EQ(t.k.valasztas(), 3);
}

INSTANTIATE_TEST_SUITE_P(Darabok, Darabolva, testing::Values(1, 7, 256, 1 << 16));

// Input handed over in the given chunks, one a read; an empty chunk is an end
// of input, as Ctrl+D at a terminal gives, after which more may follow.
class darabforras final : public forras {
public:
    explicit darabforras(std::vector<std::string> darabok) : darabok_(std::move(darabok)) {}
    std::size_t olvas(char* hova, std::size_t n, int& hiba) override
    {
        hiba = 0;
        if (kovetkezo_ == darabok_.size())
            return 0;
        return darabok_[kovetkezo_++].copy(hova, n);
    }

private:
    std::vector<std::string> darabok_;
    std::size_t kovetkezo_ = 0;
};

// A number split across two reads, at every point, after a read that left
// digits and blanks in the buffer beyond the new bytes: only the bytes read
// count.
TEST(Konzol, TokenSplitAcrossReadsIsReadWhole)
{
    const std::string szam = "3.0000004000000\n7\n";
    for (std::size_t i = 1; i < szam.size(); ++i) {
        szovegnyelo ki, hibak;
        darabforras be({"x 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9 1 2 3\n", szam.substr(0, i), szam.substr(i)});
        konzol k(be, ki, hibak, konzol::torles::semmi);
        EXPECT_EQ(k.valasztas(), -1);  // the first line is dropped
        EXPECT_EQ(k.szam("? "), 3.0000004f) << "split after " << i;
        EXPECT_EQ(k.valasztas(), 7) << "split after " << i;
    }
}

// A terminal reports the end of input once (Ctrl+D) and then reads on: the
// end is kept, and nothing is read after it.
TEST(Konzol, EndOfInputIsFinal)
{
    szovegnyelo ki, hibak;
    darabforras be({"3", "", "4\n"});
    konzol k(be, ki, hibak, konzol::torles::semmi);
    EXPECT_EQ(k.valasztas(), 3);
    EXPECT_THROW(k.valasztas(), bemenetvege);
}

TEST(Konzol, EndOfInputEndsEveryKindOfRead)
{
    konzolon ures("");
    EXPECT_THROW(ures.k.valasztas(), bemenetvege);
    konzolon szokozok(" \n\t ");
    EXPECT_THROW(szokozok.k.szam("? "), bemenetvege);
    // An unreadable last answer: the prompt is shown again, then input ends.
    konzolon rossz("1e");
    EXPECT_THROW(rossz.k.szam("? "), bemenetvege);
    EXPECT_EQ(rossz.kimenet(), "? ? ");
    // A last token without a line break still counts.
    konzolon utolso("4");
    EXPECT_EQ(utolso.k.valasztas(), 4);
    EXPECT_THROW(utolso.k.valasztas(), bemenetvege);
    EXPECT_EQ(utolso.k.befejez(), 0);
}

// Hands out its bytes, then fails as a broken device would.
class hibas_forras final : public forras {
public:
    std::size_t olvas(char* hova, std::size_t n, int& hiba) override
    {
        hiba = 0;
        if (!elso_)
            return (hiba = EIO), 0;
        elso_ = false;
        const std::string_view s = "1 2\n";
        return s.copy(hova, std::min(n, s.size()));
    }

private:
    bool elso_ = true;
};

TEST(Konzol, FailedReadEndsInputAndIsReportedAsAFailure)
{
    hibas_forras be;
    szovegnyelo ki, hibak;
    konzol k(be, ki, hibak, konzol::torles::semmi);
    EXPECT_EQ(k.valasztas(), 1);
    EXPECT_EQ(k.valasztas(), 2);
    EXPECT_THROW(k.valasztas(), bemenetvege);
    EXPECT_THROW(k.szo(), bemenetvege);  // never read again
    k.ir("Viszlat!");
    EXPECT_EQ(k.befejez(), 1);
    EXPECT_EQ(ki.szoveg, "Viszlat!");
    EXPECT_EQ(hibak.szoveg, std::string("komplex: standard input: ") + std::strerror(EIO) + "\n");
}

// Takes n writes, then fails as a closed pipe does.
class hibas_nyelo final : public nyelo {
public:
    explicit hibas_nyelo(int n) : n_(n) {}
    int irasok = 0;
    int ir(const char*, std::size_t) override { return ++irasok > n_ ? EPIPE : 0; }

private:
    int n_;
};

TEST(Konzol, FailedWriteStopsReadingAtOnceAndIsReported)
{
    szovegforras be("1\n2\n3\n", 2);
    hibas_nyelo ki(0);
    szovegnyelo hibak;
    konzol k(be, ki, hibak, konzol::torles::semmi);
    k.ir("menu\n");
    EXPECT_THROW(k.valasztas(), bemenetvege);  // the write before the read fails
    k.ir("Viszlat!");
    EXPECT_EQ(k.befejez(), 1);
    EXPECT_EQ(ki.irasok, 1);  // nothing is written after the failure
    EXPECT_EQ(hibak.szoveg, std::string("komplex: standard output: ") + std::strerror(EPIPE) + "\n");
}

TEST(Konzol, ClearWritesTheVt100SequenceInOrderOrNothing)
{
    konzolon terminal("", 1, konzol::torles::vt100);
    terminal.k.ir("a");
    terminal.k.torol();
    terminal.k.ir("b");
    EXPECT_EQ(terminal.kimenet(), "a\x1b[H\x1b[2J" "b");

    konzolon cso("");
    cso.k.ir("a");
    cso.k.torol();
    EXPECT_EQ(cso.kimenet(), "a");
}

// A read interrupted by a signal whose handler does not restart it is tried
// again, on a real pipe: in read itself, and, on a non-blocking pipe, in the
// wait for input.
std::atomic<int> jelzesek{0};

class Megszakitott : public testing::TestWithParam<bool> {};

TEST_P(Megszakitott, ReadIsRetried)
{
    jelzesek = 0;
    struct sigaction uj{};
    struct sigaction regi{};
    uj.sa_handler = [](int) { ++jelzesek; };
    sigemptyset(&uj.sa_mask);
    uj.sa_flags = 0;  // no SA_RESTART: read or poll fails with EINTR
    ASSERT_EQ(sigaction(SIGUSR1, &uj, &regi), 0);
    int cso[2];
    ASSERT_EQ(pipe(cso), 0);
    if (GetParam()) {
        ASSERT_EQ(fcntl(cso[0], F_SETFL, O_NONBLOCK), 0);
    }
    const pthread_t olvaso = pthread_self();
    const long tid = syscall(SYS_gettid);
    const std::vector<long> hivas = GetParam() ? pollhivasok : std::vector<long>{SYS_read};
    bool varakozott = false;
    bool ujra = false;
    std::atomic<bool> visszatert{false};
    std::thread iro([&] {
        // Signalled while it waits in the call, and written to only once it
        // waits in it again, after the handler: the call was retried.
        varakozott = rendszerhivasban(tid, hivas, &visszatert);
        pthread_kill(olvaso, SIGUSR1);
        while (jelzesek == 0)
            sched_yield();
        ujra = rendszerhivasban(tid, hivas, &visszatert);
        (void)!write(cso[1], "x", 1);
    });
    char c = 0;
    int hiba = -1;
    const std::size_t n = rendszer::olvas(cso[0], &c, 1, hiba);
    visszatert = true;
    iro.join();
    sigaction(SIGUSR1, &regi, nullptr);
    close(cso[0]);
    close(cso[1]);
    EXPECT_TRUE(varakozott);
    EXPECT_EQ(jelzesek, 1);
    EXPECT_TRUE(ujra);
    EXPECT_EQ(n, 1U);
    EXPECT_EQ(hiba, 0);
    EXPECT_EQ(c, 'x');
}

INSTANTIATE_TEST_SUITE_P(Rendszer, Megszakitott, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "InPoll" : "InRead"; });

// Whether what has been written out ends a line: it decides whether a report
// on a shared terminal needs a line break first. Only bytes written out count,
// the last of them, after a flush or a text too long for the buffer.
struct sorallapot {
    std::vector<std::string> lepesek;  // texts to write; "" flushes
    bool sor_elejen;
};

void PrintTo(const sorallapot& a, std::ostream* ki)
{
    for (const std::string& lepes : a.lepesek)
        *ki << (lepes.empty() ? std::string("flush") : std::to_string(lepes.size()) + " bytes") << ", ";
    *ki << (a.sor_elejen ? "at a line's start" : "within a line");
}

class SorEleje : public testing::TestWithParam<sorallapot> {};

TEST_P(SorEleje, IsThatOfTheLastByteWrittenOut)
{
    szovegnyelo cel;
    kimenet ki(cel);
    for (const std::string& lepes : GetParam().lepesek) {
        if (lepes.empty())
            ki.urit();
        else
            ki.ir(lepes);
    }
    EXPECT_EQ(ki.sor_elejen(), GetParam().sor_elejen) << cel.szoveg.size() << " bytes out";
}

INSTANTIATE_TEST_SUITE_P(Kimenet, SorEleje, testing::Values(
    sorallapot{{}, true},
    sorallapot{{"Add meg a valos reszt: "}, true},  // still in the buffer
    sorallapot{{"Add meg a valos reszt: ", ""}, false},
    sorallapot{{"(0) Kilepes\n(1) Atvaltas\n(2) Muveletek\n", ""}, true},
    sorallapot{{"Add meg a valos reszt: ", "", "(0) Kilepes\n", ""}, true},
    sorallapot{{"(0) Kilepes\n", "", "Viszlat!", ""}, false},
    sorallapot{{"a\nb", ""}, false},
    sorallapot{{"\n", "", ""}, true},  // an empty flush keeps the state
    sorallapot{{"x", "", ""}, false},
    sorallapot{{std::string(kimenet::meret + 1, 'y')}, false},  // written through
    sorallapot{{"x", std::string(kimenet::meret, 'y') + "\n"}, true}));

TEST(Kimenet, CollectsUntilFullAndPassesLongTextsWhole)
{
    szovegnyelo cel;
    kimenet ki(cel);
    const std::string sor(1000, 'x');
    for (std::size_t i = 0; i < kimenet::meret / sor.size(); ++i)
        ki.ir(sor);
    EXPECT_EQ(cel.szoveg, "");
    ki.ir(sor);  // does not fit: the full buffer goes first
    EXPECT_EQ(cel.szoveg.size(), kimenet::meret / sor.size() * sor.size());
    const std::string hosszu(kimenet::meret + 1, 'y');
    ki.ir(hosszu);
    ki.urit();
    EXPECT_EQ(cel.szoveg.size(), (kimenet::meret / sor.size() + 1) * sor.size() + hosszu.size());
    EXPECT_EQ(cel.szoveg.back(), 'y');
}

// After a failed write the buffer starts over empty: it drops what it held,
// and the next texts, however long, are dropped too and never stored
// beyond it.
TEST(Kimenet, AfterAFailedWriteTheBufferStartsOverEmpty)
{
    hibas_nyelo cel(0);
    kimenet ki(cel);
    const char* eleje = ki.hely(kimenet::meret);
    ki.ir(std::string(kimenet::meret, 'x'));
    ki.ir("y");  // does not fit: the full buffer is written, and that fails
    EXPECT_EQ(ki.hiba(), EPIPE);
    EXPECT_EQ(ki.hely(kimenet::meret), eleje);
    ki.ir(std::string(kimenet::meret, 'z'));
    ki.ir(std::string(kimenet::meret + 1, 'w'));  // too long for the buffer: dropped, not written
    EXPECT_EQ(ki.hely(kimenet::meret), eleje);
    ki.urit();
    EXPECT_EQ(cel.irasok, 1);
}

// Input that arrives a line at a time, as from someone typing: before each line
// is handed over, it records what had been written to the screen.
class gepelo final : public forras {
public:
    gepelo(std::vector<std::string> sorok, const szovegnyelo& kepernyo)
        : sorok_(std::move(sorok)), kepernyo_(kepernyo) {}
    std::vector<std::string> lathato;  // the screen each time input was awaited

    std::size_t olvas(char* hova, std::size_t n, int& hiba) override
    {
        lathato.push_back(kepernyo_.szoveg);
        return sorok_.olvas(hova, n, hiba);
    }

private:
    darabforras sorok_;
    const szovegnyelo& kepernyo_;
};

class szamlalo final : public nyelo {
public:
    szovegnyelo kepernyo;
    int irasok = 0;
    int ir(const char* honnan, std::size_t n) override
    {
        ++irasok;
        return kepernyo.ir(honnan, n);
    }
};

TEST(Konzol, PromptIsVisibleWheneverInputIsAwaitedAndNotWrittenOtherwise)
{
    szamlalo ki;
    szovegnyelo hibak;
    gepelo be({"1 2\n", "3\n"}, ki.kepernyo);
    konzol c(be, ki, hibak, konzol::torles::semmi);

    EXPECT_EQ(c.szam("A: "), 1.0f);
    EXPECT_EQ(c.szam("B: "), 2.0f);  // typed ahead: no wait, no write
    EXPECT_EQ(c.szam("C: "), 3.0f);
    EXPECT_THROW(c.valasztas(), bemenetvege);
    EXPECT_EQ(be.lathato, (std::vector<std::string>{"A: ", "A: B: C: ", "A: B: C: "}));
    EXPECT_EQ(ki.irasok, 2);
}

// A long session typed ahead costs one write per full output buffer, not one
// per prompt: 3,000 conversions read at once print some 540 kB.
TEST(Kimenet, LongSessionWritesOncePerFullBuffer)
{
    std::string bemenet;
    for (int i = 0; i < 3000; ++i)
        bemenet += "1 1 3 4\n";
    bemenet += "0\n";
    ASSERT_LT(bemenet.size(), std::size_t{1} << 16);  // one read
    szovegforras be(bemenet);
    szamlalo ki;
    szovegnyelo hibak;
    konzol k(be, ki, hibak, konzol::torles::semmi);
    menu(k);
    EXPECT_EQ(k.befejez(), 0);
    const std::size_t bajtok = ki.kepernyo.szoveg.size();
    EXPECT_GT(bajtok, std::size_t{500000});
    // Nearly full 64 KiB buffers (a text that does not fit waits for the
    // next), then what is left at the end.
    EXPECT_LE(static_cast<std::size_t>(ki.irasok), bajtok / 60000 + 1) << bajtok << " bytes";
}

}  // namespace
