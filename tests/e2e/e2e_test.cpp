// The calculator as a user's script sees it: answers piped in, the whole
// output compared byte for byte. Clears write nothing into a pipe.
#include "folyamat.h"
#include "szovegek.h"
#include "varakozas.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace szovegek;

const std::string vege = fomenu + "Viszlat!";
const std::string nem_szam = "Nem szam. Pelda: 3.5, -2, 1e3\n";

// The Windows build writes CRLF line ends: check that every line has one,
// then compare as on Linux.
bool windowsos()
{
    const char* sorveg = std::getenv("KOMPLEX_SORVEG");
    return sorveg && std::string(sorveg) == "crlf";
}

// Every line of the Windows build must end in CRLF; the text is then compared
// as on Linux.
std::string sorvegek(const std::string& s)
{
    if (!windowsos())
        return s;
    std::string lf;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
            ++i;
        else
            EXPECT_NE(s[i], '\n') << "bare line feed at byte " << i;
        lf += s[i];
    }
    return lf;
}

futas fut(const std::string& bemenet, const std::vector<std::string>& argumentumok = {})
{
    futas f = futtat(bemenet, argumentumok);
    f.kimenet = sorvegek(f.kimenet);
    f.hibak = sorvegek(f.hibak);
    return f;
}

struct eset {
    const char* nev;
    std::string bemenet;
    std::string kimenet;
    std::string hibak = "";  // a valid session writes nothing on standard error
};

void PrintTo(const eset& e, std::ostream* ki)
{
    *ki << e.nev;
}

std::string eredmeny(const std::string& blokk)
{
    return "Eredmeny:\n" + blokk + "\n";
}

class Vegpontok : public testing::TestWithParam<eset> {};

TEST_P(Vegpontok, TranscriptAndExitStatus)
{
    const futas f = fut(GetParam().bemenet);
    EXPECT_EQ(f.kimenet, GetParam().kimenet);
    EXPECT_EQ(f.hibak, GetParam().hibak);
    EXPECT_EQ(f.allapot, 0);
}

