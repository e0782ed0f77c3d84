// The calculator as a user's script sees it: answers piped in, the whole
// output compared byte for byte. Clears write nothing into a pipe.
#include "folyamat.h"
#include "szovegek.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace szovegek;

// The ending shared by sessions that reach the menu once more and leave there, by a 0 or by the
// end of the input.
const std::string vege = fomenu + "Viszlat!";

// The Windows build writes CRLF line ends: check that every line has one,
// then compare as on Linux.
bool windowsos()
{
    // getenv gives null for an unset variable, so the pointer is tested before a string is made of
    // it.
    const char* sorveg = std::getenv("KOMPLEX_SORVEG");
    return sorveg && std::string(sorveg) == "crlf";
}

// Brings the output to bare line feeds, so that one expected text serves both builds. A missing
// carriage return is recorded without stopping the test, and the caller's comparison still
// follows.
futas fut(const std::string& bemenet)
{
    futas f = futtat(bemenet);
    if (windowsos()) {
        std::string lf;
        for (std::size_t i = 0; i < f.kimenet.size(); ++i) {
            // For a CR LF pair the index moves on to the line feed and only that is copied:
            // "a\r\nb" becomes "a\nb". A carriage return without a line feed after it is kept, so
            // it fails the caller's comparison.
            if (f.kimenet[i] == '\r' && i + 1 < f.kimenet.size() && f.kimenet[i + 1] == '\n')
                ++i;
            else
                EXPECT_NE(f.kimenet[i], '\n') << "bare line feed at byte " << i;
            lf += f.kimenet[i];
        }
        f.kimenet = lf;
    }
    return f;
}

TEST(Vegpont, ConversionAsTheUserSeesIt)
{
    const futas f = fut("1\n1\n3\n4\n0\n");
    EXPECT_EQ(f.kimenet,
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
              "Viszlat!");
    EXPECT_EQ(f.allapot, 0);
}

// The first operand is 1 + 2i; the second, radius 2 at 90 degrees, is 0 + 2i. Their sum 1 + 4i has
// radius sqrt(17) = 4.12 and angle atan(4) = 75.96 degrees.
TEST(Vegpont, AdditionWithOneOperandInEachForm)
{
    const futas f = fut("2\n+\n1\n1\n2\n2\n2\n90\n0\n");
    EXPECT_EQ(f.kimenet,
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
              "Viszlat!");
    EXPECT_EQ(f.allapot, 0);
}

struct eset {
    const char* nev;
    std::string bemenet;
    std::string kimenet;
};

// googletest finds this overload by the argument's type and names the case in its messages,
// instead of dumping the struct's bytes.
void PrintTo(const eset& e, std::ostream* ki)
{
    *ki << e.nev;
}

// blokk brings its own last line end, so the one added here makes the blank line after a result.
std::string eredmeny(const std::string& blokk)
{
    return "Eredmeny:\n" + blokk + "\n";
}

class Vegpontok : public testing::TestWithParam<eset> {};

// Sessions cut short by the end of the input must also exit with 0, just like those that leave by
// the menu.
TEST_P(Vegpontok, TranscriptAndExitStatus)
{
    const futas f = fut(GetParam().bemenet);
    EXPECT_EQ(f.kimenet, GetParam().kimenet);
    EXPECT_EQ(f.allapot, 0);
}

// The number of repeated prompts shows how much input was dropped. In UnreadableChoices "1.5 1"
// costs one menu, not two steps, as the 1 goes with its line; "+0" then reads as 0 and leaves. In
// UnreadableNumbersDropTheirLine seven bad lines and the good -2 make eight prompts, and the sign
// of -0 turns the angle to -180. InvalidFormAsksAgain adds 170 and 170 to 340, which is shown
// without wrapping to -20. The names become test name suffixes, so they must be unique.
INSTANTIATE_TEST_SUITE_P(Sessions, Vegpontok, testing::Values(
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
         "Add meg a kepzetes reszt: Algebrai: -2.00 + -0.00i\nPolar: 2.00 < -180.00 deg\n\n" + vege},
    eset{"EndOfInputAtTheMenu", "", vege},
    eset{"EndOfInputInsideAPrompt", "1\n1\n3\n", fomenu + irany + xy + "Viszlat!"},
    eset{"UnknownSignThenMultiplication", "2\nx\n*\n1\n1\n2\n1\n3\n4\n0\n",
         fomenu + muvmenu + muvmenu + "Egyik:\n" + forma + xy + "Masik\n" + forma + xy +
         eredmeny("Algebrai: -5.00 + 10.00i\nPolar: 11.18 < 116.57 deg\n") + vege},
    eset{"SignWithTypedAheadOperand", "2\n+ 1 3 4\n1\n1\n1\n0\n",
         fomenu + muvmenu + "Egyik:\n" + forma + xy + "Masik\n" + forma + xy +
         eredmeny("Algebrai: 4.00 + 5.00i\nPolar: 6.40 < 51.34 deg\n") + vege},
    eset{"FirstOperandIsTheLeftOne", "2\n-\n1\n1\n2\n1\n3\n4\n0\n",
         fomenu + muvmenu + "Egyik:\n" + forma + xy + "Masik\n" + forma + xy +
         eredmeny("Algebrai: -2.00 + -2.00i\nPolar: 2.83 < -135.00 deg\n") + vege},
    eset{"DivisionByZeroGoesThrough", "2\n/\n2\n0\n0\n2\n0\n0\n0\n",
         fomenu + muvmenu + "Egyik:\n" + forma + rfi + "Masik\n" + forma + rfi +
         // x86's 0/0 is the default NaN, whose sign bit is set.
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

// A Windows console ends input with Ctrl+Z.
TEST(Vegpont, CtrlZEndsInputOnWindows)
{
    if (!windowsos())
        GTEST_SKIP() << "Ctrl+Z is an ordinary byte outside Windows";
    // The 0x1a stands where the imaginary part is awaited, so the 4 after it must not be read: no
    // result appears, only the farewell.
    const futas f = fut("1\r\n1\r\n3\r\n\x1a\r\n4\r\n");
    EXPECT_EQ(f.kimenet, fomenu + irany + xy + "Viszlat!");
    EXPECT_EQ(f.allapot, 0);
}

}  // namespace
