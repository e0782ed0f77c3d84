// On a terminal a clear is the VT100 home-and-erase sequence, written in order
// with the rest of the output. Whether to clear depends on standard output
// alone: answers may come from a file onto a terminal, and a session typed at
// a terminal may be logged to a file.
#include "folyamat.h"
#include "szovegek.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace szovegek;

const std::string bemenet = "7\n1\n1\n3\n4\n0\n";
const std::string torles = "\x1b[H\x1b[2J";
const std::string eredmeny = irany + xy + "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n";

struct eset {
    const char* nev;
    bool be_terminal;  // standard input is the terminal, else a file
    bool ki_terminal;  // standard output is the terminal, else a pipe
    std::string kimenet;
};

void PrintTo(const eset& e, std::ostream* ki)
{
    *ki << e.nev;
}

class Terminal : public testing::TestWithParam<eset> {};

TEST_P(Terminal, ClearsOnlyWhenOutputIsTheTerminal)
{
    const eset& e = GetParam();
    termios beallitas{};
    cfmakeraw(&beallitas);  // no echo and no output translation: the program's bytes only
    beallitas.c_lflag |= ICANON;
    int mester = -1;
    int szolga = -1;
    ASSERT_EQ(openpty(&mester, &szolga, nullptr, &beallitas, nullptr), 0);
    int cso[2];
    ASSERT_EQ(pipe(cso), 0);
    const int fajl = bemenetfajl(bemenet);
    const pid_t gyerek = indit(e.be_terminal ? szolga : fajl, e.ki_terminal ? szolga : cso[1]);
    close(szolga);
    close(cso[1]);
    close(fajl);
    if (e.be_terminal) {
        ASSERT_EQ(write(mester, bemenet.data(), bemenet.size()), static_cast<ssize_t>(bemenet.size()));
    }

    std::string kimenet;
    char puffer[4096];
    const int olvasott = e.ki_terminal ? mester : cso[0];
    for (ssize_t n; (n = read(olvasott, puffer, sizeof puffer)) > 0;)  // EIO once the child is gone
        kimenet.append(puffer, static_cast<std::size_t>(n));
    const futas f = bevar(gyerek);
    close(mester);
    close(cso[0]);
    EXPECT_EQ(kimenet, e.kimenet);
    EXPECT_EQ(f.allapot, 0);
}

INSTANTIATE_TEST_SUITE_P(Kepernyo, Terminal, testing::Values(
    eset{"TypedAtATerminal", true, true,
         fomenu + torles + fomenu + torles + eredmeny + fomenu + torles + "Viszlat!"},
    eset{"AnswersFromAFileOntoATerminal", false, true,
         fomenu + torles + fomenu + torles + eredmeny + fomenu + torles + "Viszlat!"},
    eset{"TypedAtATerminalLoggedToAFile", true, false,
         fomenu + fomenu + eredmeny + fomenu + "Viszlat!"}),
    [](const testing::TestParamInfo<eset>& info) { return std::string(info.param.nev); });

// A failure report on the terminal that shows the dialogue starts a line of
// its own, not on the end of "Viszlat!"; where standard error is a file or
// another terminal (which has the same device number of its file system, but
// is another device) it is the plain line.
enum class hibak_helye { ugyanaz_a_terminal, masik_terminal, fajl };

struct jelentes_eset {
    const char* nev;
    hibak_helye hibak;
    std::string kepernyo;
    std::string hibafajl;  // what standard error shows where it is not the dialogue's screen
};

void PrintTo(const jelentes_eset& e, std::ostream* ki)
{
    *ki << e.nev;
}

class Jelentes : public testing::TestWithParam<jelentes_eset> {};

// Reads a terminal's master side until the last slave side is closed (EIO).
std::string terminal_vegeig(int mester)
{
    std::string kepernyo;
    char puffer[4096];
    for (ssize_t n; (n = read(mester, puffer, sizeof puffer)) > 0;)
        kepernyo.append(puffer, static_cast<std::size_t>(n));
    return kepernyo;
}

TEST_P(Jelentes, StartsALineOfItsOwnOnTheDialoguesTerminal)
{
    const jelentes_eset& e = GetParam();
    termios beallitas{};
    cfmakeraw(&beallitas);
    int mester = -1;
    int szolga = -1;
    ASSERT_EQ(openpty(&mester, &szolga, nullptr, &beallitas, nullptr), 0);
    int masik_mester = -1;
    int masik_szolga = -1;
    ASSERT_EQ(openpty(&masik_mester, &masik_szolga, nullptr, &beallitas, nullptr), 0);
    int hibak = hibafajlba;
    if (e.hibak == hibak_helye::ugyanaz_a_terminal)
        hibak = szolga;
    else if (e.hibak == hibak_helye::masik_terminal)
        hibak = masik_szolga;
    // Input closed: a failed read, reported after "Viszlat!".
    const pid_t gyerek = indit(-1, szolga, hibak);
    close(szolga);
    close(masik_szolga);
    const std::string kepernyo = terminal_vegeig(mester);
    const std::string masik_kepernyo = terminal_vegeig(masik_mester);
    const futas f = bevar(gyerek);
    close(mester);
    close(masik_mester);
    EXPECT_EQ(kepernyo, e.kepernyo);
    EXPECT_EQ(e.hibak == hibak_helye::masik_terminal ? masik_kepernyo : f.hibak, e.hibafajl);
    EXPECT_EQ(f.allapot, 1);
}

const std::string jelentes = std::string("komplex: standard input: ") + std::strerror(EBADF) + "\n";

INSTANTIATE_TEST_SUITE_P(Kepernyo, Jelentes, testing::Values(
    jelentes_eset{"SharedWithTheDialogue", hibak_helye::ugyanaz_a_terminal,
                  fomenu + torles + "Viszlat!\n" + jelentes, ""},
    jelentes_eset{"OnAnotherTerminal", hibak_helye::masik_terminal, fomenu + torles + "Viszlat!", jelentes},
    jelentes_eset{"InAFile", hibak_helye::fajl, fomenu + torles + "Viszlat!", jelentes}),
    [](const testing::TestParamInfo<jelentes_eset>& info) { return std::string(info.param.nev); });

}  // namespace