INSTANTIATE_TEST_SUITE_P(Sessions, Vegpontok, testing::Values(
    eset{"ConversionAsTheUserSeesIt", "1\n1\n3\n4\n0\n",
         "(0) Kilepes\n"
         "(1) Atvaltas\n"
         "(2) Muveletek\n"
         "(1) Algebrai -> Polar\n"
         "(2) Polar -> Algebrai\n"
         "Add meg a valos reszt: Add meg a kepzetes reszt: Algebrai: 3.00 + 4.00i\n"
         "Polar: 5.00 < 53.13 deg\n"
         "\n"
         "(0) Kilepes\n"
         "(1) Atvaltas\n"
         "(2) Muveletek\n"
         "Viszlat!"},
    eset{"AdditionWithOneOperandInEachForm", "2\n+\n1\n1\n2\n2\n2\n90\n0\n",
         "(0) Kilepes\n(1) Atvaltas\n(2) Muveletek\n"
         "(+) Osszeadas\n(-) Kivonas\n(*) Szorzas\n(/) Osztas\n"
         "Egyik:\n"
         "Milyen adataid vannak?\n\t(1) Algebrai\n\t(2) Polar\n"
         "Add meg a valos reszt: Add meg a kepzetes reszt: "
         "Masik\n"
         "Milyen adataid vannak?\n\t(1) Algebrai\n\t(2) Polar\n"
         "Add meg a sugarat: Add meg a bezart szoget: "
         "Eredmeny:\n"
         "Algebrai: 1.00 + 4.00i\n"
         "Polar: 4.12 < 75.96 deg\n"
         "\n"
         "(0) Kilepes\n(1) Atvaltas\n(2) Muveletek\n"
         "Viszlat!"},
    eset{"LeaveAtOnce", "0\n", vege},
    eset{"InvalidChoices", "7\n-1\n0\n", fomenu + fomenu + vege},
    eset{"InvalidDirectionThenPolar", "1\n3\n2\n2\n90\n0\n",
         fomenu + irany + irany + rfi + "Algebrai: 0.00 + 2.00i\nPolar: 2.00 < 90.00 deg\n\n" + vege},
    eset{"TypedAheadOnOneLine", "1 1 3 4\n0\n",
         fomenu + irany + xy + "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + vege},
    eset{"BothNumbersAtTheFirstPrompt", "1\n1\n3 4\n0\n",
         fomenu + irany + xy + "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + vege},
    eset{"ExponentAndCrlfInput", "1\r\n1\r\n3.5e1\r\n0\r\n0\r\n",
         fomenu + irany + xy + "Algebrai: 35.00 + 0.00i\nPolar: 35.00 < 0.00 deg\n\n" + vege},
    eset{"UnreadableChoices", "abc\n1.5 1\n007x\n99999999999\n+0\n",
         fomenu + fomenu + fomenu + fomenu + fomenu + "Viszlat!"},
    eset{"UnreadableNumbersDropTheirLine", "1\n1\n3,5 9\n1e\ninf\nnan\n0x10\n1e39\n" +
         std::string(256, '1') + "\n-2\n-0\n0\n",
         fomenu + irany + valos + valos + valos + valos + valos + valos + valos + valos +
         "Add meg a kepzetes reszt: Algebrai: -2.00 + -0.00i\nPolar: 2.00 < -180.00 deg\n\n" + vege,
         nem_szam + nem_szam + nem_szam + nem_szam + nem_szam + "Tul nagy szam.\n" + nem_szam},
    eset{"UnreadableNumbersGetAHintOnStandardErrorOnly", "1\n1\n3,5\n1e999\n3\n4\n0\n",
         fomenu + irany + valos + valos + valos + "Add meg a kepzetes reszt: " +
         "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + vege,
         nem_szam + "Tul nagy szam.\n"},
    eset{"EndOfInputAtTheMenu", "", vege},
    eset{"EndOfInputInsideAPrompt", "1\n1\n3\n", fomenu + irany + xy + "Viszlat!"},
    eset{"UnknownSignThenMultiplication", "2\nx\n*\n1\n1\n2\n1\n3\n4\n0\n",
         fomenu + muvmenu + muvmenu + "Egyik:\n" + forma + xy + "Masik\n" + forma + xy +
         eredmeny("Algebrai: -5.00 + 10.00i\nPolar: 11.18 < 116.57 deg\n") + vege},
    eset{"SignWithTypedAheadOperand", "2\n+ 1 3 4\n1\n1\n1\n0\n",
         fomenu + muvmenu + "Egyik:\n" + forma + xy + "Masik\n" + forma + xy +
         eredmeny("Algebrai: 4.00 + 5.00i\nPolar: 6.40 < 51.34 deg\n") + vege},
    eset{"SignsMatchWholeWords", "2\n+5\n++\n-\n1\n1\n2\n1\n3\n4\n0\n",
         fomenu + muvmenu + muvmenu + muvmenu + "Egyik:\n" + forma + xy + "Masik\n" + forma + xy +
         eredmeny("Algebrai: -2.00 + -2.00i\nPolar: 2.83 < -135.00 deg\n") + vege},
    eset{"FirstOperandIsTheLeftOne", "2\n-\n1\n1\n2\n1\n3\n4\n0\n",
         fomenu + muvmenu + "Egyik:\n" + forma + xy + "Masik\n" + forma + xy +
         eredmeny("Algebrai: -2.00 + -2.00i\nPolar: 2.83 < -135.00 deg\n") + vege},
    eset{"DivisionByZeroGoesThrough", "2\n/\n2\n0\n0\n2\n0\n0\n0\n",
         fomenu + muvmenu + "Egyik:\n" + forma + rfi + "Masik\n" + forma + rfi +
         eredmeny("Algebrai: -nan + -nani\nPolar: -nan < 0.00 deg\n") + vege},
    eset{"InvalidFormAsksAgain", "2\n*\n3\nx\n2\n1\n170\n2\n1\n170\n0\n",
         fomenu + muvmenu + "Egyik:\n" + forma + forma + forma + rfi + "Masik\n" + forma + rfi +
         eredmeny("Algebrai: 0.94 + -0.34i\nPolar: 1.00 < 340.00 deg\n") + vege},
    eset{"OverlongSignIsDropped", "2\n" + std::string(300, '+') + " +\n/\n1\n1\n1\n1\n1\n1\n0\n",
         fomenu + muvmenu + muvmenu + "Egyik:\n" + forma + xy + "Masik\n" + forma + xy +
         eredmeny("Algebrai: 1.00 + 0.00i\nPolar: 1.00 < 0.00 deg\n") + vege},
    eset{"EndOfInputInsideAnOperand", "2\n/\n1\n1\n2\n2\n5\n",
         fomenu + muvmenu + "Egyik:\n" + forma + xy + "Masik\n" + forma +
         "Add meg a sugarat: Add meg a bezart szoget: Viszlat!"}),
    [](const testing::TestParamInfo<eset>& info) { return std::string(info.param.nev); });

// The command line, as GNU tools read theirs. The answers on standard input
// are never read when the command line asks for something else.
const std::string sugo =
    "Usage: komplex [OPTION]\n"
    "An interactive calculator for complex numbers: converts a number between\n"
    "algebraic form (real and imaginary part) and polar form (length and angle\n"
    "in degrees), and adds, subtracts, multiplies or divides two numbers.\n"
    "The menus and prompts are in Hungarian; answers are read from standard\n"
    "input, typed or from a file, one word at a time.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Exit status: 0 on leaving (menu choice 0 or end of input), 1 if input or\n"
    "output failed, 2 for a usage error.\n"
    "\n"
    "Manual: man komplex (magyarul: man -L hu komplex).\n" +
    // the address the build was given, and without one no line
    (std::string_view(KOMPLEX_HIBACIM).empty() ? std::string() : "Report bugs to: " KOMPLEX_HIBACIM "\n");

const std::string verzio =
    "komplex 1.0.0\n"
    "Copyright (c) 2026 the komplex developers\n"
    "License MIT: <https://opensource.org/license/mit>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

std::string hasznalati_hiba(const std::string& mi)
{
    return "komplex: " + mi + "\nTry 'komplex --help' for more information.\n";
}

struct parancssori {
    const char* nev;
    std::vector<std::string> argumentumok;
    std::string kimenet;
    std::string hibak;
    int allapot;
};

void PrintTo(const parancssori& p, std::ostream* ki)
{
    *ki << p.nev;
}

class Parancssor : public testing::TestWithParam<parancssori> {};

TEST_P(Parancssor, PrintsAndExits)
{
    const futas f = fut("1\n1\n3\n4\n0\n", GetParam().argumentumok);
    EXPECT_EQ(f.kimenet, GetParam().kimenet);
    EXPECT_EQ(f.hibak, GetParam().hibak);
    EXPECT_EQ(f.allapot, GetParam().allapot);
}

INSTANTIATE_TEST_SUITE_P(Argumentumok, Parancssor, testing::Values(
    parancssori{"Help", {"--help"}, sugo, "", 0},
    parancssori{"HelpByAPrefix", {"--he"}, sugo, "", 0},
    parancssori{"Version", {"--version"}, verzio, "", 0},
    parancssori{"VersionByAPrefix", {"--vers"}, verzio, "", 0},
    parancssori{"VersionByItsFirstLetter", {"--v"}, verzio, "", 0},
    parancssori{"FirstOfHelpAndVersionWins", {"--version", "--help"}, verzio, "", 0},
    parancssori{"OptionsAfterAnOperandStillCount", {"foo", "--help"}, sugo, "", 0},
    parancssori{"UnknownLongOption", {"--helpx"}, "", hasznalati_hiba("unrecognized option '--helpx'"), 2},
    parancssori{"UnknownShortOption", {"-h"}, "", hasznalati_hiba("invalid option -- 'h'"), 2},
    parancssori{"ClusterOfShortOptionsByItsFirstLetter", {"-xyz"}, "", hasznalati_hiba("invalid option -- 'x'"), 2},
    parancssori{"Operand", {"foo"}, "", hasznalati_hiba("extra operand 'foo'"), 2},
    parancssori{"TwoOperandsNameTheFirst", {"foo", "bar"}, "", hasznalati_hiba("extra operand 'foo'"), 2},
    parancssori{"OperandAfterTheEndOfOptions", {"--", "--help"}, "", hasznalati_hiba("extra operand '--help'"), 2},
    // As GNU's getopt reads them: a lone dash is an operand, and so is a second "--".
    parancssori{"LoneDashIsAnOperand", {"-"}, "", hasznalati_hiba("extra operand '-'"), 2},
    parancssori{"SecondEndOfOptionsIsAnOperand", {"--", "--"}, "", hasznalati_hiba("extra operand '--'"), 2},
    parancssori{"SpaceInAnArgumentIsShownAsItIs", {"a b"}, "", hasznalati_hiba("extra operand 'a b'"), 2},
    // Bytes a terminal would act on are never echoed raw.
    parancssori{"ControlBytesInAnArgumentAreShownEscaped", {"\x1b[2J\\"}, "",
                hasznalati_hiba("extra operand '\\x1b[2J\\x5c'"), 2},
    parancssori{"DeleteInAnArgumentIsShownEscaped", {"a\x7f"}, "", hasznalati_hiba("extra operand 'a\\x7f'"), 2},
    parancssori{"EndOfOptionsAloneRunsTheDialogue", {"--"},
                fomenu + irany + xy + "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + vege, "", 0}),
    [](const testing::TestParamInfo<parancssori>& info) { return std::string(info.param.nev); });

// Help or version that cannot be written: the report on standard error,
// status 1, nothing else.
class KiirhatatlanSugo : public testing::TestWithParam<const char*> {};

TEST_P(KiirhatatlanSugo, IsReportedAndFails)
{
    const int be = open("/dev/null", O_RDONLY);
    const int ki = open("/dev/full", O_WRONLY);
    const pid_t gyerek = indit(be, ki, hibafajlba, 0, {GetParam()});
    close(be);
    close(ki);
    const futas f = bevar(gyerek);
    const char* ok = windowsos() ? "There is not enough space on the disk." : std::strerror(ENOSPC);
    EXPECT_EQ(sorvegek(f.hibak), std::string("komplex: standard output: ") + ok + "\n");
    EXPECT_EQ(f.allapot, 1);
}

INSTANTIATE_TEST_SUITE_P(Parancssor, KiirhatatlanSugo, testing::Values("--help", "--version"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param + 2); });

// On Windows /? asks for the usage too; elsewhere it is an operand like any.
TEST(Vegpont, SlashQuestionMarkIsHelpOnWindowsOnly)
{
    const futas f = fut("0\n", {"/?"});
    if (windowsos()) {
        EXPECT_EQ(f.kimenet, sugo);
        EXPECT_EQ(f.allapot, 0);
    } else {
        EXPECT_EQ(f.hibak, hasznalati_hiba("extra operand '/?'"));
        EXPECT_EQ(f.allapot, 2);
    }
}

// A Windows console ends input with Ctrl+Z.
TEST(Vegpont, CtrlZEndsInputOnWindows)
{
    if (!windowsos())
        GTEST_SKIP() << "Ctrl+Z is an ordinary byte outside Windows";
    const futas f = fut("1\r\n1\r\n3\r\n\x1a\r\n4\r\n");
    EXPECT_EQ(f.kimenet, fomenu + irany + xy + "Viszlat!");
    EXPECT_EQ(f.allapot, 0);
}

// Every other control byte where a number is read is an unreadable answer,
// on Windows too: there the console layer ends the input at Ctrl+Z alone
// (it reads in binary mode, so that the byte reaches it), and elsewhere
// Ctrl+Z is a control byte like these.
TEST(Vegpont, OtherControlBytesAreUnreadableAnswers)
{
    for (const char* bajt : {"\x1b", "\x04", "\x19", "\x1c", "\x7f"}) {
        const futas f = fut(std::string("1\r\n1\r\n3\r\n") + bajt + "\r\n4\r\n0\r\n");
        EXPECT_TRUE(f.kimenet.ends_with("Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + vege))
            << static_cast<int>(*bajt) << ": " << f.kimenet;
        EXPECT_EQ(f.hibak, nem_szam) << static_cast<int>(*bajt);
        EXPECT_EQ(f.allapot, 0);
    }
}

// Faults of the operating system, on real descriptors.

const std::string atvaltas = fomenu + irany + xy +
                             "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + vege;

struct hibas_leiro {
    const char* nev;
    std::function<int()> nyit;  // the descriptor handed to the child, or -1 for closed
    int hiba;                   // what the system reports on it
    const char* windows;        // and Windows' words for it, under Wine
};

// The report komplex gives on a failed descriptor.
std::string jelentes(const char* mi, const hibas_leiro& h)
{
    return std::string("komplex: ") + mi + ": " + (windowsos() ? h.windows : std::strerror(h.hiba)) + "\n";
}

void PrintTo(const hibas_leiro& h, std::ostream* ki)
{
    *ki << h.nev;
}

// A read error ends the dialogue as the end of input does, but is reported,
// and it is no success.
class OlvasasiHiba : public testing::TestWithParam<hibas_leiro> {};

TEST_P(OlvasasiHiba, EndsLikeEndOfInputThenReportsAndFails)
{
    const futas f = futtat_leiron(GetParam().nyit());
    EXPECT_EQ(sorvegek(f.kimenet), vege);
    EXPECT_EQ(sorvegek(f.hibak), jelentes("standard input", GetParam()));
    EXPECT_EQ(f.allapot, 1);
}

INSTANTIATE_TEST_SUITE_P(Bemenet, OlvasasiHiba, testing::Values(
    hibas_leiro{"Closed", [] { return -1; }, EBADF, "Incorrect function."},
    hibas_leiro{"Directory", [] { return open("/", O_RDONLY | O_DIRECTORY); }, EISDIR,
                "Incorrect function."},
    hibas_leiro{"OpenForWritingOnly", [] { return open("/dev/null", O_WRONLY); }, EBADF,
                "The handle is invalid."}),
    [](const testing::TestParamInfo<hibas_leiro>& info) { return std::string(info.param.nev); });

// A write error stops the program with a report and status 1.
class IrasiHiba : public testing::TestWithParam<hibas_leiro> {};

TEST_P(IrasiHiba, StopsWithAReport)
{
    // Ignored, so that a closed pipe is a failed write (the disposition is inherited).
    const auto sigpipe = std::signal(SIGPIPE, SIG_IGN);
    const int be = open("/dev/null", O_RDONLY);
    const int ki = GetParam().nyit();
    const pid_t gyerek = indit(be, ki);
    std::signal(SIGPIPE, sigpipe);
    close(be);
    if (ki >= 0)
        close(ki);
    const futas f = bevar(gyerek);
    EXPECT_EQ(sorvegek(f.hibak), jelentes("standard output", GetParam()));
    EXPECT_EQ(f.allapot, 1);
}

int zart_cso()
{
    int cso[2];
    if (pipe(cso) != 0)
        return -1;
    close(cso[0]);
    return cso[1];
}

INSTANTIATE_TEST_SUITE_P(Kimenet, IrasiHiba, testing::Values(
    hibas_leiro{"DevFull", [] { return open("/dev/full", O_WRONLY); }, ENOSPC,
                "There is not enough space on the disk."},
    hibas_leiro{"Closed", [] { return -1; }, EBADF, "The handle is invalid."},
    hibas_leiro{"PipeWithNoReader", zart_cso, EPIPE, "No process is on the other end of the pipe."}),
    [](const testing::TestParamInfo<hibas_leiro>& info) { return std::string(info.param.nev); });

// Standard output a file that fills up at a limit (RLIMIT_FSIZE, SIGXFSZ
// ignored): the write that reaches it is cut short, and the next fails with
// EFBIG. The program keeps the bytes that fitted and stops with the report.
// At 1 byte the first write is a partial write of exactly 1 byte; at 5,000
// the failure comes after some kilobytes of a long session, with more
// output still to come after it.
class TeleFajl : public testing::TestWithParam<long> {};

TEST_P(TeleFajl, KeepsWhatFittedAndStopsWithAReport)
{
    if (betoltovel())
        GTEST_SKIP() << "a loader writes files of its own under the limit";
    std::string bemenet;
    for (int i = 0; i < 2000; ++i)
        bemenet += "1 1 3 4\n";
    const futas teljes = futtat(bemenet);
    ASSERT_GT(teljes.kimenet.size(), static_cast<std::size_t>(GetParam()));

    char nev[] = "/tmp/komplex-teli-XXXXXX";
    const int ki = mkstemp(nev);
    ASSERT_GE(ki, 0);
    unlink(nev);
    const int be = bemenetfajl(bemenet);
    int hibacso[2];  // a pipe, which the limit does not cut short as it would a file
    ASSERT_EQ(pipe(hibacso), 0);
    rlimit regi{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &regi), 0);
    rlimit korlat = regi;
    korlat.rlim_cur = static_cast<rlim_t>(GetParam());
    const auto sigxfsz = std::signal(SIGXFSZ, SIG_IGN);  // inherited: EFBIG instead of the signal
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &korlat), 0);
    const pid_t gyerek = indit(be, ki, hibacso[1]);
    setrlimit(RLIMIT_FSIZE, &regi);
    std::signal(SIGXFSZ, sigxfsz);
    close(be);
    close(hibacso[1]);
    const std::string hibak = mind(hibacso[0]);
    close(hibacso[0]);
    const futas f = bevar(gyerek);
    lseek(ki, 0, SEEK_SET);
    const std::string irt = mind(ki);
    close(ki);
    EXPECT_EQ(irt, teljes.kimenet.substr(0, static_cast<std::size_t>(GetParam())));
    EXPECT_EQ(hibak, std::string("komplex: standard output: ") + std::strerror(EFBIG) + "\n");
    EXPECT_EQ(f.allapot, 1);
}

INSTANTIATE_TEST_SUITE_P(Kimenet, TeleFajl, testing::Values(1L, 5000L));

void irj(int fd, const std::string& s)
{
    ASSERT_EQ(write(fd, s.data(), s.size()), static_cast<ssize_t>(s.size()));
}

// How long a test waits for the program's next output before it fails: far
// beyond what the program takes (milliseconds; more under an emulator or
// Wine), and far below the test's time limit, so that a changed prompt fails
// in seconds, saying what came instead.
int hatarido_ms()
{
    return betoltovel() ? 20000 : 5000;
}

// Reads from fd until what has come ends with vege (in the program's line
// ends): all that came, or what came before the pipe closed. A wait beyond
// the deadline fails the test with what came.
std::string olvas_eddig(int fd, const std::string& vege)
{
    std::string kapott;
    char puffer[4096];
    while (!sorvegek(kapott).ends_with(vege)) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, hatarido_ms()) != 1) {
            ADD_FAILURE() << "waited " << hatarido_ms() << " ms for \"" << vege << "\"; came: \"" << kapott << "\"";
            break;
        }
        const ssize_t n = read(fd, puffer, sizeof puffer);
        if (n <= 0)
            break;
        kapott.append(puffer, static_cast<std::size_t>(n));
    }
    return kapott;
}

