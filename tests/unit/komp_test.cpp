#include "abra.h"
#include "komp.h"
#include "szovegek.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

std::string blokk(const komp& szam)
{
    szovegnyelo cel;
    kimenet ki(cel);
    szam.kiir(ki);
    ki.urit();
    return cel.szoveg;
}

std::string ket_tizedes(float ertek)
{
    char szoveg[ketizedes_leghosszabb];
    return std::string(szoveg, ketizedesre(ertek, szoveg));
}

struct epites {
    float valos, kepzetes;
    const char* forma;
    const char* sor1;
    const char* sor2;
};

void PrintTo(const epites& e, std::ostream* ki)
{
    *ki << e.valos << ", " << e.kepzetes << ", " << e.forma;
}

class Epites : public testing::TestWithParam<epites> {};

TEST_P(Epites, PrintsBothForms)
{
    const epites& e = GetParam();
    EXPECT_EQ(blokk(komp(e.valos, e.kepzetes, e.forma)),
              std::string(e.sor1) + "\n" + e.sor2 + "\n\n");
}

INSTANTIATE_TEST_SUITE_P(Table, Epites, testing::Values(
    epites{3, 4, "xy", "Algebrai: 3.00 + 4.00i", "Polar: 5.00 < 53.13 deg"},
    epites{-1, 0, "xy", "Algebrai: -1.00 + 0.00i", "Polar: 1.00 < 180.00 deg"},
    epites{-1, -1, "xy", "Algebrai: -1.00 + -1.00i", "Polar: 1.41 < -135.00 deg"},
    epites{0, -1, "xy", "Algebrai: 0.00 + -1.00i", "Polar: 1.00 < -90.00 deg"},
    epites{0, 0, "xy", "Algebrai: 0.00 + 0.00i", "Polar: 0.00 < 0.00 deg"},
    epites{2, 90, "rfi", "Algebrai: 0.00 + 2.00i", "Polar: 2.00 < 90.00 deg"},
    epites{2, 180, "rfi", "Algebrai: -2.00 + 0.00i", "Polar: 2.00 < 180.00 deg"},
    epites{2, -180, "rfi", "Algebrai: -2.00 + -0.00i", "Polar: 2.00 < -180.00 deg"},
    epites{-2, 0, "rfi", "Algebrai: -2.00 + -0.00i", "Polar: -2.00 < 0.00 deg"},
    epites{1, 450, "rfi", "Algebrai: 0.00 + 1.00i", "Polar: 1.00 < 450.00 deg"},
    // The rounding steps: the sum of squares rounded to float before the
    // float root (a double root rounded once gives 111.62), and the angle
    // converted to degrees in double (in float it gives 80.66).
    epites{93.93f, -60.31f, "xy", "Algebrai: 93.93 + -60.31i", "Polar: 111.63 < -32.70 deg"},
    epites{12, 73, "xy", "Algebrai: 12.00 + 73.00i", "Polar: 73.98 < 80.67 deg"}));

TEST(Komp, GivenFormIsStoredUnchangedAndTheOtherCarriesTheConstantsTrace)
{
    const komp tengelyen(2, 90, "rfi");
    EXPECT_EQ(tengelyen.r, 2.0f);
    EXPECT_EQ(tengelyen.fi, 90.0f);
    // 3.14159265 is not pi: the real part is a few billionths, not zero.
    EXPECT_GT(tengelyen.re, 1e-9f);
    EXPECT_LT(tengelyen.re, 1e-8f);

    const komp negativ(-2, 0, "rfi");
    EXPECT_EQ(negativ.im, 0.0f);
    EXPECT_TRUE(std::signbit(negativ.im));
}

// Only the two tags exactly: not another case, a prefix, a longer word, a
// word of the same length, blanks around, or a tag with a NUL after it.
TEST(Komp, OtherFormTagsAreAnInternalError)
{
    for (const std::string& cimke : {std::string("XY"), std::string(""), std::string("x"), std::string("xyz"),
                                     std::string("yx"), std::string("rf"), std::string("rfi "),
                                     std::string(" xy"), std::string("RFI"), std::string("rfx"),
                                     std::string("xy\0", 3), std::string("rfi\0", 4)}) {
        EXPECT_EXIT(komp(1, 2, cimke), testing::ExitedWithCode(1), "^Wrong input\n$")
            << '"' << cimke << '"';
    }
}

struct muvelet {
    komp elso, masik;
    char jel;
    std::string sor1;
    std::string sor2;
};

