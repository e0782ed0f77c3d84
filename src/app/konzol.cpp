// The console layer (konzol.h): the token reader with its policy for
// unreadable answers and end of input, flushing before every read, clears,
// and the reports of failed reads and writes.
#include "konzol.h"

#include "abra.h"
#include "feliratok.h"
#include "kompat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool ures(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool szamjegy(char c)
{
    return c >= '0' && c <= '9';
}

// Whether any of the eight bytes at p may be whitespace: every whitespace byte
// is below 0x21, and this finds every byte that is.
bool ures_lehet(const char* p)
{
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    constexpr std::uint64_t egyek = 0x0101010101010101U;
    return ((x - 0x21 * egyek) & ~x & 0x80 * egyek) != 0;
}

// The first whitespace byte in [p, v), or v. Eight bytes at a time, so that
// skipping a huge token costs little more than reading it.
const char* tokenvege(const char* p, const char* v)
{
    for (;;) {
        while (v - p >= 8 && !ures_lehet(p))
            p += 8;
        const char* blokk = v - p >= 8 ? p + 8 : v;
        for (; p != blokk; ++p) {
            if (ures(*p))
                return p;
        }
        if (p == v)
            return v;
    }
}

// Where the console's end-of-input byte stands in [p, v), or nullptr.
const char* vegjel(const char* p, const char* v)
{
#ifdef _WIN32
    return static_cast<const char*>(std::memchr(p, 0x1A, static_cast<std::size_t>(v - p)));  // Ctrl+Z
#else
    (void)p;
    (void)v;
    return nullptr;
#endif
}

}  // namespace

std::size_t szovegforras::olvas(char* hova, std::size_t n, int& hiba)
{
    hiba = 0;
    const std::size_t k = std::min({n, darab_, szoveg_.size() - hol_});
    szoveg_.copy(hova, k, hol_);
    hol_ += k;
    return k;
}

konzol::torles torlesmod()
{
    if (!rendszer::kepernyo())
        return konzol::torles::semmi;
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
    return konzol::torles::rendszer;
#else
    return konzol::torles::vt100;
#endif
}

konzol::konzol(forras& be, nyelo& ki, nyelo& hibak, torles mod, bool kozos_kepernyo)
    : be_(be), ki_(ki), hibak_(hibak), mod_(mod), kozos_kepernyo_(kozos_kepernyo),
      puffer_(kompat::make_unique_for_overwrite<char[]>(bemeret))
{
}

void konzol::torol()
{
    switch (mod_) {
    case torles::semmi:
        break;
    case torles::vt100:
        ki_.ir("\x1b[H\x1b[2J");
        break;
    case torles::rendszer:
        ki_.urit();  // what is already on the screen goes before the clear
        rendszer::kepernyot_torol();
        break;
    }
}

// Refills the buffer; false once input has ended or failed, or output is gone.
// Output is written first, since the read may wait: a prompt is then visible,
// while answers typed ahead cost no write each.
bool konzol::tolt()
{
    ki_.urit();
    if (vege_ || ki_.hiba() != 0)
        return false;
    int hiba = 0;
    const std::size_t n = be_.olvas(puffer_.get(), bemeret, hiba);
    p_ = puffer_.get();
    v_ = p_ + n;
    if (const char* jel = vegjel(p_, v_)) {
        v_ = jel;
        vege_ = true;
    }
    if (n == 0) {
        vege_ = true;
        olvasasi_hiba_ = hiba;
    }
    return p_ != v_;
}

// The next whitespace-delimited token, or nullopt if it is too long to be any
// answer. The byte that ends the token is taken with it.
std::optional<std::string_view> konzol::token()
{
    if (ki_.hiba() != 0)  // nobody reads the output any more: stop, whatever input is left
        throw bemenetvege{};
    for (;;) {
        p_ = std::find_if_not(p_, v_, ures);
        if (p_ != v_)
            break;
        if (!tolt())
            throw bemenetvege{};
    }
    const char* eleje = p_;
    p_ = tokenvege(p_, v_);
    std::size_t hossz = static_cast<std::size_t>(p_ - eleje);
    if (p_ != v_) {
        sorvegen_ = *p_++ == '\n';
        if (hossz > leghosszabb)
            return std::nullopt;
        return std::string_view(eleje, hossz);
    }
    // The token runs on past the buffer: keep what an answer can use, skip the rest.
    std::memcpy(token_, eleje, std::min(hossz, sizeof token_));
    sorvegen_ = true;  // unless a byte after it says otherwise
    while (tolt()) {
        eleje = p_;
        p_ = tokenvege(p_, v_);
        const auto resz = static_cast<std::size_t>(p_ - eleje);
        if (hossz < sizeof token_)
            std::memcpy(token_ + hossz, eleje, std::min(resz, sizeof token_ - hossz));
        hossz += resz;
        if (p_ != v_) {
            sorvegen_ = *p_++ == '\n';
            break;
        }
    }
    if (hossz > leghosszabb)
        return std::nullopt;
    return std::string_view(token_, hossz);
}

