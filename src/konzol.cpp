#include "konzol.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

bool ures(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool szamjegy(char c)
{
    return c >= '0' && c <= '9';
}

// The byte a console sends for end of input, where it sends one.
bool vegjel(int c)
{
#ifdef _WIN32
    return c == 0x1A;  // Ctrl+Z
#else
    (void)c;
    return false;
#endif
}

// Skips a run of decimal digits; returns how many there were.
std::size_t szamjegyek(std::string_view s, std::size_t& i)
{
    const std::size_t eleje = i;
    while (i < s.size() && szamjegy(s[i]))
        ++i;
    return i - eleje;
}

}  // namespace

konzol::torles torlesmod()
{
#ifdef _WIN32
    return konzol::torles::cls;
#else
    return isatty(STDOUT_FILENO) ? konzol::torles::vt100 : konzol::torles::semmi;
#endif
}

konzol::konzol(std::streambuf& be, std::ostream& ki, torles mod)
    : be_(be), ki_(ki), mod_(mod)
{
}

void konzol::torol()
{
    switch (mod_) {
    case torles::semmi:
        break;
    case torles::vt100:
        ki_ << "\x1b[H\x1b[2J";
        break;
    case torles::cls:
        ki_.flush();  // cls writes to the console directly: keep the order
        (void)std::system("cls");
        break;
    }
}

// The next byte of input, or EOF for good. Output is flushed only when the
// read may wait, so a prompt is visible then, while answers typed ahead cost no
// write each.
int konzol::karakter()
{
    if (!vege_ && be_.in_avail() <= 0)
        ki_.flush();
    if (!ki_)  // nobody reads the output any more: stop, whatever input is left
        vege_ = true;
    if (vege_)
        return std::char_traits<char>::eof();
    const int c = be_.sbumpc();
    if (c == std::char_traits<char>::eof() || vegjel(c)) {
        vege_ = true;
        return std::char_traits<char>::eof();
    }
    sorvegen_ = (c == '\n');
    return c;
}

// The next whitespace-delimited token, or nullopt if it is too long to be any
// answer. The byte that ends the token is taken with it.
std::optional<std::string_view> konzol::token()
{
    int c = karakter();
    while (ures(c))
        c = karakter();
    if (c == std::char_traits<char>::eof())
        throw bemenetvege{};
    std::size_t hossz = 0;
    while (c != std::char_traits<char>::eof() && !ures(c)) {
        if (hossz < sizeof token_)
            token_[hossz] = static_cast<char>(c);
        ++hossz;
        c = karakter();
    }
    if (hossz > leghosszabb)
        return std::nullopt;
    return std::string_view(token_, hossz);
}

void konzol::sort_eldob()
{
    while (!sorvegen_ && karakter() != std::char_traits<char>::eof()) {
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
        if (const auto ertek = t ? szamkent(*t) : std::nullopt)
            return *ertek;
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

std::optional<int> egeszkent(std::string_view token)
{
    // sign? digits. from_chars takes the minus itself but not a plus.
    const bool elojel = !token.empty() && (token.front() == '+' || token.front() == '-');
    if (token.size() == (elojel ? 1u : 0u) || !szamjegy(token[elojel ? 1 : 0]))
        return std::nullopt;
    if (token.front() == '+')
        token.remove_prefix(1);
    int ertek = 0;
    const auto [vege, hiba] = std::from_chars(token.data(), token.data() + token.size(), ertek);
    if (hiba != std::errc{} || vege != token.data() + token.size())
        return std::nullopt;
    return ertek;
}

std::optional<float> szamkent(std::string_view token)
{
    if (token.size() > konzol::leghosszabb)
        return std::nullopt;
    // sign? (digits [. digits?] | . digits) ([eE] sign? digits)?
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        ++i;
    std::size_t jegyek = szamjegyek(token, i);
    if (i < token.size() && token[i] == '.') {
        ++i;
        jegyek += szamjegyek(token, i);
    }
    if (jegyek == 0)
        return std::nullopt;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-'))
            ++i;
        if (szamjegyek(token, i) == 0)
            return std::nullopt;
    }
    if (i != token.size())
        return std::nullopt;

    // Both round once to the nearest float. from_chars is the fast path; it
    // takes no plus sign, and it refuses values beyond the float range either
    // way, so those go to strtof, which reads a value too small for a float as
    // its nearest float. The program never sets a locale: the point is '.'.
    const std::string_view szam = token.front() == '+' ? token.substr(1) : token;
    float ertek = 0;
    const auto [vege, hiba] = std::from_chars(szam.data(), szam.data() + szam.size(), ertek);
    if (hiba == std::errc{} && vege == szam.data() + szam.size())
        return ertek;
    char szoveg[konzol::leghosszabb + 1];
    token.copy(szoveg, token.size());
    szoveg[token.size()] = '\0';
    ertek = std::strtof(szoveg, nullptr);
    if (std::isinf(ertek))
        return std::nullopt;  // beyond the float range
    return ertek;
}
