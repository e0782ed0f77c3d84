// On a terminal a clear is the VT100 home-and-erase sequence, written in order
// with the rest of the output.
#include "szovegek.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

TEST(Terminal, ClearsAppearWhereTheyAreDue)
{
    const char* program = std::getenv("KOMPLEX_PROGRAM");
    ASSERT_NE(program, nullptr);

    termios beallitas{};
    cfmakeraw(&beallitas);  // no echo and no output translation: the program's bytes only
    beallitas.c_lflag |= ICANON;
    int mester = -1;
    const pid_t gyerek = forkpty(&mester, nullptr, &beallitas, nullptr);
    ASSERT_GE(gyerek, 0);
    if (gyerek == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string bemenet = "7\n1\n1\n3\n4\n0\n";
    ASSERT_EQ(write(mester, bemenet.data(), bemenet.size()), static_cast<ssize_t>(bemenet.size()));

    std::string kimenet;
    char puffer[4096];
    for (ssize_t n; (n = read(mester, puffer, sizeof puffer)) > 0;)  // EIO once the child is gone
        kimenet.append(puffer, static_cast<std::size_t>(n));
    int allapot = 0;
    waitpid(gyerek, &allapot, 0);
    close(mester);

    using namespace szovegek;
    const std::string torles = "\x1b[H\x1b[2J";
    EXPECT_EQ(kimenet, fomenu + torles + fomenu + torles + irany + xy +
                       "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" +
                       fomenu + torles + "Viszlat!");
    ASSERT_TRUE(WIFEXITED(allapot));
    EXPECT_EQ(WEXITSTATUS(allapot), 0);
}

}  // namespace
