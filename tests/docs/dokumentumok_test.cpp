// The documents against the program: every text of the program that a
// document quotes is quoted verbatim, the README's example sessions are what
// a terminal shows for their answers, and the manual pages' examples print
// what they say. A change of a text in src/app/feliratok.h fails here, naming
// each document that quotes it.
#include "dialogus.h"
#include "feliratok.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string beolvas(const std::string& nev)
{
    std::ifstream f(std::string(KOMPLEX_FORRAS) + "/" + nev, std::ios::binary);
    EXPECT_TRUE(f) << nev;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void csere(std::string& s, const std::string& mit, const std::string& mire)
{
    for (std::size_t i = 0; (i = s.find(mit, i)) != std::string::npos; i += mire.size())
        s.replace(i, mit.size(), mire);
}

// A manual page's text as it reads: the escapes that the quoted texts use
// spelled out, font changes dropped.
std::string roff_nelkul(std::string s)
{
    csere(s, "\\&", "");
    csere(s, "\\-", "-");
    csere(s, "\\e", "\\");
    csere(s, "\\fB", "");
    csere(s, "\\fR", "");
    csere(s, "\\%", "");
    return s;
}

std::vector<std::string> sorok(std::string_view szoveg)
{
    std::vector<std::string> s;
    std::istringstream be{std::string(szoveg)};
    for (std::string sor; std::getline(be, sor);) {
        const auto eleje = sor.find_first_not_of(" \t");
        const auto vege = sor.find_last_not_of(" \t\n");
        if (eleje != std::string::npos)
            s.push_back(sor.substr(eleje, vege - eleje + 1));
    }
    return s;
}

struct dokumentum {
    const char* nev;
    bool roff;
    std::vector<std::string_view> idezi;  // the program's texts it quotes, line by line
};

void PrintTo(const dokumentum& d, std::ostream* ki)
{
    *ki << d.nev;
}

const std::vector<std::string_view> mind = {
    felirat::fomenu, felirat::viszlat, felirat::irany, felirat::valos, felirat::kepzetes,
    felirat::sugar, felirat::szog, felirat::muveleti_menu, felirat::forma, felirat::egyik,
    felirat::masik, felirat::eredmeny, felirat::nem_szam, felirat::tul_nagy,
    "komplex: standard input:", "komplex: standard output:", felirat::hibas_forma};
// The README keeps to what a user meets: not the internal error.
const std::vector<std::string_view> felhasznaloi = [] {
    std::vector<std::string_view> v = mind;
    std::erase(v, felirat::hibas_forma);
    return v;
}();
const std::vector<std::string_view> menuk = {felirat::fomenu, felirat::irany, felirat::forma,
                                             felirat::eredmeny};

class Dokumentumok : public testing::TestWithParam<dokumentum> {};

TEST_P(Dokumentumok, QuoteTheProgramsTextsVerbatim)
{
    std::string szoveg = beolvas(GetParam().nev);
    if (GetParam().roff)
        szoveg = roff_nelkul(szoveg);
    for (const std::string_view idezet : GetParam().idezi) {
        for (const std::string& sor : sorok(idezet))
            EXPECT_NE(szoveg.find(sor), std::string::npos) << GetParam().nev << " does not quote: " << sor;
    }
}

INSTANTIATE_TEST_SUITE_P(Idezetek, Dokumentumok, testing::Values(
    dokumentum{"README.md", false, felhasznaloi},
    dokumentum{"docs/komplex.1", true, mind},
    dokumentum{"docs/komplex.hu.1", true, mind},
    dokumentum{"docs/readme.txt", false, menuk},
    dokumentum{"docs/olvassel.txt", false, menuk}),
    [](const testing::TestParamInfo<dokumentum>& info) {
        std::string n;
        for (const char c : std::string_view(info.param.nev))
            n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

// A terminal in memory: what the program writes and what the user types
// show on it; a clear empties it. It keeps what it showed each time the
// program waited for an answer, cleared the screen or ended.
class terminal final : public forras, public nyelo {
public:
    explicit terminal(std::vector<std::string> valaszok) : valaszok_(std::move(valaszok)) {}
    std::vector<std::string> pillanatok;
    std::string most;

    int ir(const char* honnan, std::size_t n) override
    {
        static constexpr std::string_view torles = "\x1b[H\x1b[2J";
        most.append(honnan, n);
        for (std::size_t i; (i = most.find(torles)) != std::string::npos;) {
            pillanatok.push_back(most.substr(0, i));
            most.erase(0, i + torles.size());
        }
        return 0;
    }
    std::size_t olvas(char* hova, std::size_t n, int& hiba) override
    {
        hiba = 0;
        pillanatok.push_back(most);
        if (kovetkezo_ == valaszok_.size())
            return 0;
        const std::string sor = valaszok_[kovetkezo_++] + "\n";
        most += sor;  // the terminal echoes what is typed
        const std::size_t k = std::min(n, sor.size());
        sor.copy(hova, k);
        return k;
    }

private:
    std::vector<std::string> valaszok_;
    std::size_t kovetkezo_ = 0;
};

struct peldaules {
    std::vector<std::string> valaszok;
    std::string kepernyo;
    std::size_t sor;  // where it stands in the README
};

// Each ```text block after a comment <!-- valaszok: ... --> (the answers of
// the whole session, each typed on a line of its own).
std::vector<peldaules> readme_ulesei()
{
    const std::string readme = beolvas("README.md");
    std::vector<peldaules> ulesek;
    const std::string jel = "<!-- valaszok:";
    for (std::size_t i = 0; (i = readme.find(jel, i)) != std::string::npos; ++i) {
        const std::size_t vege = readme.find("-->", i);
        std::istringstream szavak(readme.substr(i + jel.size(), vege - i - jel.size()));
        peldaules u;
        for (std::string szo; szavak >> szo;)
            u.valaszok.push_back(szo);
        const std::size_t blokk = readme.find("```text\n", vege);
        const std::size_t blokk_vege = readme.find("```\n", blokk + 8);
        u.kepernyo = readme.substr(blokk + 8, blokk_vege - blokk - 8);
        u.sor = static_cast<std::size_t>(std::count(readme.begin(), readme.begin() + static_cast<long>(i), '\n')) + 1;
        ulesek.push_back(u);
    }
    return ulesek;
}

TEST(Readme, ExampleSessionsAreWhatATerminalShows)
{
    const std::vector<peldaules> ulesek = readme_ulesei();
    ASSERT_FALSE(ulesek.empty());
    for (const peldaules& u : ulesek) {
        terminal t(u.valaszok);
        konzol k(t, t, t, konzol::torles::vt100);
        menu(k);
        EXPECT_EQ(k.befejez(), 0);
        t.pillanatok.push_back(t.most);
        EXPECT_NE(std::find(t.pillanatok.begin(), t.pillanatok.end(), u.kepernyo), t.pillanatok.end())
            << "README.md line " << u.sor << ": no screen of the session is\n" << u.kepernyo;
    }
}

// The README's table of exit statuses, checked as its sessions are: each
// row with a status is a situation this test makes with the built program in
// sh, and the status there must be the table's (141 where a shell reports
// SIGPIPE). A row that no situation here makes, or a situation whose row is
// gone, fails.
struct kilepesi_eset {
    const char* sor_eleje;  // the row's first cell begins so
    const char* parancs;    // sh: prints the status, or "differ" where the cases disagree; $K the program
};

const kilepesi_eset kilepesi_esetek[] = {
    {"choice 0, or end of input",
     "printf '0\\n' | \"$K\" >/dev/null; a=$?; \"$K\" </dev/null >/dev/null; [ $a = $? ] && echo $a || echo differ"},
    {"`--help` or `--version`",
     "\"$K\" --help >/dev/null; a=$?; \"$K\" --version >/dev/null; [ $a = $? ] && echo $a || echo differ"},
    {"any other argument", "\"$K\" --no-such-option </dev/null 2>/dev/null; echo $?"},
    {"any other read error",
     "\"$K\" <&- >/dev/null 2>&1; a=$?; \"$K\" </ >/dev/null 2>&1; [ $a = $? ] && echo $a || echo differ"},
    {"any other write error", "\"$K\" </dev/null >/dev/full 2>/dev/null; echo $?"},
    {"standard output is a pipe with no reader",
     "d=$(mktemp -d); i=0; while [ $i -lt 3000 ]; do echo '1 1 3 4'; i=$((i + 1)); done >\"$d/be\"; "
     "(\"$K\" <\"$d/be\"; echo $? >\"$d/allapot\") | head -c 1 >/dev/null; cat \"$d/allapot\"; rm -r \"$d\""},
};

TEST(Readme, ExitStatusTableIsWhatTheProgramDoes)
{
    const std::string readme = beolvas("README.md");
    const std::size_t fej = readme.find("| what happens | what the program does | status |");
    ASSERT_NE(fej, std::string::npos) << "README.md has no table of exit statuses";
    const char* komplex = std::getenv("KOMPLEX_PROGRAM");
    ASSERT_NE(komplex, nullptr) << "KOMPLEX_PROGRAM is not set";
    std::istringstream tabla(readme.substr(fej));
    std::string sor;
    std::getline(tabla, sor);  // the heading
    std::getline(tabla, sor);  // its rule
    std::vector<std::string> lefedett;
    while (std::getline(tabla, sor) && sor.starts_with("| ")) {
        const std::string elso = sor.substr(2, sor.find(" |") - 2);
        const std::string allapot = sor.substr(sor.rfind("| ", sor.size() - 3) + 2, sor.size() - sor.rfind("| ", sor.size() - 3) - 4);
        if (allapot == "-")
            continue;  // no status of its own: the e2e tests make those
        const kilepesi_eset* eset = nullptr;
        for (const kilepesi_eset& e : kilepesi_esetek) {
            if (elso.starts_with(e.sor_eleje))
                eset = &e;
        }
        if (eset == nullptr) {
            ADD_FAILURE() << "README.md's exit status row \"" << elso << "\" is checked by no situation here";
            continue;
        }
        lefedett.emplace_back(eset->sor_eleje);
        const std::string parancs = "K='" + std::string(komplex) + "'; " + eset->parancs;
        FILE* cso = popen(parancs.c_str(), "r");
        ASSERT_NE(cso, nullptr);
        std::string kapott;
        char puffer[256];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, cso)) > 0;)
            kapott.append(puffer, n);
        pclose(cso);
        if (kapott.ends_with('\n'))
            kapott.pop_back();
        EXPECT_EQ(kapott, allapot.substr(0, allapot.find(' '))) << elso;
    }
    for (const kilepesi_eset& e : kilepesi_esetek) {
        EXPECT_NE(std::find(lefedett.begin(), lefedett.end(), e.sor_eleje), lefedett.end())
            << "README.md's table has no row \"" << e.sor_eleje << "...\" with a status";
    }
}

