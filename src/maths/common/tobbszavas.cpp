// Multiword integer arithmetic (tobbszavas.h): sums, products, quotients by
// small numbers, pi and the arctangent in fixed point, and the rounding of a
// fixed-point value with its error to a float or a double.
#include "tobbszavas.h"

#include <algorithm>
#include <bit>

namespace tobbszavas {

// Words run from the least significant up. The sum keeps a's length: a carry out of a's top word
// is dropped, and words of b beyond a are ignored, so a must already be long enough for the
// result.
void hozzaad(szam& a, const szam& b)
{
    std::uint64_t atvitel = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        atvitel += std::uint64_t{a[i]} + (i < b.size() ? b[i] : 0U);
        a[i] = static_cast<std::uint32_t>(atvitel);
        atvitel >>= 32U;
    }
}

void kivon(szam& a, const szam& b)
{
    std::uint64_t kolcson = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Summed in 64 bits, since a word of 0xFFFFFFFF plus a borrow is 2^32.
        const std::uint64_t levonando = (i < b.size() ? b[i] : 0U) + kolcson;
        kolcson = a[i] < levonando ? 1 : 0;
        a[i] = static_cast<std::uint32_t>((std::uint64_t{a[i]} | (kolcson << 32U)) - levonando);
    }
}

void szoroz_kicsivel(szam& a, std::uint32_t m)
{
    std::uint64_t atvitel = 0;
    for (std::uint32_t& w : a) {
        atvitel += std::uint64_t{w} * m;
        w = static_cast<std::uint32_t>(atvitel);
        atvitel >>= 32U;
    }
}

// From the top word down: the remainder stays below d, so each partial quotient fits one word. The
// last remainder is dropped, truncating the result; d must not be zero.
void oszt_kicsivel(szam& a, std::uint32_t d)
{
    std::uint64_t maradek = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const std::uint64_t x = (maradek << 32U) | a[i];
        a[i] = static_cast<std::uint32_t>(x / d);
        maradek = x % d;
    }
}

szam szorzat(const szam& a, const szam& b)
{
    szam p(a.size() + b.size(), 0);
    szorzat_ide(a, b, p);
    return p;
}

// Missing high words count as zero, so numbers of different lengths compare by value.
int hasonlit(const szam& a, const szam& b)
{
    for (std::size_t i = std::max(a.size(), b.size()); i-- > 0;) {
        const std::uint32_t x = i < a.size() ? a[i] : 0U;
        const std::uint32_t y = i < b.size() ? b[i] : 0U;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool nulla(const szam& a)
{
    return std::all_of(a.begin(), a.end(), [](std::uint32_t w) { return w == 0; });
}

int legfelso_bit(const szam& a)
{
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != 0) {
            int b = 31;
            while (((a[i] >> static_cast<unsigned>(b)) & 1U) == 0)
                --b;
            return static_cast<int>(i) * 32 + b;
        }
    }
    return -1;
}

bool bit(std::span<const std::uint32_t> a, int i)
{
    const auto w = static_cast<std::size_t>(i / 32);
    return w < a.size() && ((a[w] >> static_cast<unsigned>(i % 32)) & 1U) != 0;
}

szam balra(const szam& a, int k)
{
    const auto szavak = static_cast<std::size_t>(k / 32);
    const auto bitek = static_cast<unsigned>(k % 32);
    szam b(a.size() + szavak + 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t x = std::uint64_t{a[i]} << bitek;
        b[i + szavak] |= static_cast<std::uint32_t>(x);
        b[i + szavak + 1] |= static_cast<std::uint32_t>(x >> 32U);
    }
    return b;
}

szam ebbol(std::uint64_t m)
{
    return {static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32U)};
}

// Bit by bit: the remainder stays below the divisor, so it needs one word
// more than the divisor.
szam tort_hanyados(const szam& szamlalo, const szam& nevezo, int f)
{
    const int tortbitek = 32 * f;
    szam q(static_cast<std::size_t>(f) + 1, 0);
    szam r(nevezo.size() + 1, 0);
    for (int i = legfelso_bit(szamlalo) + tortbitek; i >= 0; --i) {
        // r = 2 r + the next bit of szamlalo * 2^tortbitek
        std::uint32_t be = i >= tortbitek && bit(szamlalo, i - tortbitek) ? 1U : 0U;
        for (std::uint32_t& w : r) {
            const std::uint32_t ki = w >> 31U;
            w = (w << 1U) | be;
            be = ki;
        }
        // r was below nevezo before the doubling, so a single subtraction brings it below again.
        if (hasonlit(r, nevezo) >= 0) {
            kivon(r, nevezo);
            // Quotient bits above the integer word are lost: the quotient must stay below 2^32.
            if (static_cast<std::size_t>(i / 32) < q.size())
                q[static_cast<std::size_t>(i / 32)] |= 1U << static_cast<unsigned>(i % 32);
        }
    }
    return q;
}

// The full product has 2 f fraction words; dropping the lowest f truncates it back to the common
// format.
szam tort_szorzat(const szam& a, const szam& b, int f)
{
    const szam p = szorzat(a, b);
    const auto eleje = static_cast<std::size_t>(f);
    return szam(p.begin() + static_cast<std::ptrdiff_t>(eleje),
                p.begin() + static_cast<std::ptrdiff_t>(eleje + static_cast<std::size_t>(f) + 1));
}

