#include "pontos.h"

#include <bit>
#include <cmath>
#include <cstdint>

#if (defined(__i386__) || defined(_M_IX86)) && !defined(__SSE2_MATH__)
#define KOMPLEX_X87 1
#ifdef _WIN32
#include <float.h>
#else
#include <fpu_control.h>
#endif
#endif

namespace {

// 2/pi: 1280 bits after the binary point, 32 a word, most significant first.
// Enough for the largest double, whose reduction needs the bits from about
// its exponent onwards.
constexpr std::uint32_t ketper_pi[] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
    0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C,
    0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41,
    0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D,
    0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08,
    0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D,
};

// pi/2 times 2^127, truncated: 128 bits, high word first.
constexpr std::uint64_t pifel_hi = 0xC90FDAA22168C234U;
constexpr std::uint64_t pifel_lo = 0xC4C6628B80DC1CD1U;

// The window of 2/pi that a reduction multiplies by, in 32-bit words.
constexpr int ablak = 8;

// Word i of a little-endian number of n words; 0 beyond it.
std::uint64_t szo(const std::uint32_t* szavak, int n, int i)
{
    return i >= 0 && i < n ? szavak[i] : 0;
}

// The 64 bits from bit honnan (not negative) of a little-endian number of n
// words; bits beyond it are 0.
std::uint64_t bitek(const std::uint32_t* szavak, int n, int honnan)
{
    const int w = honnan / 32;
    const int b = honnan % 32;
    const std::uint64_t also = szo(szavak, n, w) | (szo(szavak, n, w + 1) << 32);
    if (b == 0)
        return also;
    return (also >> b) | (szo(szavak, n, w + 2) << (64 - b));
}

// Schoolbook product of two little-endian numbers into szorzat (na + nb words).
void szoroz(const std::uint32_t* a, int na, const std::uint32_t* b, int nb, std::uint32_t* szorzat)
{
    for (int i = 0; i < na + nb; ++i)
        szorzat[i] = 0;
    for (int i = 0; i < na; ++i) {
        std::uint64_t atvitel = 0;
        for (int j = 0; j < nb; ++j) {
            const std::uint64_t t = std::uint64_t{a[i]} * b[j] + szorzat[i + j] + atvitel;
            szorzat[i + j] = static_cast<std::uint32_t>(t);
            atvitel = t >> 32;
        }
        szorzat[i + nb] = static_cast<std::uint32_t>(atvitel);
    }
}

struct redukalt {
    double hi;  // the reduced argument hi + lo, |hi + lo| <= pi/4
    double lo;
    unsigned negyed;  // how many quarter turns were taken off, mod 4
};

// x = negyed * pi/2 + (hi + lo) for a finite x > pi/4, in integers, so that
// no rounding of the platform's enters and huge arguments lose nothing.
redukalt redukal(double x)
{
    int kitevo = 0;
    const double tort = std::frexp(x, &kitevo);
    const auto m = static_cast<std::uint64_t>(std::ldexp(tort, 53));
    const int e = kitevo - 53;  // x = m * 2^e, m below 2^53
    // Bits of 2/pi that would only add multiples of 4 quarter turns are skipped.
    const int elso = e >= 2 ? (e - 2) / 32 : 0;
    std::uint32_t ablakszavak[ablak];
    for (int i = 0; i < ablak; ++i)
        ablakszavak[ablak - 1 - i] = ketper_pi[elso + i];
    const std::uint32_t m_szavak[2] = {static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32)};
    std::uint32_t p[ablak + 2];
    szoroz(m_szavak, 2, ablakszavak, ablak, p);

    // x * 2/pi = p * 2^-tortbitek: the quarter turns above, the fraction below.
    const int tortbitek = 32 * (elso + ablak) - e;
    unsigned negyed = static_cast<unsigned>(bitek(p, ablak + 2, tortbitek) & 3U);
    std::uint64_t f2 = bitek(p, ablak + 2, tortbitek - 64);
    std::uint64_t f1 = bitek(p, ablak + 2, tortbitek - 128);
    std::uint64_t f0 = bitek(p, ablak + 2, tortbitek - 192);
    const bool negativ = (f2 >> 63) != 0;  // past half a quarter: toward the next one
    if (negativ) {
        ++negyed;
        f0 = ~f0 + 1;
        f1 = ~f1 + (f0 == 0 ? 1 : 0);
        f2 = ~f2 + (f0 == 0 && f1 == 0 ? 1 : 0);
    }
    // Normalised: the fraction is f2:f1:f0 * 2^-192, at least about 2^-62 for
    // any double, so 128 bits of it keep some 66 significant ones.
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
    szoroz(tortszavak, 4, piszavak, 4, r);

    // r * 2^-(255 + eltolas) is the reduced argument; its top bit is 254 or 255.
    const int felso = (r[7] >> 31) != 0 ? 255 : 254;
    constexpr std::uint64_t maszk53 = (std::uint64_t{1} << 53) - 1;
    const std::uint64_t hi53 = bitek(r, 8, felso - 52) & maszk53;
    const std::uint64_t lo53 = bitek(r, 8, felso - 105) & maszk53;
    const double a = std::ldexp(static_cast<double>(hi53), felso - 52 - 255 - eltolas);
    const double b = std::ldexp(static_cast<double>(lo53), felso - 105 - 255 - eltolas);
    // Exact sum as hi + lo (|a| > |b|).
    const double hi = a + b;
    const double lo = b - (hi - a);
    return negativ ? redukalt{-hi, -lo, negyed & 3U} : redukalt{hi, lo, negyed & 3U};
}

