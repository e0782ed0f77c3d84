#include "konzol.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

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
        {"3.5e1", 35.0f}, {"3", 3.0f}, {"+3", 3.0f}, {".5", 0.5f}, {"5.", 5.0f},
        {"-2.25", -2.25f}, {"1E2", 100.0f}, {"1e+2", 100.0f}, {"25e-1", 2.5f},
        {"0.1", 0.1f}, {"3.4028235e38", FLT_MAX}, {"1e-40", 1e-40f}, {"1e-50", 0.0f},
        // Halfway between two floats by a hair: rounding through a double would
        // land on the tie and go down to 1.0.
        {"1.00000005960464477550", 1.00000011920928955078125f}};
    for (const auto& [token, ertek] : jok)
        EXPECT_EQ(szamkent(token), ertek) << token;
    EXPECT_TRUE(std::signbit(*szamkent("-0")));
    EXPECT_TRUE(std::signbit(*szamkent("-1e-50")));

    for (const char* token : {"", "+", "-", ".", "-.", "e5", ".e1", "1e", "1e+", "3,5",
                              "1.2.3", "inf", "-inf", "nan", "infinity", "0x10", "1f",
                              "1e39", "-3.5e38", "abc", "--1"})
        EXPECT_EQ(szamkent(token), std::nullopt) << token;
}

// A console over fixed input, writing to a string.
struct konzolon {
    std::stringbuf be;
    std::ostringstream ki;
    konzol k;
    explicit konzolon(std::string bemenet)
        : be(std::move(bemenet)), k(be, ki, konzol::torles::semmi) {}
};

TEST(Konzol, AnswersTypedAheadStayForTheNextReads)
{
    konzolon t("  1 +2\t\r\n\v\f-3.5 * tovabb\n");
    EXPECT_EQ(t.k.valasztas(), 1);
    EXPECT_EQ(t.k.valasztas(), 2);
    EXPECT_EQ(t.k.szam("? "), -3.5f);
    EXPECT_EQ(t.k.szo(), "*");
    EXPECT_EQ(t.k.szo(), "tovabb");
    EXPECT_EQ(t.ki.str(), "? ");
    EXPECT_THROW(t.k.szo(), bemenetvege);
}

TEST(Konzol, UnreadableAnswerDropsItsLineAndAsksAgain)
{
    konzolon t("abc 5 6\n3,5 7\n8 9\n");
    EXPECT_EQ(t.k.valasztas(), -1);
    EXPECT_EQ(t.k.szam("Szam: "), 8.0f);  // "3,5 7" dropped with its line
    EXPECT_EQ(t.ki.str(), "Szam: Szam: ");
    EXPECT_EQ(t.k.valasztas(), 9);
}

TEST(Konzol, TokensBeyond255BytesAreUnreadableWhateverTheyHold)
{
    const std::string jegyek255 = std::string(254, '0') + "5";
    konzolon t(jegyek255 + "\n0" + jegyek255 + " 4\n" + std::string(100000, '+') + " 1\n2\n");
    EXPECT_EQ(t.k.valasztas(), 5);
    EXPECT_EQ(t.k.valasztas(), -1);
    EXPECT_EQ(t.k.szo(), "");
    EXPECT_EQ(t.k.valasztas(), 2);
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
    EXPECT_EQ(rossz.ki.str(), "? ? ");
    // A last token without a line break still counts.
    konzolon utolso("4");
    EXPECT_EQ(utolso.k.valasztas(), 4);
    EXPECT_THROW(utolso.k.valasztas(), bemenetvege);
}

TEST(Konzol, BrokenOutputEndsTheDialogueWhateverInputIsLeft)
{
    konzolon t("1\n2\n3\n");
    EXPECT_EQ(t.k.valasztas(), 1);
    t.ki.setstate(std::ios::badbit);  // as after a write to a closed pipe
    EXPECT_THROW(t.k.valasztas(), bemenetvege);
}

TEST(Konzol, ClearWritesTheVt100SequenceInOrderOrNothing)
{
    std::stringbuf be;
    std::ostringstream ki;
    konzol terminal(be, ki, konzol::torles::vt100);
    terminal.ir("a");
    terminal.torol();
    terminal.ir("b");
    EXPECT_EQ(ki.str(), "a\x1b[H\x1b[2J" "b");

    konzolon cso("");
    cso.k.ir("a");
    cso.k.torol();
    EXPECT_EQ(cso.ki.str(), "a");
}

// Input that arrives a line at a time, as from someone typing: before each line
// is handed over, it records what had been flushed to the screen.
class gepelo : public std::streambuf {
public:
    gepelo(std::vector<std::string> sorok, const std::ostringstream& kepernyo)
        : sorok_(std::move(sorok)), kepernyo_(kepernyo) {}
    std::vector<std::string> lathato;  // the screen each time input was awaited

protected:
    int_type underflow() override
    {
        lathato.push_back(kepernyo_.str());
        if (kovetkezo_ == sorok_.size())
            return traits_type::eof();
        std::string& sor = sorok_[kovetkezo_++];
        setg(sor.data(), sor.data(), sor.data() + sor.size());
        return traits_type::to_int_type(sor.front());
    }

private:
    std::vector<std::string> sorok_;
    std::size_t kovetkezo_ = 0;
    const std::ostringstream& kepernyo_;
};

// Shows only what has been flushed: its buffer is the ostringstream's, and it
// is handed over on sync.
class kepernyo : public std::streambuf {
public:
    std::ostringstream kiirt;
    std::string varakozo;
    int szinkronok = 0;

protected:
    int_type overflow(int_type c) override
    {
        if (c != traits_type::eof())
            varakozo.push_back(traits_type::to_char_type(c));
        return c;
    }
    int sync() override
    {
        kiirt << varakozo;
        varakozo.clear();
        ++szinkronok;
        return 0;
    }
};

TEST(Konzol, PromptIsVisibleWheneverInputIsAwaitedAndNotFlushedOtherwise)
{
    kepernyo k;
    std::ostream ki(&k);
    gepelo be({"1 2\n", "3\n"}, k.kiirt);
    konzol c(be, ki, konzol::torles::semmi);

    EXPECT_EQ(c.szam("A: "), 1.0f);
    EXPECT_EQ(c.szam("B: "), 2.0f);  // typed ahead: no wait, no flush
    EXPECT_EQ(c.szam("C: "), 3.0f);
    EXPECT_THROW(c.valasztas(), bemenetvege);
    EXPECT_EQ(be.lathato, (std::vector<std::string>{"A: ", "A: B: C: ", "A: B: C: "}));
    EXPECT_EQ(k.szinkronok, 3);
}

}  // namespace