// A write that fails while answers typed ahead still wait in the input buffer
// ends the session there, as when the first write fails: no further prompt,
// hint or result. The first write (the menu) reaches a pipe whose reader then
// leaves; only then do the answers arrive, all at once: enough conversions
// to fill the output buffer, whose write fails, then an unreadable number
// that would earn a hint, all within one read.
TEST(Vegpont, WriteFailureWithAnswersTypedAheadStopsAtOnce)
{
    std::string bemenet;
    for (int i = 0; i < 400; ++i)  // 179 bytes of output each: the buffer is full by the 367th
        bemenet += "1\n1\n3\n4\n";
    bemenet += "1\n1\nx\n3\n4\n0\n";
    ASSERT_LT(bemenet.size(), 4096U);
    const auto sigpipe = std::signal(SIGPIPE, SIG_IGN);  // a closed pipe is a failed write
    int be[2], ki[2];
    ASSERT_EQ(pipe(be), 0);
    ASSERT_EQ(pipe(ki), 0);
    const pid_t gyerek = indit(be[0], ki[1]);
    std::signal(SIGPIPE, sigpipe);
    close(be[0]);
    close(ki[1]);
    const std::string kimenet = olvas_eddig(ki[0], fomenu);
    close(ki[0]);
    irj(be[1], bemenet);
    close(be[1]);
    const futas f = bevar(gyerek);
    EXPECT_EQ(sorvegek(kimenet), fomenu);
    const char* ok = windowsos() ? "No process is on the other end of the pipe." : std::strerror(EPIPE);
    EXPECT_EQ(sorvegek(f.hibak), std::string("komplex: standard output: ") + ok + "\n");
    EXPECT_EQ(f.allapot, 1);
}

