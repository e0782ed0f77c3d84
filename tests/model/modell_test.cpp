// The value type against the model, bit for bit: komp in this process, and
// the bit printer KOMPLEX_PROGRAM (built for a platform, started through
// KOMPLEX_INDITO, an emulator or Wine) on the same cases.
#include "modell.h"
#include "folyamat.h"
#include "komp.h"

#include <cstdio>
#include <sstream>

namespace {

TEST(Modell, ValueTypeMatchesTheModel)
{
    const std::vector<eset>& e = mind_esetek();
    std::vector<mezok> kapott;
    kapott.reserve(e.size());
    for (const eset& c : e) {
        const komp k(c.a, c.b, c.xy ? "xy" : "rfi");
        kapott.push_back({k.re, k.im, k.r, k.fi});
    }
    ellenoriz(e, kapott);
}

TEST(Modell, ProgramMatchesTheModel)
{
    if (!std::getenv("KOMPLEX_PROGRAM"))
        GTEST_SKIP() << "KOMPLEX_PROGRAM names no bit printer";
    const std::vector<eset>& e = mind_esetek();
    std::string bemenet;
    char sor[64];
    for (const eset& c : e) {
        std::snprintf(sor, sizeof sor, "%s %08x %08x\n", c.xy ? "xy" : "rfi", bitmintak(c.a), bitmintak(c.b));
        bemenet += sor;
    }
    const futas f = futtat(bemenet);
    ASSERT_EQ(f.allapot, 0) << f.hibak;
    std::vector<mezok> kapott;
    std::istringstream ki(f.kimenet);
    for (std::string s; std::getline(ki, s);) {
        unsigned re = 0, im = 0, r = 0, fi = 0;
        ASSERT_EQ(std::sscanf(s.c_str(), "%x %x %x %x", &re, &im, &r, &fi), 4) << s;
        kapott.push_back({lebegopontos(re), lebegopontos(im), lebegopontos(r), lebegopontos(fi)});
    }
    ellenoriz(e, kapott);
}

}  // namespace