// Euler's series for arctan(p/q): the first term is p q / (p^2 + q^2), and each next one is the
// last times z 2n / (2n + 1), with z = p^2 / (p^2 + q^2). For p = q = 1 that is 1/2 + 1/6 + 1/15 +
// ... The loop ends when truncation has brought a term to zero.
szam arkusz(const szam& p, const szam& q, int f)
{
    const szam p2 = szorzat(p, p);
    szam nevezo = szorzat(q, q);
    // One spare word, because hozzaad would drop the carry.
    nevezo.resize(std::max(nevezo.size(), p2.size()) + 1, 0);
    hozzaad(nevezo, p2);
    const szam z = tort_hanyados(p2, nevezo, f);
    szam a = tort_hanyados(szorzat(p, q), nevezo, f);
    szam osszeg = a;
    for (std::uint32_t n = 1; !nulla(a); ++n) {
        a = tort_szorzat(a, z, f);
        // Multiplied before dividing: the other order would magnify the division's truncation by
        // 2n.
        szoroz_kicsivel(a, 2 * n);
        oszt_kicsivel(a, 2 * n + 1);
        hozzaad(osszeg, a);
    }
    return osszeg;
}

// Bounds the terms for p <= q: then z is at most 1/2, each term is less than half the last, and 32
// f fraction bits run out in about as many steps.
std::uint64_t sor_tagjai(int f)
{
    return 32U * static_cast<std::uint64_t>(f) + 2U;
}

std::uint64_t arkusz_hiba(int f)
{
    return sor_lepes_hiba * sor_tagjai(f) + sor_kezdo_hiba + sor_elhagyott_hiba;
}

namespace {

// Machin's formula, pi = 16 arctan(1/5) - 4 arctan(1/239).
szam machin(int f)
{
    szam p = arkusz(ebbol(1), ebbol(5), f);
    szoroz_kicsivel(p, machin_otod);
    szam b = arkusz(ebbol(1), ebbol(239), f);
    szoroz_kicsivel(b, machin_239);
    kivon(p, b);
    return p;
}

// Words of pi computed once, when first asked for: the series cost more than
// all the rest of a slow path.
constexpr int tarolt_szavak = 32;

}  // namespace

// Up to 32 words, pi's first computation at 32 words, truncated: off by
// below 1 + pi_hiba(32) 2^-32 units, within pi_hiba(f).
szam pi(int f)
{
    if (f > tarolt_szavak)
        return machin(f);
    static const szam tarolt = machin(tarolt_szavak);
    // The top f + 1 words: the integer word and the f highest fraction words.
    return szam(tarolt.end() - f - 1, tarolt.end());
}

// The two arctangents' errors are added although their values are subtracted, as they may point
// opposite ways.
std::uint64_t pi_hiba(int f)
{
    return (machin_otod + machin_239) * arkusz_hiba(f) + pi_csonkitas_hiba;
}

// Rounds v, known to within hiba units of its last place, to the nearest m 2^kitevo. False means
// that the error leaves the rounding open; m and kitevo are then untouched, and the caller needs a
// larger f or another way.
bool bitekre_dontheto(const szam& v, int f, std::uint64_t hiba, int bitek, int legkisebb, std::uint64_t& m, int& kitevo)
{
    const int tortbitek = 32 * f;
    const int felso = legfelso_bit(v);
    // The unit's bit: bitek below the top, or the smallest unit there is.
    const int egyseg = std::max(felso - (bitek - 1), tortbitek + legkisebb);
    // Keeps hiba below an eighth of the unit, so that fel - h below cannot go negative.
    if (egyseg < static_cast<int>(std::bit_width(hiba)) + 3)
        return false;
    // The bits below the unit against half of it, with the error's margin.
    szam maradek = v;
    for (std::size_t i = 0; i < maradek.size(); ++i) {
        const int alja = static_cast<int>(i) * 32;
        if (alja >= egyseg)
            maradek[i] = 0;
        else if (alja + 32 > egyseg)
            maradek[i] &= (1U << static_cast<unsigned>(egyseg - alja)) - 1U;
    }
    szam fel(v.size(), 0);
    fel[static_cast<std::size_t>((egyseg - 1) / 32)] = 1U << static_cast<unsigned>((egyseg - 1) % 32);
    const szam h = ebbol(hiba);
    szam fel_plusz = fel;
    hozzaad(fel_plusz, h);
    szam fel_minusz = fel;
    kivon(fel_minusz, h);
    // Above half plus the error rounds up, below half minus the error rounds down. Anything
    // between, an exact tie included, stays undecided.
    const bool felfele = hasonlit(maradek, fel_plusz) > 0;
    if (!felfele && hasonlit(maradek, fel_minusz) >= 0)
        return false;
    m = 0;
    // If v lies wholly below the smallest unit, the loop takes no bits and m ends as 0 or 1.
    for (int i = felso; i >= egyseg; --i)
        m = (m << 1U) | (bit(v, i) ? 1U : 0U);
    // May carry to 2^bitek, one bit longer than asked; m 2^kitevo is still the right value.
    if (felfele)
        ++m;
    kitevo = egyseg - tortbitek;
    return true;
}

}  // namespace tobbszavas