// A non-blocking pipe that runs dry is waited on, not taken for an error.
TEST(Vegpont, NonBlockingInputThatRunsDryIsWaitedFor)
{
    if (windowsos())
        GTEST_SKIP() << "Windows has no non-blocking pipes";
    int be[2], ki[2];
    ASSERT_EQ(pipe(be), 0);
    ASSERT_EQ(pipe(ki), 0);
    ASSERT_EQ(fcntl(be[0], F_SETFL, O_NONBLOCK), 0);
    const pid_t gyerek = indit(be[0], ki[1]);
    close(be[0]);
    close(ki[1]);
    // A child that died early fails the writes below instead of killing the test.
    const auto sigpipe = std::signal(SIGPIPE, SIG_IGN);

    irj(be[1], "1\n1\n3\n");
    // Once this prompt is out, the child has taken all there was and is about
    // to read again.
    std::string kimenet = olvas_eddig(ki[0], "Add meg a kepzetes reszt: ");
    ASSERT_TRUE(kimenet.ends_with("Add meg a kepzetes reszt: ")) << kimenet;
    // and has found it dry: it waits for more.
    ASSERT_TRUE(rendszerhivasban(gyerek, pollhivasok));
    irj(be[1], "4\n0\n");
    close(be[1]);
    kimenet += mind(ki[0]);
    close(ki[0]);
    const futas f = bevar(gyerek);
    std::signal(SIGPIPE, sigpipe);
    EXPECT_EQ(kimenet, atvaltas);
    EXPECT_EQ(f.hibak, "");
    EXPECT_EQ(f.allapot, 0);
}