void PrintTo(const muvelet& m, std::ostream* ki)
{
    *ki << m.sor1 << " from " << m.jel;
}

class Muvelet : public testing::TestWithParam<muvelet> {};

TEST_P(Muvelet, ResultInBothForms)
{
    const muvelet& m = GetParam();
    komp c;
    switch (m.jel) {
    case '+': c = m.elso + m.masik; break;
    case '-': c = m.elso - m.masik; break;
    case '*': c = m.elso * m.masik; break;
    default: c = m.elso / m.masik; break;
    }
    EXPECT_EQ(blokk(c), m.sor1 + "\n" + m.sor2 + "\n\n");
}

INSTANTIATE_TEST_SUITE_P(Table, Muvelet, testing::Values(
    muvelet{{1, 2, "xy"}, {3, 4, "xy"}, '+', "Algebrai: 4.00 + 6.00i", "Polar: 7.21 < 56.31 deg"},
    muvelet{{1, 2, "xy"}, {3, 4, "xy"}, '-', "Algebrai: -2.00 + -2.00i", "Polar: 2.83 < -135.00 deg"},
    muvelet{{1, 2, "xy"}, {3, 4, "xy"}, '*', "Algebrai: -5.00 + 10.00i", "Polar: 11.18 < 116.57 deg"},
    muvelet{{1, 2, "xy"}, {3, 4, "xy"}, '/', "Algebrai: 0.44 + 0.08i", "Polar: 0.45 < 10.30 deg"},
    muvelet{{1, 1, "xy"}, {1, 1, "xy"}, '*', "Algebrai: 0.00 + 2.00i", "Polar: 2.00 < 90.00 deg"},
    muvelet{{-1, 0, "xy"}, {1, 0, "xy"}, '*', "Algebrai: -1.00 + 0.00i", "Polar: 1.00 < 180.00 deg"},
    muvelet{{1, 170, "rfi"}, {1, 170, "rfi"}, '*', "Algebrai: 0.94 + -0.34i", "Polar: 1.00 < 340.00 deg"},
    muvelet{{1, 2, "xy"}, {2, 90, "rfi"}, '+', "Algebrai: 1.00 + 4.00i", "Polar: 4.12 < 75.96 deg"},
    muvelet{{1, 1, "xy"}, {0, 0, "xy"}, '/', "Algebrai: inf + infi", "Polar: inf < 45.00 deg"},
    muvelet{{0, 0, "xy"}, {0, 0, "xy"}, '/', "Algebrai: -nan + -nani", "Polar: -nan < 0.00 deg"},
    muvelet{{-1, 0, "rfi"}, {2, 30, "rfi"}, '*', "Algebrai: -1.73 + -1.00i", "Polar: -2.00 < 30.00 deg"},
    // The two numbers are rounded to float before the constructor sees them:
    // in double these would end in 17.00 and 09.00.
    muvelet{{16777216, 0, "xy"}, {1, 0, "xy"}, '+', "Algebrai: 16777216.00 + 0.00i",
            "Polar: 16777216.00 < 0.00 deg"},
    muvelet{{4097, 0, "rfi"}, {4097, 0, "rfi"}, '*', "Algebrai: 16785408.00 + 0.00i",
            "Polar: 16785408.00 < 0.00 deg"}));

// Refuses a write larger than the output buffer: one can only come from a
// buffer that was written past its end.
class merethatar final : public nyelo {
public:
    szovegnyelo cel;
    int ir(const char* honnan, std::size_t n) override
    {
        EXPECT_LE(n, kimenet::meret);
        return cel.ir(honnan, n);
    }
};

TEST(Komp, ResultBlocksAtTheirLongestFillTheOutputBufferWithoutOverrunningIt)
{
    komp leghosszabb;
    leghosszabb.re = leghosszabb.im = leghosszabb.r = leghosszabb.fi = -FLT_MAX;
    const std::string szam = "-340282346638528859811704183484516925440.00";
    const std::string blokk = "Algebrai: " + szam + " + " + szam + "i\nPolar: " + szam + " < " + szam + " deg\n\n";
    const std::size_t blokkok = kimenet::meret / blokk.size() + 2;  // past a full buffer
    // Text before the blocks shifts where the buffer fills up: every offset
    // within one block.
    for (std::size_t elotte = 0; elotte < blokk.size(); ++elotte) {
        merethatar cel;
        kimenet ki(cel);
        ki.ir(std::string(elotte, '.'));
        for (std::size_t i = 0; i < blokkok; ++i)
            leghosszabb.kiir(ki);
        ki.urit();
        std::string elvart(elotte, '.');
        for (std::size_t i = 0; i < blokkok; ++i)
            elvart += blokk;
        ASSERT_TRUE(cel.cel.szoveg == elvart) << elotte << " bytes before";
    }
}

