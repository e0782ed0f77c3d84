// Unsigned multiword integers, 32 bits a word, least significant word first:
// the exact arithmetic under the exact reduction and the slow paths of the
// elementary functions. Rare and small, so plain and unhurried: vectors,
// schoolbook products, bit by bit long division; the product and the bit
// reader also on words the caller holds, for the exact reduction, which must
// not allocate.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tobbszavas {

using szam = std::vector<std::uint32_t>;

// a + b into a; a has room for the carry.
void hozzaad(szam& a, const szam& b);
// a - b into a; a >= b.
void kivon(szam& a, const szam& b);
// a * m into a; a has room for the carry.
void szoroz_kicsivel(szam& a, std::uint32_t m);
// a / d into a, truncated.
void oszt_kicsivel(szam& a, std::uint32_t d);
// The full product of a and b, a.size() + b.size() words.
szam szorzat(const szam& a, const szam& b);
// The same into p, of a.size() + b.size() words (inline, as the next one:
// the exact reduction's words are few and their number known where it calls).
inline void szorzat_ide(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, std::span<std::uint32_t> p)
{
    std::fill(p.begin(), p.end(), 0U);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t atvitel = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t t = std::uint64_t{a[i]} * b[j] + p[i + j] + atvitel;
            p[i + j] = static_cast<std::uint32_t>(t);
            atvitel = t >> 32U;
        }
        p[i + b.size()] = static_cast<std::uint32_t>(atvitel);
    }
}

// -1, 0 or 1 as a < b, a == b, a > b.
int hasonlit(const szam& a, const szam& b);
bool nulla(const szam& a);
// The position of the highest set bit, or -1 for zero.
int legfelso_bit(const szam& a);
bool bit(std::span<const std::uint32_t> a, int i);
// The 64 bits of a from bit honnan (>= 0) on; bits beyond a are 0.
inline std::uint64_t bitek(std::span<const std::uint32_t> a, int honnan)
{
    const auto w = static_cast<std::size_t>(honnan / 32);
    const auto b = static_cast<unsigned>(honnan % 32);
    const auto szo = [&](std::size_t i) { return i < a.size() ? std::uint64_t{a[i]} : 0U; };
    const std::uint64_t also = szo(w) | (szo(w + 1) << 32U);
    if (b == 0)
        return also;
    return (also >> b) | (szo(w + 2) << (64U - b));
}

// a * 2^k, k >= 0, in a number of its own size plus what it needs.
szam balra(const szam& a, int k);
// The number m (below 2^64).
szam ebbol(std::uint64_t m);

// Fixed point with f fractional words: f + 1 words, the value the integer
// over 2^(32 f). Every operation truncates, by less than one unit of the
// last word.
szam tort_hanyados(const szam& szamlalo, const szam& nevezo, int f);  // szamlalo / nevezo
szam tort_szorzat(const szam& a, const szam& b, int f);

// atan(p/q) for integers 0 < p <= q, in fixed point of f words, below
// arkusz_hiba(f) units of the last word off. Euler's series:
// atan t = sum a_n, a_0 = p q / (p^2 + q^2), a_n = a_(n-1) z 2n / (2n + 1),
// z = p^2 / (p^2 + q^2) <= 1/2. Its error, term by term (arkusz_hiba adds
// them up; Tobbszavas.SeriesBudgetHoldsTermByTerm derives each):
// - a_0 is truncated once: sor_kezdo_hiba;
// - each later a_n truncates z, the product and the quotient, a unit each,
//   so with a, z <= 1/2 its error e_n <= (e_(n-1)/2 + 3/2) 2n/(2n + 1) + 1
//   stays below sor_lepes_hiba;
// - every step truncates toward 0, so a computed a_n is at most the true
//   one, and 0 once that is below a unit: at most sor_tagjai(f) terms after
//   a_0;
// - the terms after the last, left out, sum to at most twice its error:
//   sor_elhagyott_hiba.
szam arkusz(const szam& p, const szam& q, int f);
constexpr std::uint64_t sor_kezdo_hiba = 1;
constexpr std::uint64_t sor_lepes_hiba = 6;
constexpr std::uint64_t sor_elhagyott_hiba = 12;
std::uint64_t sor_tagjai(int f);
std::uint64_t arkusz_hiba(int f);
// pi = machin_otod atan(1/5) - machin_239 atan(1/239), below pi_hiba(f)
// units off: the two series' errors times their factors, and
// pi_csonkitas_hiba where pi(f) keeps the first words of a longer
// computation.
constexpr std::uint32_t machin_otod = 16;
constexpr std::uint32_t machin_239 = 4;
constexpr std::uint64_t pi_csonkitas_hiba = 2;
szam pi(int f);
std::uint64_t pi_hiba(int f);
// pi/2 as pi halved truncates, by less than a unit: so pi/2 - v, and pi -
// (pi/2 - v) = pi/2 + v, are off by at most half of pi's error, the
// halving's pi_felezes_hiba and v's; pi - v by pi's and v's.
constexpr std::uint64_t pi_felezes_hiba = 2;

// Rounds v >= 0, fixed point of f words and at most hiba units of the last
// word off, to the nearest number of bitek significant bits whose unit is at
// least 2^legkisebb (a float's or a double's, subnormals included): m 2^kitevo.
// False where v's interval holds a midpoint, or too few bits lie below the
// unit to tell: then more words are needed.
bool bitekre_dontheto(const szam& v, int f, std::uint64_t hiba, int bitek, int legkisebb, std::uint64_t& m, int& kitevo);

}  // namespace tobbszavas