// A non-blocking output pipe whose reader is slow loses nothing.
TEST(Vegpont, NonBlockingOutputReadSlowlyLosesNothing)
{
    if (windowsos())
        GTEST_SKIP() << "Windows has no non-blocking pipes";
    std::string bemenet, elvart;
    for (int i = 0; i < 3000; ++i) {
        bemenet += "1\n1\n3\n4\n";
        elvart += fomenu + irany + xy + "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n";
    }
    bemenet += "0\n";
    elvart += vege;  // some 540 kB: many times what the pipe holds

    const int be = bemenetfajl(bemenet);
    int ki[2];
    ASSERT_EQ(pipe(ki), 0);
    ASSERT_EQ(fcntl(ki[1], F_SETFL, O_NONBLOCK), 0);
    const pid_t gyerek = indit(be, ki[1]);
    close(be);
    close(ki[1]);
    // A reader that comes only once the pipe is full and the writer waits.
    const bool varakozott = rendszerhivasban(gyerek, pollhivasok);
    std::string kimenet;
    char puffer[4096];
    for (ssize_t n; (n = read(ki[0], puffer, sizeof puffer)) > 0;)
        kimenet.append(puffer, static_cast<std::size_t>(n));
    close(ki[0]);
    const futas f = bevar(gyerek);
    EXPECT_TRUE(varakozott);
    EXPECT_TRUE(kimenet == elvart) << "got " << kimenet.size() << " of " << elvart.size() << " bytes";
    EXPECT_EQ(f.hibak, "");
    EXPECT_EQ(f.allapot, 0);
}