TEST(Ketizedes, SpellsNonFiniteValuesTheSameEverywhere)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ket_tizedes(inf), "inf");
    EXPECT_EQ(ket_tizedes(-inf), "-inf");
    // Every NaN, whatever its sign bit, is spelled as x86 and the Windows
    // console spell the NaN that 0/0 gives.
    EXPECT_EQ(ket_tizedes(nan), "-nan");
    EXPECT_EQ(ket_tizedes(std::copysign(nan, -1.0f)), "-nan");
}

TEST(Ketizedes, SignsAndRoundingOfSmallValues)
{
    EXPECT_EQ(ket_tizedes(-0.0f), "-0.00");
    EXPECT_EQ(ket_tizedes(-0.004f), "-0.00");
    EXPECT_EQ(ket_tizedes(0.125f), "0.12");   // an exact tie goes to even, as printf does
    EXPECT_EQ(ket_tizedes(0.375f), "0.38");
    EXPECT_EQ(ket_tizedes(1.005f), "1.00");   // the float is just below 1.005
    EXPECT_EQ(ket_tizedes(16777217.0f), "16777216.00");
    EXPECT_EQ(ket_tizedes(std::numeric_limits<float>::max()),
              "340282346638528859811704183484516925440.00");
}

TEST(Ketizedes, AgreesWithPrintfAcrossTheFloatRange)
{
    std::mt19937 veletlen(12345);
    std::uniform_int_distribution<std::uint32_t> bitek;
    char elvart[64];
    for (int i = 0; i < 200000; ++i) {
        float ertek;
        const std::uint32_t b = bitek(veletlen);
        std::memcpy(&ertek, &b, sizeof ertek);
        if (!std::isfinite(ertek))
            continue;
        std::snprintf(elvart, sizeof elvart, "%.2f", static_cast<double>(ertek));
        ASSERT_EQ(ket_tizedes(ertek), elvart) << "bits " << b;
    }
    // Near the half-hundredths, where rounding decides the last digit.
    for (int k = -200000; k <= 200000; ++k) {
        const float kozep = static_cast<float>(k) * 0.005f;
        for (const float ertek : {std::nextafter(kozep, -1e9f), kozep, std::nextafter(kozep, 1e9f)}) {
            std::snprintf(elvart, sizeof elvart, "%.2f", static_cast<double>(ertek));
            ASSERT_EQ(ket_tizedes(ertek), elvart) << ertek;
        }
    }
}

}  // namespace

// The page draws the result, then the operands, from the fields as they are
// held: a negative zero keeps its sign.
TEST(Abraja, AConversionIsItsFourFields)
{
    const abra e = abraja(komp(-2, 0, "rfi"), '<');
    EXPECT_EQ(e.jel, '<');
    ASSERT_EQ(e.darab, 1U);
    EXPECT_EQ(kompat::bit_cast<std::uint32_t>(e.mezok[0]), 0xc0000000U);
    EXPECT_EQ(kompat::bit_cast<std::uint32_t>(e.mezok[1]), 0x80000000U);
    EXPECT_EQ(kompat::bit_cast<std::uint32_t>(e.mezok[2]), 0xc0000000U);
    EXPECT_EQ(kompat::bit_cast<std::uint32_t>(e.mezok[3]), 0U);
}

TEST(Abraja, AnOperationIsItsSignThenTheResultThenBothOperands)
{
    const komp a(0.5F, 1, "xy");
    const komp b(-2, 30, "rfi");
    const abra e = abraja('/', a, b, a / b);
    EXPECT_EQ(e.jel, '/');
    ASSERT_EQ(e.darab, 3U);
    const komp c = a / b;
    const std::array<float, 12> vart = {c.re, c.im, c.r, c.fi, 0.5F, 1, a.r, a.fi, b.re, b.im, -2, 30};
    for (std::size_t i = 0; i < vart.size(); ++i)
        EXPECT_EQ(kompat::bit_cast<std::uint32_t>(e.mezok[i]), kompat::bit_cast<std::uint32_t>(vart[i])) << i;
}
