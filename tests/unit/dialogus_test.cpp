// The dialogue run in-process on a terminal-like console, so that every clear
// shows in the transcript as [torles] where it happens.
#include "dialogus.h"
#include "szovegek.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace szovegek;
const std::string T = "[torles]";

std::string parbeszed(std::string bemenet)
{
    szovegforras be(std::move(bemenet));
    szovegnyelo ki, hibak;
    konzol k(be, ki, hibak, konzol::torles::vt100);
    menu(k);
    EXPECT_EQ(k.befejez(), 0);
    std::string s = ki.szoveg;
    for (std::size_t i; (i = s.find("\x1b[H\x1b[2J")) != std::string::npos;)
        s.replace(i, 7, T);
    return s;
}

struct eset {
    const char* nev;
    std::string bemenet;
    std::string kepernyo;
};

void PrintTo(const eset& e, std::ostream* ki)
{
    *ki << e.nev;
}

class Parbeszed : public testing::TestWithParam<eset> {};

TEST_P(Parbeszed, ScreensAndClearsInOrder)
{
    EXPECT_EQ(parbeszed(GetParam().bemenet), GetParam().kepernyo);
}

INSTANTIATE_TEST_SUITE_P(Sessions, Parbeszed, testing::Values(
    eset{"LeavingClearsBeforeTheFarewell", "0\n", fomenu + T + "Viszlat!"},
    eset{"EndOfInputAtTheMenu", "", fomenu + T + "Viszlat!"},
    // "-1" is readable, so the "x" after it stays and is read next.
    eset{"InvalidOrUnreadableMenuChoicesClearAndShowTheMenuAgain", "7\n-1 x\nabc\n0\n",
         fomenu + T + fomenu + T + fomenu + T + fomenu + T + fomenu + T + "Viszlat!"},
    eset{"ConversionResultStaysAboveTheMenuUncleared", "1\n3\n2\n2\n90\n0\n",
         fomenu + T + irany + T + irany + rfi +
         "Algebrai: 0.00 + 2.00i\nPolar: 2.00 < 90.00 deg\n\n" + fomenu + T + "Viszlat!"},
    eset{"UnreadableNumberRepeatsOnlyThePrompt", "1\n1\n3,5\n3\nx y\n4\n0\n",
         fomenu + T + irany + "Add meg a valos reszt: Add meg a valos reszt: " +
         "Add meg a kepzetes reszt: Add meg a kepzetes reszt: " +
         "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + fomenu + T + "Viszlat!"},
    eset{"OperationClearsBeforeTheResultAndAnInvalidFormWipesItsHeading",
         "2\nx\n*\n9\n1\n1\n1\nfoo\n2\n1\n90\n0\n",
         fomenu + T + muvmenu + muvmenu + "Egyik:\n" + forma + T + forma + xy +
         "Masik\n" + forma + T + forma + rfi + T +
         "Eredmeny:\nAlgebrai: -1.00 + 1.00i\nPolar: 1.41 < 135.00 deg\n\n" +
         fomenu + T + "Viszlat!"},
    // A sign matches whole: a word that only begins with one is unknown.
    eset{"AWordBeginningWithASignIsUnknown", "2\n/x\n-1\n+\n",
         fomenu + T + muvmenu + muvmenu + muvmenu + "Egyik:\n" + forma + T + "Viszlat!"},
    eset{"EndOfInputInsideAConversionLeavesAsChoiceZeroDoes", "1\n1\n3",
         fomenu + T + irany + xy + T + "Viszlat!"},
    eset{"EndOfInputInsideAnOperationLeavesAsChoiceZeroDoes", "2\n-\n1\n1\n",
         fomenu + T + muvmenu + "Egyik:\n" + forma + xy + T + "Viszlat!"}),
    [](const testing::TestParamInfo<eset>& info) { return std::string(info.param.nev); });

}  // namespace