// Standard error whose reader has gone, SIGPIPE at its default: a hint or a
// report that cannot be written changes neither the output nor the status.
struct hibakimenet_nelkul {
    const char* nev;
    std::function<int()> be;
    std::string kimenet;
    int allapot;
};

void PrintTo(const hibakimenet_nelkul& g, std::ostream* ki)
{
    *ki << g.nev;
}

class ElveszettHibakimenet : public testing::TestWithParam<hibakimenet_nelkul> {};

TEST_P(ElveszettHibakimenet, ChangesNeitherOutputNorStatus)
{
    const futas f = futtat_leiron(GetParam().be(), zart_cso());
    EXPECT_EQ(sorvegek(f.kimenet), GetParam().kimenet);
    EXPECT_EQ(f.allapot, GetParam().allapot);
}

INSTANTIATE_TEST_SUITE_P(Hibakimenet, ElveszettHibakimenet, testing::Values(
    hibakimenet_nelkul{"Hint", [] { return bemenetfajl("1\n1\nx\n3\n4\n0\n"); },
                       fomenu + irany + valos + xy + "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + vege,
                       0},
    hibakimenet_nelkul{"Report", [] { return open("/", O_RDONLY | O_DIRECTORY); }, vege, 1}),
    [](const testing::TestParamInfo<hibakimenet_nelkul>& info) { return std::string(info.param.nev); });