// sin(x + y) for |x + y| <= pi/4, y a small tail of x.
double sin_mag(double x, double y)
{
    constexpr double s1 = -0x1.5555555555549p-3;
    constexpr double s2 = 0x1.111111110f8a6p-7;
    constexpr double s3 = -0x1.a01a019c161d5p-13;
    constexpr double s4 = 0x1.71de357b1fe7dp-19;
    constexpr double s5 = -0x1.ae5e68a2b9cebp-26;
    constexpr double s6 = 0x1.5d93a5acfd57cp-33;
    const double z = x * x;
    const double w = z * z;
    const double r = s2 + z * (s3 + z * s4) + z * w * (s5 + z * s6);
    const double v = z * x;
    return x - ((z * (0.5 * y - v * r) - y) - v * s1);
}

// cos(x + y) for |x + y| <= pi/4.
double cos_mag(double x, double y)
{
    constexpr double c1 = 0x1.555555555554cp-5;
    constexpr double c2 = -0x1.6c16c16c15177p-10;
    constexpr double c3 = 0x1.a01a019cb159p-16;
    constexpr double c4 = -0x1.27e4f809c52adp-22;
    constexpr double c5 = 0x1.1ee9ebdb4b1c4p-29;
    constexpr double c6 = -0x1.8fae9be8838d4p-37;
    const double z = x * x;
    const double w = z * z;
    const double r = z * (c1 + z * (c2 + z * c3)) + w * w * (c4 + z * (c5 + z * c6));
    const double hz = 0.5 * z;
    const double egy_hz = 1.0 - hz;
    return egy_hz + (((1.0 - egy_hz) - hz) + (z * r - x * y));
}

}  // namespace

szinusz_koszinusz szogfuggvenyek(double x)
{
    if (!std::isfinite(x)) {
        const double nan = x - x;
        return {nan, nan};
    }
    const double abs = std::fabs(x);
    if (abs < 0x1p-27)  // sin x is x itself, its sign too; cos x rounds to 1
        return {x, 1.0};
    if (abs <= 0x1.921fb54442d18p-1)  // pi/4, rounded down
        return {sin_mag(x, 0.0), cos_mag(x, 0.0)};
    redukalt r = redukal(abs);
    if (x < 0) {
        r = {-r.hi, -r.lo, (4U - r.negyed) & 3U};
    }
    const double s = sin_mag(r.hi, r.lo);
    const double c = cos_mag(r.hi, r.lo);
    switch (r.negyed) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
    }
}

void pontos_kerekites()
{
#ifdef KOMPLEX_X87
#ifdef _WIN32
    (void)_controlfp(_PC_53, _MCW_PC);
#else
    fpu_control_t szo = 0;
    _FPU_GETCW(szo);
    szo = static_cast<fpu_control_t>((szo & ~_FPU_EXTENDED) | _FPU_DOUBLE);
    _FPU_SETCW(szo);
#endif
#endif
}
