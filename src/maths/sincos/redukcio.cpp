// The sine and cosine's reductions that are not inline (redukcio.h): the
// exact one by pi/2 from the bits of 2/pi, and the slow path's in multiword
// fixed point, with 2/pi's words.
#include "redukcio.h"

#include "horgok.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>

namespace {

// 2/pi: 2560 bits after the binary point, 32 a word, most significant first,
// from MPFR (mpfr_const_pi at 2700 bits, 2 divided by it, truncated). The
// fast path's window reaches word 38 for the largest double, whose reduction
// needs the bits from about its exponent onwards; the slow path's wider
// window needs the rest.
constexpr std::uint32_t ketper_pi[] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
    0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C,
    0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41,
    0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D,
    0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08,
    0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D, 0xA9E39161, 0x5EE61B08,
    0x6599855F, 0x14A06840, 0x8DFFD880, 0x4D732731, 0x06061556, 0xCA73A8C9,
    0x60E27BC0, 0x8C6B47C4, 0x19C367CD, 0xDCE8092A, 0x8359C476, 0x8B961CA6,
    0xDDAF44D1, 0x5719053E, 0xA5FF0705, 0x3F7E33E8, 0x32C2DE4F, 0x98327DBB,
    0xC33D26EF, 0x6B1E5EF8, 0x9F3A1F35, 0xCAF27F1D, 0x87F12190, 0x7C7C246A,
    0xFA6ED577, 0x2D30433B, 0x15C614B5, 0x9D19C3C2, 0xC4AD414D, 0x2C5D000C,
    0x467D862D, 0x71E39AC6, 0x9B006233, 0x7CD2B497, 0xA7B4D555, 0x37F63ED7,
    0x1810A3FC, 0x764D2A9D,
};
constexpr int ketper_pi_szavak = static_cast<int>(std::size(ketper_pi));

// pi/2 times 2^127, truncated: 128 bits, high word first (pontos.sollya
// produces them).
constexpr std::uint64_t pifel_hi = 0xC90FDAA22168C234U;
constexpr std::uint64_t pifel_lo = 0xC4C6628B80DC1CD1U;
[[maybe_unused]] constexpr double pifel_csonkitas = 0x1p-127;  // pi/2 less them, at most (redukcio_pontos.g)

// The window of 2/pi that the exact reduction multiplies by, in 32-bit words.
constexpr int ablak = 8;

using tobbszavas::bitek;

// x 2/pi for x = m 2^e (m < 2^53), in words the caller holds: ablakszavak
// (w words) takes 2/pi from the first word whose bits count (the words
// before it add only whole turns; beyond the table, 0), szorzat (w + 2
// words) the product. The quarter turns lie in the two bits above bit pont,
// the fraction below it; past half a quarter, the fraction is replaced by 1
// minus itself and the remainder is taken toward the next quarter.
struct ketper_pi_szeres {
    int pont;
    unsigned negyed;  // mod 4
    bool negativ;     // x = negyed pi/2 - (pi/2) fraction
};

ketper_pi_szeres ketper_pivel(std::uint64_t m, int e, std::span<std::uint32_t> ablakszavak,
                              std::span<std::uint32_t> szorzat)
{
    const int w = static_cast<int>(ablakszavak.size());
    const int elso = e >= 2 ? (e - 2) / 32 : 0;
    for (int i = 0; i < w; ++i) {
        ablakszavak[static_cast<std::size_t>(w - 1 - i)] =
            elso + i < ketper_pi_szavak ? ketper_pi[elso + i] : 0U;
    }
    const std::uint32_t m_szavak[2] = {static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32U)};
    tobbszavas::szorzat_ide(m_szavak, ablakszavak, szorzat);
    ketper_pi_szeres sz{32 * (elso + w) - e, 0, false};
    sz.negyed = static_cast<unsigned>(bitek(szorzat, sz.pont) & 3U);
    sz.negativ = tobbszavas::bit(szorzat, sz.pont - 1);
    if (sz.negativ) {
        ++sz.negyed;
        // 1 - fraction: the bits below the point complemented, plus one; the
        // carry stops below the point, since the fraction was not 0.
        const auto teljes = static_cast<std::size_t>(sz.pont / 32);
        for (std::size_t i = 0; i < teljes; ++i)
            szorzat[i] = ~szorzat[i];
        const auto maradek = static_cast<unsigned>(sz.pont % 32);
        if (maradek != 0)
            szorzat[teljes] ^= (1U << maradek) - 1U;
        std::size_t i = 0;
        while (++szorzat[i] == 0)
            ++i;
    }
    sz.negyed &= 3U;
    return sz;
}

struct redukalt {
    double hi;  // the reduced argument hi + lo, |hi + lo| <= pi/4
    double lo;
    unsigned negyed;  // how many quarter turns were taken off, mod 4
};