// The hint for an unreadable answer comes at once, before the rest of its
// line has arrived: dropping that rest waits for it, and the person at the
// terminal should not wait with it. The rest is sent only once the hint has
// been read; a hint that never comes fails after 20 s.
TEST(Vegpont, HintComesBeforeTheRestOfTheLine)
{
    int be[2], ki[2], hibak[2];
    ASSERT_EQ(pipe(be), 0);
    ASSERT_EQ(pipe(ki), 0);
    ASSERT_EQ(pipe(hibak), 0);
    const pid_t gyerek = indit(be[0], ki[1], hibak[1]);
    close(be[0]);
    close(ki[1]);
    close(hibak[1]);
    irj(be[1], "1\n1\nx y");
    const std::string tipp = "Nem szam. Pelda: 3.5, -2, 1e3";
    std::string kapott;
    char puffer[256];
    while (sorvegek(kapott).find(tipp) == std::string::npos) {
        pollfd p{hibak[0], POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, hatarido_ms()), 1) << "no hint while the line is open; standard error so far: " << kapott;
        const ssize_t n = read(hibak[0], puffer, sizeof puffer);
        ASSERT_GT(n, 0);
        kapott.append(puffer, static_cast<std::size_t>(n));
    }
    irj(be[1], " z\n3\n4\n0\n");
    close(be[1]);
    const std::string kimenet = mind(ki[0]);
    close(ki[0]);
    kapott += mind(hibak[0]);
    close(hibak[0]);
    EXPECT_EQ(sorvegek(kapott), tipp + "\n");
    EXPECT_EQ(sorvegek(kimenet), fomenu + irany + valos + xy + "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + vege);
    EXPECT_EQ(bevar(gyerek).allapot, 0);
}