// The examples of a manual page: in each .nf block of its examples section a
// line "$ command" and what the command prints, run in sh with the built
// komplex first on PATH.
class Kezikonyv : public testing::TestWithParam<const char*> {};

TEST_P(Kezikonyv, ExamplesPrintWhatTheySay)
{
    const std::string oldal = beolvas(GetParam());
    std::size_t szakasz = oldal.find("\n.SH EXAMPLES");
    if (szakasz == std::string::npos)
        szakasz = oldal.find("\n.SH PÉLDÁK");
    ASSERT_NE(szakasz, std::string::npos) << GetParam() << " has no examples";
    const std::size_t szakasz_vege = oldal.find("\n.SH ", szakasz + 1);
    const char* komplex = std::getenv("KOMPLEX_PROGRAM");
    ASSERT_NE(komplex, nullptr) << "KOMPLEX_PROGRAM is not set";
    const std::string program = komplex;
    const std::string utvonal = "PATH='" + program.substr(0, program.rfind('/')) + "':\"$PATH\"; ";
    int peldak = 0;
    for (std::size_t i = szakasz; (i = oldal.find("\n.nf\n", i)) < szakasz_vege; ++i) {
        const std::size_t vege = oldal.find("\n.fi\n", i);
        std::vector<std::string> blokk;
        std::istringstream be(roff_nelkul(oldal.substr(i + 5, vege - i - 5)));
        for (std::string sor; std::getline(be, sor);)
            blokk.push_back(sor);
        ASSERT_FALSE(blokk.empty());
        ASSERT_TRUE(blokk[0].starts_with("$ ")) << GetParam() << ": " << blokk[0];
        std::string vart;
        for (std::size_t j = 1; j < blokk.size(); ++j)
            vart += blokk[j] + (j + 1 < blokk.size() ? "\n" : "");
        FILE* cso = popen((utvonal + blokk[0].substr(2)).c_str(), "r");
        ASSERT_NE(cso, nullptr);
        std::string kapott;
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, cso)) > 0;)
            kapott.append(puffer, n);
        EXPECT_EQ(pclose(cso), 0) << blokk[0];
        // A page cannot show whether the output's last line ends in a line
        // break ("Viszlat!" does not; a grep's output does).
        if (kapott.ends_with('\n'))
            kapott.pop_back();
        EXPECT_EQ(kapott, vart) << GetParam() << ": " << blokk[0];
        ++peldak;
    }
    EXPECT_GT(peldak, 0);
}

INSTANTIATE_TEST_SUITE_P(Peldak, Kezikonyv, testing::Values("docs/komplex.1", "docs/komplex.hu.1"),
    [](const testing::TestParamInfo<const char*>& info) {
        return std::string(info.param).find(".hu.") != std::string::npos ? "Hungarian" : "English";
    });

}  // namespace