void konzol::sort_eldob()
{
    while (!sorvegen_) {
        if (p_ == v_ && !tolt())
            return;
        const auto* sorveg =
            static_cast<const char*>(std::memchr(p_, '\n', static_cast<std::size_t>(v_ - p_)));
        sorvegen_ = sorveg != nullptr;
        p_ = sorvegen_ ? sorveg + 1 : v_;
    }
}

int konzol::valasztas()
{
    const auto t = token();
    if (const auto ertek = t ? egeszkent(*t) : std::nullopt)
        return *ertek;
    sort_eldob();
    return -1;
}

float konzol::szam(std::string_view kerdes)
{
    for (;;) {
        ir(kerdes);
        const auto t = token();
        const szamertek szam = t ? szamkent(*t) : szamertek{0, szamhiba::nem_szam};
        if (szam.hiba == szamhiba::nincs)
            return szam.ertek;
        tipp(szam.hiba);
        sort_eldob();
    }
}

std::string konzol::szo()
{
    if (const auto t = token())
        return std::string(*t);
    sort_eldob();
    return {};
}

// One line on hibak about an unreadable number. The answer itself is never
// echoed: it may hold control bytes.
void konzol::tipp(szamhiba hiba)
{
    const std::string_view szoveg = hiba == szamhiba::tul_nagy ? felirat::tul_nagy : felirat::nem_szam;
    ki_.urit();  // after the prompt it is about, where both share a screen
    (void)hibak_.ir(szoveg.data(), szoveg.size());  // a hint that cannot be shown changes nothing
}

std::string hibajelentes(std::string_view mi, int hiba)
{
    std::string sor = "komplex: ";
    sor.append(mi).append(": ").append(rendszer::hibaszoveg(hiba)).append("\n");
    return sor;
}

// On a screen shared with the dialogue the report starts a line of its own
// ("Viszlat!" ends without a line break); a piped transcript is unchanged.
void konzol::jelent(std::string_view mi, int hiba)
{
    std::string sor(kozos_kepernyo_ && !ki_.sor_elejen() ? 1 : 0, '\n');
    sor += hibajelentes(mi, hiba);
    (void)hibak_.ir(sor.data(), sor.size());  // the exit status still tells
}

int konzol::befejez()
{
    ki_.urit();
    if (olvasasi_hiba_ != 0)
        jelent(felirat::bemenet, olvasasi_hiba_);
    if (ki_.hiba() != 0)
        jelent(felirat::kimenet, ki_.hiba());
    return olvasasi_hiba_ != 0 || ki_.hiba() != 0 ? 1 : 0;
}

std::optional<int> egeszkent(std::string_view token)
{
    // sign? digits. from_chars takes the minus itself but not a plus.
    const bool elojel = !token.empty() && (token.front() == '+' || token.front() == '-');
    if (token.size() == (elojel ? 1U : 0U) || !szamjegy(token[elojel ? 1 : 0]))
        return std::nullopt;
    if (token.front() == '+')
        token.remove_prefix(1);
    int ertek = 0;
    const auto [vege, hiba] = kompat::from_chars(token.data(), token.data() + token.size(), ertek);
    if (hiba != std::errc{} || vege != token.data() + token.size())
        return std::nullopt;
    return ertek;
}

szamertek szamkent(std::string_view token)
{
    constexpr szamertek nem_szam{0, szamhiba::nem_szam};
    // sign? (digits [. digits?] | . digits) ([eE] sign? digits)?, which is
    // from_chars' grammar once a plus is taken off and the words inf and nan
    // are kept out: after the sign there must be a digit or a point.
    const bool plusz = !token.empty() && token.front() == '+';
    const std::string_view szam = plusz ? token.substr(1) : token;
    const std::size_t elso = !plusz && !szam.empty() && szam.front() == '-' ? 1 : 0;
    if (token.size() > konzol::leghosszabb || szam.size() <= elso ||
        !(szamjegy(szam[elso]) || szam[elso] == '.'))
        return nem_szam;

    // One rounding to the nearest float. The program never sets a locale: the
    // point is '.'.
    float ertek = 0;
    const auto [vege, hiba] = kompat::from_chars(szam.data(), szam.data() + szam.size(), ertek);
    if (vege != szam.data() + szam.size() || (hiba != std::errc{} && hiba != std::errc::result_out_of_range))
        return nem_szam;
    if (hiba == std::errc{})
        return {ertek, szamhiba::nincs};
    // from_chars refuses values beyond the float range either way; strtof
    // reads one too small for a float as its nearest float (0 or a subnormal)
    // and one too large as infinity.
    char szoveg[konzol::leghosszabb + 1];
    token.copy(szoveg, token.size());
    szoveg[token.size()] = '\0';
    ertek = std::strtof(szoveg, nullptr);
    if (std::isinf(ertek))
        return {0, szamhiba::tul_nagy};
    return {ertek, szamhiba::nincs};
}

void konzol::rajzol(const abra& mit)
{
    rendszer::rajzol(mit.jel, mit.mezok.data(), 4 * mit.darab);
}