// A hint lost with standard error's reader leaves SIGPIPE as it found it:
// standard output's reader leaving later still ends the program by SIGPIPE,
// as for any filter. The output's reader sees the prompt again after the
// unreadable answer, so the hint's write has happened before it leaves.
TEST(Vegpont, SigpipeOnOutputAfterALostHint)
{
    if (windowsos())
        GTEST_SKIP() << "Windows has no SIGPIPE";
    int be[2], ki[2];
    ASSERT_EQ(pipe(be), 0);
    ASSERT_EQ(pipe(ki), 0);
    const pid_t gyerek = indit(be[0], ki[1], zart_cso());
    close(be[0]);
    close(ki[1]);
    irj(be[1], "1\n1\nx\n");
    const std::string vart = fomenu + irany + valos + valos;
    EXPECT_EQ(olvas_eddig(ki[0], vart), vart);
    close(ki[0]);
    irj(be[1], "3\n4\n0\n");
    close(be[1]);
    int allapot = 0;
    ASSERT_EQ(waitpid(gyerek, &allapot, 0), gyerek);
    ASSERT_TRUE(WIFSIGNALED(allapot)) << "exit status " << WEXITSTATUS(allapot);
    EXPECT_EQ(WTERMSIG(allapot), SIGPIPE);
}

// The buffers are not on the stack: a whole session fits in 32 KiB of it, as
// for cat or sort. That is half of one buffer, and room for the kernel's
// random offset of up to 8 KiB and the child's small fixed environment.
TEST(Vegpont, RunsOnASmallStack)
{
    if (betoltovel())
        GTEST_SKIP() << "a loader sets the stack of its own";
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's runtime needs more stack than the program";
#endif
    const futas f = futtat_leiron(bemenetfajl("1\n1\n3\n4\n0\n"), hibafajlba, 32 * 1024);
    EXPECT_EQ(f.kimenet, atvaltas);
    EXPECT_EQ(f.allapot, 0);
}

}  // namespace