// x = negyed * pi/2 + (hi + lo) for a finite x > pi/4, in integers, so that
// no rounding of the platform's enters and huge arguments lose nothing:
// within 2^-104 of the remainder (redukcio_pontos.g proves it from the
// truncations below).
redukalt redukal(double x)
{
    int kitevo = 0;
    const double tort = std::frexp(x, &kitevo);
    const auto m = static_cast<std::uint64_t>(std::ldexp(tort, 53));
    const int e = kitevo - 53;  // x = m * 2^e, m below 2^53
    std::uint32_t ablakszavak[ablak];
    std::uint32_t p[ablak + 2];
    const ketper_pi_szeres sz = ketper_pivel(m, e, ablakszavak, p);
    std::uint64_t f2 = bitek(p, sz.pont - 64);
    std::uint64_t f1 = bitek(p, sz.pont - 128);
    std::uint64_t f0 = bitek(p, sz.pont - 192);
    // Normalised: the fraction is f2:f1:f0 * 2^-192, at least 2^-62 for any
    // double (the nearest, 6381956970095103 2^797, lies 2^-61.54 from a
    // multiple of pi/2: Cellahatar's search finds it), so 128 bits of it
    // keep some 66 significant ones.
    int eltolas = 0;
    if (f2 == 0) {
        f2 = f1;
        f1 = f0;
        f0 = 0;
        eltolas = 64;
    }
    const int nullak = std::countl_zero(f2);
    if (nullak > 0) {
        f2 = (f2 << nullak) | (f1 >> (64 - nullak));
        f1 = (f1 << nullak) | (f0 >> (64 - nullak));
    }
    eltolas += nullak;
    const std::uint32_t tortszavak[4] = {static_cast<std::uint32_t>(f1), static_cast<std::uint32_t>(f1 >> 32),
                                         static_cast<std::uint32_t>(f2), static_cast<std::uint32_t>(f2 >> 32)};
    const std::uint32_t piszavak[4] = {static_cast<std::uint32_t>(pifel_lo), static_cast<std::uint32_t>(pifel_lo >> 32),
                                       static_cast<std::uint32_t>(pifel_hi), static_cast<std::uint32_t>(pifel_hi >> 32)};
    std::uint32_t r[8];
    tobbszavas::szorzat_ide(tortszavak, piszavak, r);

    // r * 2^-(255 + eltolas) is the reduced argument; its top bit is 254 or 255.
    const int felso = (r[7] >> 31) != 0 ? 255 : 254;
    constexpr std::uint64_t maszk53 = (std::uint64_t{1} << 53) - 1;
    const std::uint64_t hi53 = bitek(r, felso - 52) & maszk53;
    const std::uint64_t lo53 = bitek(r, felso - 105) & maszk53;
    const double a = std::ldexp(static_cast<double>(hi53), felso - 52 - 255 - eltolas);
    const double b = std::ldexp(static_cast<double>(lo53), felso - 105 - 255 - eltolas);
    // Exact sum as hi + lo (|a| > |b|).
    const double hi = a + b;
    const double lo = b - (hi - a);
    return sz.negativ ? redukalt{-hi, -lo, sz.negyed} : redukalt{hi, lo, sz.negyed};
}

}  // namespace

void redukcio_pontos(double abs, ketszeres::dd& r, std::uint64_t& n)
{
    ketszeres::dd r0 = {abs, 0.0};
    unsigned negyed = 0;
    if (abs > pinegyed_le) {
        const redukalt red = redukal(abs);
        r0 = {red.hi, red.lo};
        negyed = red.negyed;
    }
    redukcio_256(r0, r, n);
    n += std::uint64_t{128} * negyed;
}

using tobbszavas::szam;

// x = m 2^e is reduced with f + 5 words of 2/pi from the word where its bits
// begin to count, so that the fraction of x 2/pi is exact to 2^-(32 f + 70),
// below 2^-(32 f + 8) of it: no double comes nearer than 2^-62 to a multiple
// of pi/2. r, the fraction times pi/2, is then off by pi/2's error times the
// fraction and the truncations; doubled for r^2 in the series
// (lassu_redukcio_hiba).
lassu_maradek lassu_redukcio(std::uint64_t m, int e, int f, const tobbszavas::szam& pi)
{
    const int w = f + 5;
    szam ablakszavak(static_cast<std::size_t>(w), 0);
    szam p(static_cast<std::size_t>(w) + 2, 0);
    const ketper_pi_szeres sz = ketper_pivel(m, e, ablakszavak, p);
    lassu_maradek eredmeny{{}, sz.negyed, sz.negativ, lassu_redukcio_hiba(f)};
    // The fraction's top 32 (f + 1) bits as fixed point of g = f + 1 words.
    const int g = f + 1;
    szam fr(static_cast<std::size_t>(g) + 1, 0);
    for (int i = 0; i < g; ++i)
        fr[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(bitek(p, sz.pont - 32 * g + 32 * i));
    szam pifel(pi.begin(), pi.end());
    pifel.insert(pifel.begin(), 0U);  // to g fractional words
    tobbszavas::oszt_kicsivel(pifel, 2);
    const szam r = tobbszavas::tort_szorzat(fr, pifel, g);
    eredmeny.r.assign(r.begin() + 1, r.end());  // back to f words
    return eredmeny;
}

std::uint64_t lassu_redukcio_hiba(int f)
{
    return lassu_negyzet * ((tobbszavas::pi_hiba(f) + 1) / 2 + lassu_csonkitasok);
}

const std::uint32_t* ketper_pi_tabla()
{
    return ketper_pi;
}
