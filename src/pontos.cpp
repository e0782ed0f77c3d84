#include "pontos.h"

#include "ketszeres.h"
#include "kompat.h"
#include "tobbszavas.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#if (defined(__i386__) || defined(_M_IX86)) && !defined(__SSE2_MATH__)
#define KOMPLEX_X87 1
#ifdef _WIN32
#include <float.h>
#else
#include <fpu_control.h>
#endif
#endif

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

using ketszeres::dd;
using ketszeres::ket_osszeg;
using ketszeres::ket_szorzat;

// x = k pi/2 + r for pi/4 < x < 2^28, Cody and Waite's way, in double-double:
// pi/2 in parts P1..P4 of 25 bits each, then P5, a double (pi/2 truncated to
// 25 bits, the rest likewise, the last rest rounded: within 2^-160 of pi/2;
// pontos.sollya produces them and certifies that).
// k < 2^28 times a part of 25 bits is exact; x - k P1 is exact (Sterbenz),
// and so is each next difference while it stays within the last one's unit
// (two-sum keeps what it is not); only k P5 rounds, and pi/2 ends after 160
// bits: r is off by below 2^-120. Where |r| >= 2^-50 that is below 2^-70 of
// it, and r is taken; else (rarely) the exact reduction is.
bool redukal_gyorsan(double x, dd& r, unsigned& negyed)
{
    constexpr double ketper_pi_d = 0x1.45f306dc9c883p-1;
    constexpr double p1 = 0x1.921fb5p+0;
    constexpr double p2 = 0x1.110b46p-26;
    constexpr double p3 = 0x1.1a6263p-54;
    constexpr double p4 = 0x1.8a2e03p-81;
    constexpr double p5 = 0x1.c1cd129024e09p-107;
    constexpr double kerekito = 0x1.8p52;  // adding it rounds to an integer
    const double k = (x * ketper_pi_d + kerekito) - kerekito;
    const double h = x - k * p1;
    const dd s1 = ket_osszeg(h, -(k * p2));
    const dd s2 = ket_osszeg(s1.hi, -(k * p3));
    const dd s3 = ket_osszeg(s2.hi, -(k * p4));
    const double lo = ((s1.lo + s2.lo) + s3.lo) - k * p5;
    r = ket_osszeg(s3.hi, lo);
    negyed = static_cast<unsigned>(static_cast<long long>(k) & 3);
    return std::fabs(r.hi) >= 0x1p-50;
}

// |x| = negyed pi/2 + r, |r| at most a trifle over pi/4: no reduction up to
// pi/4, the quick one below 2^28 where it is precise enough, else the exact
// one where pontosan, else false.
constexpr double pinegyed_le = 0x1.921fb54442d18p-1;  // pi/4, rounded down

bool redukcio(double abs, dd& r, unsigned& negyed, bool pontosan)
{
    r = {abs, 0.0};
    negyed = 0;
    if (abs <= pinegyed_le || (abs < 0x1p28 && redukal_gyorsan(abs, r, negyed)))
        return true;
    if (!pontosan)
        return false;
    const redukalt red = redukal(abs);
    r = {red.hi, red.lo};
    negyed = red.negyed;
    return true;
}

// The table's i nearest |r|, and a = i/128 with r's sign, so that
// |r - a| <= 1/256 and r - a is exact: for i >= 1, a/2 <= |r| <= 2a
// (Sterbenz). The rounding is done on exact values: |r| 128 is exact, and so
// is its fraction t - floor(t); adding a half first would round the sum up
// from just below a half (at |r| = 2^-8 - 2^-61, to i = 1 with |r - a| just
// over 1/256, which no longer fits in a double).
int tabla_hely(double r, double& a)
{
    const double t = std::fabs(r) * 128.0;
    int i = static_cast<int>(t);
    i += static_cast<int>(t - static_cast<double>(i) >= 0.5);  // no branch: either way is as likely
    a = std::copysign(static_cast<double>(i) / 128.0, r);
    return i;
}

dd ellentett(dd v)
{
    return {-v.hi, -v.lo};
}

// A double's sign bit, and v with its sign bit flipped where elojel has it:
// for signs that arbitrary angles make unpredictable, without a branch.
constexpr std::uint64_t elojelbit = std::uint64_t{1} << 63U;

std::uint64_t elojele(double v)
{
    return kompat::bit_cast<std::uint64_t>(v) & elojelbit;
}

double elojellel(double v, std::uint64_t elojel)
{
    return kompat::bit_cast<double>(kompat::bit_cast<std::uint64_t>(v) ^ elojel);
}

// sin and cos of negyed pi/2 + r from s = sin r and c = cos r, in plain
// double without a branch: odd quarter turns swap the two, the sine is
// negated in quarters 2 and 3, the cosine in 1 and 2.
void negyeddel(unsigned negyed, double& s, double& c)
{
    const std::uint64_t bs = kompat::bit_cast<std::uint64_t>(s);
    const std::uint64_t bc = kompat::bit_cast<std::uint64_t>(c);
    const std::uint64_t csere = 0U - std::uint64_t{negyed & 1U};
    const std::uint64_t s_elojel = std::uint64_t{(negyed >> 1U) & 1U} << 63U;
    const std::uint64_t c_elojel = std::uint64_t{((negyed + 1U) >> 1U) & 1U} << 63U;
    s = kompat::bit_cast<double>(((bs & ~csere) | (bc & csere)) ^ s_elojel);
    c = kompat::bit_cast<double>(((bc & ~csere) | (bs & csere)) ^ c_elojel);
}

// The same for double-doubles, where the rounding test that follows costs
// more than a branch.
void negyeddel(unsigned negyed, dd& s, dd& c)
{
    const dd s0 = s;
    switch (negyed & 3U) {
    case 0: break;
    case 1: s = c; c = ellentett(s0); break;
    case 2: s = ellentett(s0); c = ellentett(c); break;
    default: s = ellentett(c); c = s0; break;
    }
}

// sin and cos of i/128, i = 0..101 (101/128 > pi/4), each the double-double
// nearest to it: MPFR's mpfr_sin_cos at 300 bits, rounded to a double, the
// rest rounded to a double.
struct sc_dd {
    dd sin;
    dd cos;
};
constexpr sc_dd sc_tabla[102] = {
    {{0x0p+0, 0x0p+0}, {0x1p+0, 0x0p+0}},
    {{0x1.fffeaaaaeeeefp-8, -0x1.e45e2ec67b77cp-62}, {0x1.fffc000155552p-1, 0x1.f4a01a0196daep-55}},
    {{0x1.fffaaaaeeeed5p-7, -0x1.2ab639a9f0776p-63}, {0x1.fff000155549fp-1, 0x1.28a28a03a5ef3p-55}},
    {{0x1.7ff7001033255p-6, 0x1.efe2b51527336p-64}, {0x1.ffdc006bff7e6p-1, 0x1.ae6dae86977bdp-55}},
    {{0x1.ffeaaaeeee86fp-6, -0x1.cd406fb224ae2p-60}, {0x1.ffc00155527d3p-1, -0x1.3b54492d89b5bp-55}},
    {{0x1.3feb2b12d45d5p-5, 0x1.4ec54203d1c11p-60}, {0x1.ff9c03414a7bap-1, 0x1.991f4be6c59bfp-57}},
    {{0x1.7fdc01032fba9p-5, -0x1.599bdf46e997ap-59}, {0x1.ff7006bfdf99fp-1, -0x1.8b3b560648d5fp-56}},
    {{0x1.bfc6d78586dacp-5, 0x1.8e4fd03dbf236p-62}, {0x1.ff3c0c8103a31p-1, 0x1.4856dbddc0e66p-56}},
    {{0x1.ffaaaeeed4edbp-5, -0x1.2d16d32684b69p-59}, {0x1.ff0015549f4d3p-1, 0x1.328387b99426fp-55}},
    {{0x1.1fc343d808befp-4, -0x1.f3d32e6f3be4fp-58}, {0x1.febc222a8ef9fp-1, 0x1.7934934f54c77p-58}},
    {{0x1.3facb12d1755bp-4, -0x1.921915299468bp-58}, {0x1.fe7034129ef6fp-1, -0x1.cbf4337c96f97p-57}},
    {{0x1.5f911fd10b737p-4, -0x1.0184f02be9102p-58}, {0x1.fe1c4c3c873ebp-1, -0x1.5a9c9057c4a02p-60}},
    {{0x1.7f701032550e4p-4, 0x1.afc2d1800501ap-60}, {0x1.fdc06bf7e6b9bp-1, 0x1.31902b535f8dbp-55}},
    {{0x1.9f4902d55d1f9p-4, 0x1.2696d7eac1dc1p-58}, {0x1.fd5c94b43ep-1, -0x1.2e768cb4f92f9p-57}},
    {{0x1.bf1b78568391dp-4, 0x1.e91841dea4cc8p-58}, {0x1.fcf0c800e99b1p-1, 0x1.ea3d786d186acp-57}},
    {{0x1.dee6f16c1cce6p-4, -0x1.50f8e2fb71673p-59}, {0x1.fc7d078d1bc88p-1, 0x1.075d2447db685p-55}},
    {{0x1.feaaeee86ee36p-4, -0x1.afcb2bcc6f03bp-59}, {0x1.fc015527d5bd3p-1, 0x1.b68f35094efb8p-55}},
    {{0x1.0f3378ddd71d1p-3, 0x1.d8468724f0f9ep-57}, {0x1.fb7db2bfe0695p-1, 0x1.21dadf4f65ab1p-55}},
    {{0x1.1f0d3d7afceafp-3, -0x1.6ef95099769a5p-57}, {0x1.faf22263c4bd3p-1, -0x1.52ace133a2769p-58}},
    {{0x1.2ee285e4ab88fp-3, -0x1.e4d0f05dee058p-57}, {0x1.fa5ea641c36f2p-1, 0x1.04da6ed17cc7cp-59}},
    {{0x1.3eb312c5d66cbp-3, 0x1.47d666b66cb91p-57}, {0x1.f9c340a7cc428p-1, 0x1.c5b6b063b7462p-55}},
    {{0x1.4e7ea4dc5f27bp-3, 0x1.949db2ac072fcp-58}, {0x1.f91ff40374d01p-1, -0x1.7d03f4d3a9e4cp-57}},
    {{0x1.5e44fcfa126f3p-3, -0x1.6f443063f89b6p-57}, {0x1.f874c2e1eecf6p-1, -0x1.c6514e1332b16p-55}},
    {{0x1.6e05dc05a4d4cp-3, -0x1.32c5c8b81c919p-66}, {0x1.f7c1afeffde24p-1, -0x1.8f55bc47540b1p-56}},
    {{0x1.7dc102fbaf2b5p-3, 0x1.5ab50e23c97c3p-59}, {0x1.f706bdf9ece1cp-1, -0x1.698c80c36dcb4p-55}},
    {{0x1.8d7632efaa944p-3, -0x1.20fa262cbb953p-57}, {0x1.f643efeb82acdp-1, 0x1.6b00ac1fe28acp-56}},
    {{0x1.9d252d0cec312p-3, 0x1.9c43d80b1137dp-58}, {0x1.f57948cff6797p-1, 0x1.e3a0d3e03b1d4p-57}},
    {{0x1.accdb297a0765p-3, -0x1.9883b57d6cdeap-58}, {0x1.f4a6cbd1e3a79p-1, 0x1.13df0edaebb57p-55}},
    {{0x1.bc6f84edc6199p-3, 0x1.9c1a56a7b0cabp-57}, {0x1.f3cc7c3b3d16ep-1, -0x1.21a3ad28a3494p-57}},
    {{0x1.cc0a6588289a3p-3, -0x1.868d09bc87c6bp-57}, {0x1.f2ea5d753ffedp-1, 0x1.cc4215f56d583p-55}},
    {{0x1.db9e15fb5a5dp-3, -0x1.32e20d6cc6fc2p-57}, {0x1.f20073086649fp-1, 0x1.b940416c1984bp-56}},
    {{0x1.eb2a57f8ae5a3p-3, -0x1.0be06af572cebp-57}, {0x1.f10ec09c5873bp-1, 0x1.d9072762c1283p-55}},
    {{0x1.faaeed4f31577p-3, -0x1.15d88508e32b8p-57}, {0x1.f01549f7deea1p-1, 0x1.d3c1e99e5cafdp-55}},
    {{0x1.0515cbf65155cp-2, -0x1.9b8c29dfd8ec7p-56}, {0x1.ef141300d2f26p-1, -0x1.2aa1b08ded372p-55}},
    {{0x1.0cd00cef36436p-2, -0x1.9fb0a0c93e2b4p-56}, {0x1.ee0b1fbc0f11cp-1, -0x1.bfd2380bbc3b1p-59}},
    {{0x1.14861aa94ddebp-2, -0x1.be881b5b615a4p-57}, {0x1.ecfa744d5efa1p-1, -0x1.56d0a4af541dp-58}},
    {{0x1.1c37d64c6b876p-2, 0x1.46076fe0dcff4p-56}, {0x1.ebe214f76efa8p-1, -0x1.02f9f12ba543ep-55}},
    {{0x1.23e52111aaf36p-2, -0x1.4f080334eff18p-56}, {0x1.eac2061bbaf4fp-1, 0x1.2c1d53e94658dp-57}},
    {{0x1.2b8ddc43eb49fp-2, 0x1.1553899f2d807p-57}, {0x1.e99a4c3a7cd83p-1, -0x1.2264b1bc53ce8p-55}},
    {{0x1.3331e94049f87p-2, 0x1.e0cb6b40c302cp-56}, {0x1.e86aebf29a9edp-1, 0x1.9397afdbb58a7p-55}},
    {{0x1.3ad129769d3d8p-2, 0x1.03d550487839ap-63}, {0x1.e733ea0193d4p-1, -0x1.6428b3546ce13p-55}},
    {{0x1.426b7e69ee697p-2, -0x1.f09c75705c59fp-56}, {0x1.e5f54b436e9dp-1, 0x1.7eb0fd02fc8bcp-55}},
    {{0x1.4a00c9b0f3d2p-2, 0x1.823ba6bb08eadp-56}, {0x1.e4af14b2a449cp-1, -0x1.68ca02e8a6833p-55}},
    {{0x1.5190ecf68a77ap-2, 0x1.b357155eef0f3p-56}, {0x1.e3614b680d6a5p-1, -0x1.27793aa015237p-56}},
    {{0x1.591bc9fa2f597p-2, 0x1.7c74bac3fe0cbp-57}, {0x1.e20bf49acd6c1p-1, -0x1.660aec7ef636bp-58}},
    {{0x1.60a1429078775p-2, 0x1.b1fd80ba89133p-58}, {0x1.e0af15a03dbcep-1, 0x1.fe8e702771ae6p-58}},
    {{0x1.682138a38d7f7p-2, -0x1.d889202444aadp-56}, {0x1.df4ab3ebd875ep-1, -0x1.e2d8a7e6736c4p-55}},
    {{0x1.6f9b8e33a0255p-2, 0x1.42bc14ee9da0dp-56}, {0x1.ddded50f228d6p-1, -0x1.e80c8d42ba2bfp-57}},
    {{0x1.7710255764214p-2, -0x1.6ead7314bb6cep-57}, {0x1.dc6b7eb995912p-1, 0x1.4b364776dcd35p-58}},
    {{0x1.7e7ee03c86d4ep-2, -0x1.b63bcdabf5af2p-56}, {0x1.daf0b6b888e83p-1, 0x1.a249e2b5e5ceap-55}},
    {{0x1.85e7a12826949p-2, 0x1.8a40e9b5facep-56}, {0x1.d96e82f71a9dcp-1, 0x1.ff61bd5d2039dp-55}},
    {{0x1.8d4a4a774992fp-2, 0x1.44a02ea766326p-56}, {0x1.d7e4e97e17b4ap-1, -0x1.3b770352bed94p-57}},
    {{0x1.94a6be9f546c5p-2, -0x1.69ce13e683f58p-56}, {0x1.d653f073e404p-1, -0x1.76236434bec37p-55}},
    {{0x1.9bfce02e8051p-2, 0x1.09e39a320b0a4p-56}, {0x1.d4bb9e1c619ep-1, 0x1.f34bb77858f61p-55}},
    {{0x1.a34c91cc50ccap-2, -0x1.a310e3b50cecdp-58}, {0x1.d31bf8d8d7c06p-1, 0x1.e60dd3089cbddp-56}},
    {{0x1.aa95b63a09277p-2, -0x1.6293eb13c0381p-57}, {0x1.d1750727d94fp-1, 0x1.0d52b1ec1a48ep-55}},
    {{0x1.b1d8305321617p-2, -0x1.ae242cb99f519p-56}, {0x1.cfc6cfa52ad9fp-1, 0x1.8b5b5508f2a0dp-55}},
    {{0x1.b913e30dbac43p-2, -0x1.e38ad2f6c3ff1p-56}, {0x1.ce115909a82e5p-1, 0x1.1f139bb31109ap-55}},
    {{0x1.c048b17b140a3p-2, 0x1.19fe6757e9fa7p-57}, {0x1.cc54aa2b2972ep-1, 0x1.4ee162ba83a98p-57}},
    {{0x1.c7767ec7fd19ep-2, -0x1.eb14d1a3d5826p-58}, {0x1.ca90c9fc67d0bp-1, -0x1.46a81485e3462p-57}},
    {{0x1.ce9d2e3d4a51fp-2, -0x1.2fc8a12dae298p-57}, {0x1.c8c5bf8ce1a84p-1, 0x1.ab3d1a1590123p-56}},
    {{0x1.d5bca34047661p-2, 0x1.28a44a75fc29cp-56}, {0x1.c6f39208be53bp-1, -0x1.741dbfbaadb42p-55}},
    {{0x1.dcd4c15329c9ap-2, 0x1.0d4c6e171fd9ap-56}, {0x1.c51a48b8b175ep-1, -0x1.1bbb43b9aa88p-57}},
    {{0x1.e3e56c1582a69p-2, -0x1.0a4821099f88fp-58}, {0x1.c339eb01ddd81p-1, -0x1.caaf5ee82c5cp-55}},
    {{0x1.eaee8744b05fp-2, -0x1.789b43c9b027dp-58}, {0x1.c1528065b7d5p-1, -0x1.892111312e828p-55}},
    {{0x1.f1eff6bc4f97bp-2, 0x1.17212f8a7525cp-56}, {0x1.bf641081e7536p-1, 0x1.b7bd71628a9a1p-55}},
    {{0x1.f8e99e76abc97p-2, 0x1.9d950af2d00a3p-58}, {0x1.bd6ea310294f5p-1, 0x1.31bbcc88c109dp-56}},
    {{0x1.ffdb628d2f57ap-2, 0x1.f4a992e905b6ap-57}, {0x1.bb723fe630f32p-1, 0x1.72bd2452d0a39p-56}},
    {{0x1.0362939c69955p-1, -0x1.2d8cd78397b01p-55}, {0x1.b96eeef58840ep-1, 0x1.45a3cc78fadep-58}},
    {{0x1.06d3686946e5bp-1, 0x1.3f5ae4538ff1bp-55}, {0x1.b764b84b704c2p-1, -0x1.f5848c21b389bp-55}},
    {{0x1.0a4021e9e1001p-1, -0x1.6f643a13914f6p-55}, {0x1.b553a410c104ep-1, 0x1.8ff7947027a15p-58}},
    {{0x1.0da8b26b5672ep-1, -0x1.a58def0bee909p-55}, {0x1.b33bba89c8948p-1, 0x1.ea6a51d1f6ca9p-55}},
    {{0x1.110d0c4b69c3bp-1, 0x1.d918998809981p-55}, {0x1.b11d04162a4c6p-1, 0x1.1dd561efbc0c2p-56}},
    {{0x1.146d21f8b7f82p-1, 0x1.bf9535e2739a8p-56}, {0x1.aef78930bd275p-1, -0x1.f836279746f94p-56}},
    {{0x1.17c8e5f2eedbp-1, 0x1.35e57102e2488p-57}, {0x1.accb526f69de5p-1, 0x1.8fb6a8dd6b6ccp-55}},
    {{0x1.1b204acb02fddp-1, -0x1.f190c70cbb5fep-58}, {0x1.aa98688308913p-1, -0x1.b83d607cd5072p-63}},
    {{0x1.1e7343236574cp-1, 0x1.22a3fa4f41d5ap-56}, {0x1.a85ed4373e02dp-1, 0x1.9be06385ec792p-57}},
    {{0x1.21c1c1b0394cfp-1, 0x1.e5b324b23aa31p-58}, {0x1.a61e9e72586afp-1, 0x1.58330e2fd453fp-55}},
    {{0x1.250bb93788bbbp-1, 0x1.ea3d02457bccep-56}, {0x1.a3d7d0352bdcfp-1, -0x1.68dbaeca19669p-55}},
    {{0x1.28511c917a067p-1, -0x1.01df1d9a16b7p-55}, {0x1.a18a729aee445p-1, 0x1.95e25736c0357p-60}},
    {{0x1.2b91dea88421ep-1, -0x1.fa371db216abp-55}, {0x1.9f368ed912f85p-1, -0x1.1d200c5791606p-55}},
    {{0x1.2ecdf279a3082p-1, 0x1.d3557e0e7e37ep-55}, {0x1.9cdc2e3f25e5cp-1, 0x1.3f99112993f62p-55}},
    {{0x1.32054b148bc4fp-1, 0x1.f6b42095a135bp-55}, {0x1.9a7b5a36a6514p-1, 0x1.722cfcc9fa7a9p-55}},
    {{0x1.3537db9be0367p-1, 0x1.b327e7af040fp-57}, {0x1.98141c42e131p-1, 0x1.d1ff80488f08dp-55}},
    {{0x1.386597456282bp-1, -0x1.10fada93b07a8p-56}, {0x1.95a67e00cb1fdp-1, -0x1.0befda21f862dp-55}},
    {{0x1.3b8e715a2840ap-1, -0x1.97653a7d2f07ap-56}, {0x1.93328926d9e92p-1, -0x1.bb77003600cdap-55}},
    {{0x1.3eb25d36cd53ap-1, -0x1.be570e1570fcp-58}, {0x1.90b84784ddaf7p-1, -0x1.0feb10ab93b87p-56}},
    {{0x1.41d14e4ba679p-1, 0x1.4608fd287ecf5p-55}, {0x1.8e37c303d9ad1p-1, -0x1.463a4b53d4bf8p-57}},
    {{0x1.44eb381cf386bp-1, -0x1.3ed6c1e6a5505p-55}, {0x1.8bb105a5dc9p-1, 0x1.863e03e9474c1p-55}},
    {{0x1.48000e431159fp-1, -0x1.b194a7463ed1p-55}, {0x1.89241985d871fp-1, 0x1.c48d9c413ed84p-55}},
    {{0x1.4b0fc46aab761p-1, 0x1.0da05738cc59cp-61}, {0x1.869108d77a6c6p-1, 0x1.338ffe2bfe9ddp-56}},
    {{0x1.4e1a4e54ed51bp-1, -0x1.a492f89b7c76ap-55}, {0x1.83f7dde701cap-1, -0x1.152cf609bc6e8p-59}},
    {{0x1.511f9fd7b351cp-1, -0x1.5c0e861c48831p-55}, {0x1.8158a31916d5dp-1, -0x1.de8b90b8228dep-57}},
    {{0x1.541facddbb724p-1, 0x1.232c28520d391p-56}, {0x1.7eb362eaa1488p-1, 0x1.a1d65a4a5959fp-58}},
    {{0x1.571a6966d59b3p-1, 0x1.c843b4d0fb197p-58}, {0x1.7c0827f09e54fp-1, -0x1.c73d6d72aee68p-57}},
    {{0x1.5a0fc98813a12p-1, -0x1.d82e2b7d4227bp-55}, {0x1.7956fcd7f6543p-1, -0x1.ab276e9d45ae4p-55}},
    {{0x1.5cffc16bf8f0dp-1, 0x1.96cb370eb578ap-55}, {0x1.769fec655211fp-1, -0x1.827d5cf8c68c5p-57}},
    {{0x1.5fea4552a9e57p-1, 0x1.0b6cef7ee20b7p-55}, {0x1.73e30174efba1p-1, -0x1.5d3ae3d94ad5fp-57}},
    {{0x1.62cf49921ac79p-1, -0x1.edd9855b6241ap-55}, {0x1.712046fa77678p-1, 0x1.425b0a5029c81p-55}},
    {{0x1.65aec2963e755p-1, 0x1.126f96b71053cp-55}, {0x1.6e57c800cf55ep-1, 0x1.60286dedbd0a6p-55}},
    {{0x1.6888a4e134b2fp-1, -0x1.6b7d37644d5e6p-55}, {0x1.6b898fa9efb5dp-1, 0x1.15ac786ccf4b2p-56}},
    {{0x1.6b5ce50b7821ap-1, -0x1.5d5158f702e0fp-57}, {0x1.68b5a92eb6253p-1, -0x1.9a91ad985f89cp-55}},
};

// Taylor's coefficients rounded to double (pontos.sollya produces them):
// sin h = h + h P(h^2) and cos h = 1 + Q(h^2) for |h| <= 2^-8 (and a
// rounding beyond), with |h P - (sin h - h)| < 2^-80 and
// |Q - (cos h - 1)| < 2^-90, certified by pontos.sollya, which also bounds
// |P| < 2^-18.5 and |Q| < 2^-16.99 there.
constexpr double sz3 = -0x1.5555555555555p-3;
constexpr double sz5 = 0x1.1111111111111p-7;
constexpr double sz7 = -0x1.a01a01a01a01ap-13;
constexpr double kz2 = -0x1p-1;
constexpr double kz4 = 0x1.5555555555555p-5;
constexpr double kz6 = -0x1.6c16c16c16c17p-10;
constexpr double kz8 = 0x1.a01a01a01a01ap-16;

double szinusz_polinom(double z)
{
    return z * (sz3 + z * (sz5 + z * sz7));
}

double koszinusz_polinom(double z)
{
    return z * (kz2 + z * (kz4 + z * (kz6 + z * kz8)));
}

// sin and cos of r = r.hi + r.lo, |r| <= pi/4, in double-double.
//
// With a = i/128 nearest r and h = r - a (|h| <= 1/256, h.hi exact by
// Sterbenz): sin r = S + C h + (S Q + C h P), cos r = C - S h + (C Q - S h P),
// S, C the table's sin a, cos a, and P, Q the polynomials above, in double
// from h.hi (|P| < 2^-18.5, |Q| < 2^-16.99, so their rounding is below
// 2^-70 of the result). C h and S h are formed exactly (ket_szorzat) plus the lo parts;
// the table is exact to 2^-106. Where a = 0, sin r = h (1 + P) keeps its
// relative error for the tiniest r. In all, sin r and cos r are within
// 2^-67 of themselves (an earlier 2^-68 left out that the sum with C h may
// cancel the table's value by up to 2 near a cell's edge; measured, 2^-67.5:
// Modell.DoubleDoublePathsWithinTheirBounds). Gappa proves, with the
// reduction's error, 2^-65 for the sine and 2^-66 for the cosine
// (pontos_ketszeres.g, _0.g for cell 0): the bounds the rounding tests are
// given.
sc_dd szinusz_koszinusz_dd(dd r)
{
    double a = 0;
    const int i = tabla_hely(r.hi, a);
    const dd h = ket_osszeg(r.hi - a, r.lo);
    const double z = h.hi * h.hi;
    const double p = szinusz_polinom(z);
    const double q = koszinusz_polinom(z);
    const double hp = h.hi * p;
    const sc_dd& t = sc_tabla[i];
    const double s_elojel = r.hi < 0 ? -1.0 : 1.0;  // sin a is odd in a, cos a even
    const dd sa = {s_elojel * t.sin.hi, s_elojel * t.sin.lo};
    const dd ca = t.cos;
    // C h and S h, exactly in their high parts.
    const dd ch = ket_szorzat(ca.hi, h.hi);
    const dd sh = ket_szorzat(sa.hi, h.hi);
    const double ch_lo = ch.lo + (ca.hi * h.lo + ca.lo * h.hi);
    const double sh_lo = sh.lo + (sa.hi * h.lo + sa.lo * h.hi);
    const dd sin1 = ket_osszeg(sa.hi, ch.hi);
    const double sin_lo = sin1.lo + (sa.lo + ch_lo + (sa.hi * q + ca.hi * hp));
    const dd cos1 = ket_osszeg(ca.hi, -sh.hi);
    const double cos_lo = cos1.lo + (ca.lo - sh_lo + (ca.hi * q - sa.hi * hp));
    return {ket_osszeg(sin1.hi, sin_lo), ket_osszeg(cos1.hi, cos_lo)};
}

// sin x and cos x in plain double, within 2^-50.9 of themselves (so the
// correctly rounded ones are at most 5 doubles away), for |x| < 2^28 where
// the quick reduction serves; false elsewhere. Gappa proves the bound
// (pontos_duplan.g, and _0.g for cell 0), from the hypotheses it lists.
//
// With r = r.hi + r.lo (off by 2^-120), a = i/128 nearest r and
// h = (r.hi - a) + r.lo (r.hi - a exact, then one rounding: |h| <= 2^-8, off
// by 2^-53 |h| <= 2^-61): sin r = S + (C h + (S_lo + C_lo h + S Q + C h P)),
// cos r = C - (S h - (C_lo - S_lo h + C Q - S h P)), P, Q as in
// szinusz_koszinusz_dd. The error of h, the rounding of C h (or S h) and that
// of its sum with the small terms (below 2^-16.9, whose own roundings are
// below 2^-69) are each at most 2^-61; the last sum rounds by half a unit.
// Where i >= 1, |sin r| >= sin(1/256) > 2^-8.01 and cos r > 0.7. Where
// i = 0, sin r = h + h P and cos r = 1 + Q.
bool szogfuggvenyek_duplan(double x, double& sinus, double& kosinus)
{
    const double abs = std::fabs(x);
    if (!std::isfinite(x))
        return false;
    if (abs < 0x1p-27) {  // the correctly rounded values themselves
        sinus = x;
        kosinus = 1.0;
        return true;
    }
    dd r{};
    unsigned negyed = 0;
    if (!redukcio(abs, r, negyed, false))
        return false;
    double a = 0;
    const int i = tabla_hely(r.hi, a);
    const double h = (r.hi - a) + r.lo;
    const double z = h * h;
    const double p = szinusz_polinom(z);
    const double q = koszinusz_polinom(z);
    const sc_dd& t = sc_tabla[i];
    const std::uint64_t e = elojele(r.hi);  // sin a is odd in a, cos a even
    const double sa = elojellel(t.sin.hi, e);
    const double sa_lo = elojellel(t.sin.lo, e);
    const double ch = t.cos.hi * h;
    const double sh = sa * h;
    double s = sa + (ch + (sa_lo + t.cos.lo * h + sa * q + ch * p));
    double c = t.cos.hi - (sh - (t.cos.lo - sa_lo * h + t.cos.hi * q - sh * p));
    negyeddel(negyed, s, c);
    sinus = elojellel(s, elojele(x));  // x is not -0 here
    kosinus = c;
    return true;
}

// The float of a double product k h (h a float), for each double k within
// egysegek units of k0: the same float for all, or nothing. The product
// rounds once to double, then to float; both are monotone in k, so the ends
// decide.
bool szorzat_floatja(double k0, float h, int egysegek, float& f)
{
    const auto b = kompat::bit_cast<std::uint64_t>(k0);
    const auto lepes = static_cast<std::uint64_t>(egysegek);
    const double k1 = kompat::bit_cast<double>(b - lepes);
    const double k2 = kompat::bit_cast<double>(b + lepes);
    const double p1 = k1 * static_cast<double>(h);
    const double p2 = k2 * static_cast<double>(h);
    const auto f1 = static_cast<float>(p1);
    const auto f2 = static_cast<float>(p2);
    f = f1;
    return f1 == f2 && std::isfinite(k1) && std::isfinite(k2) && (b & 0x7FFFFFFFFFFFFFFFU) > lepes;
}

// The double nearest to v if the interval v (1 +- relativ) holds no midpoint
// between doubles: true and the double in d.
bool kerekit(dd v, double relativ, double& d)
{
    const double h = std::fabs(v.hi);
    const double l = v.hi < 0 ? -v.lo : v.lo;  // the same value, made positive
    const double hiba = relativ * h;
    const auto bitek = kompat::bit_cast<std::uint64_t>(h);  // h > 0 and finite
    const double felette = kompat::bit_cast<double>(bitek + 1U);
    const double alatta = kompat::bit_cast<double>(bitek - 1U);
    // The half gaps to the neighbours, exact: a power of two has a smaller
    // one below.
    const double fel_fel = (felette - h) / 2;
    const double fel_le = (h - alatta) / 2;
    double eredmeny = h;
    if (l >= 0) {
        if (l - hiba > fel_fel)
            eredmeny = felette;
        else if (l + hiba >= fel_fel)
            return false;
    } else {
        if (-l - hiba > fel_le)
            eredmeny = alatta;
        else if (-l + hiba >= fel_le)
            return false;
    }
    d = std::copysign(eredmeny, v.hi);
    return true;
}

using tobbszavas::szam;

// |x| = negyed pi/2 + r (or - r, where negativ), r >= 0 in fixed point of f
// words, hiba units off at most.
struct lassu_maradek {
    szam r;
    unsigned negyed;
    bool negativ;
    std::uint64_t hiba;
};

// x = m 2^e is reduced with f + 5 words of 2/pi from the word where its bits
// begin to count, so that the fraction of x 2/pi is exact to 2^-(32 f + 70),
// below 2^-(32 f + 8) of it: no double comes nearer than 2^-62 to a multiple
// of pi/2. r, the fraction times pi/2, is then off by pi/2's error times the
// fraction (below half of pi's) and the truncations; doubled for r^2 in the
// series.
lassu_maradek lassu_redukcio(std::uint64_t m, int e, int f, const szam& pi)
{
    const int elso = e >= 2 ? (e - 2) / 32 : 0;
    const int w = f + 5;
    szam ablak(static_cast<std::size_t>(w), 0);
    for (int i = 0; i < w; ++i)
        ablak[static_cast<std::size_t>(w - 1 - i)] = elso + i < ketper_pi_szavak ? ketper_pi[elso + i] : 0U;
    const szam p = tobbszavas::szorzat(tobbszavas::ebbol(m), ablak);
    // x 2/pi = p 2^-(32 (elso + w) - e): two bits of quarter turns, then the fraction.
    const int tortbitek = 32 * (elso + w) - e;
    lassu_maradek eredmeny{{}, 0, false, 2 * (tobbszavas::pi_hiba(f) + 4)};
    eredmeny.negyed = (tobbszavas::bit(p, tortbitek) ? 1U : 0U) | (tobbszavas::bit(p, tortbitek + 1) ? 2U : 0U);
    // The fraction's top 32 (f + 1) bits as fixed point of g = f + 1 words.
    const int g = f + 1;
    szam fr(static_cast<std::size_t>(g) + 1, 0);
    for (int i = 0; i < 32 * g; ++i) {
        const int b = tortbitek - 32 * g + i;
        if (b >= 0 && tobbszavas::bit(p, b))
            fr[static_cast<std::size_t>(i / 32)] |= 1U << static_cast<unsigned>(i % 32);
    }
    if (tobbszavas::bit(fr, 32 * g - 1)) {  // past half a quarter: toward the next one
        ++eredmeny.negyed;
        eredmeny.negativ = true;
        szam egy(static_cast<std::size_t>(g) + 1, 0);
        egy[static_cast<std::size_t>(g)] = 1;
        tobbszavas::kivon(egy, fr);
        fr = egy;
    }
    eredmeny.negyed &= 3U;
    szam pifel(pi.begin(), pi.end());
    pifel.insert(pifel.begin(), 0U);  // to g fractional words
    tobbszavas::oszt_kicsivel(pifel, 2);
    const szam r = tobbszavas::tort_szorzat(fr, pifel, g);
    eredmeny.r.assign(r.begin() + 1, r.end());  // back to f words
    return eredmeny;
}

// sin r (or cos r) by Taylor's series in fixed point of f words, each term
// truncated by at most 3 units, in positive and negative sums; tagok counts
// the terms.
szam taylor(const szam& r, bool koszinusz, int f, std::uint64_t& tagok)
{
    szam tag(static_cast<std::size_t>(f) + 1, 0);
    if (koszinusz)
        tag[static_cast<std::size_t>(f)] = 1;
    else
        tag = r;
    szam pozitiv = tag;
    szam negativ(static_cast<std::size_t>(f) + 1, 0);
    const szam r2 = tobbszavas::tort_szorzat(r, r, f);
    std::uint32_t n = koszinusz ? 0U : 1U;
    tagok = 0;
    for (bool plusz = false; !tobbszavas::nulla(tag); plusz = !plusz, n += 2) {
        tag = tobbszavas::tort_szorzat(tag, r2, f);
        tobbszavas::oszt_kicsivel(tag, (n + 1) * (n + 2));
        tobbszavas::hozzaad(plusz ? pozitiv : negativ, tag);
        ++tagok;
    }
    tobbszavas::kivon(pozitiv, negativ);
    return pozitiv;
}

// sin x (or cos x) correctly rounded, for finite |x| >= 2^-27, decided in
// ever wider fixed point.
double szogfuggveny_lassu(double x, bool koszinusz)
{
    int kitevo = 0;
    const double tort = std::frexp(std::fabs(x), &kitevo);
    const auto m = static_cast<std::uint64_t>(std::ldexp(tort, 53));
    const int e = kitevo - 53;  // |x| = m 2^e
    for (int f = 4;; f *= 2) {
        lassu_maradek red{{}, 0, false, 0};
        if (std::fabs(x) <= pinegyed_le) {
            red.r = tobbszavas::balra(tobbszavas::ebbol(m), e + 32 * f);  // exact: e >= -80
            red.r.resize(static_cast<std::size_t>(f) + 1);
        } else {
            red = lassu_redukcio(m, e, f, tobbszavas::pi(f));
        }
        // sin r or cos r: the other one where the quarter turns are odd.
        const bool koszinusz_sor = koszinusz != ((red.negyed & 1U) != 0);
        std::uint64_t tagok = 0;
        const szam ertek = taylor(red.r, koszinusz_sor, f, tagok);
        std::uint64_t mm = 0;
        int k = 0;
        if (!tobbszavas::kerekit(ertek, f, red.hiba + 3 * tagok + 4, 53, -1074, mm, k))
            continue;
        ++lassu_utak.szogfuggveny;
        // The sign: by the quarter turns, by the remainder's where the series
        // is its sine, and for sin x by x's.
        const bool negyed_negativ = koszinusz ? (red.negyed == 1 || red.negyed == 2) : red.negyed >= 2;
        const bool maradek_negativ = red.negativ && !koszinusz_sor;
        const bool x_negativ = !koszinusz && std::signbit(x);
        const double d = std::ldexp(static_cast<double>(mm), k);
        return (negyed_negativ != maradek_negativ) != x_negativ ? -d : d;
    }
}

// sin x and cos x in double-double, for finite |x| >= 2^-27: the exact
// reduction, then szinusz_koszinusz_dd, the quarter turns and x's sign.
sc_dd ketszeres_szogfuggvenyek(double x)
{
    dd r{};
    unsigned negyed = 0;
    (void)redukcio(std::fabs(x), r, negyed, true);
    sc_dd sc = szinusz_koszinusz_dd(r);
    negyeddel(negyed, sc.sin, sc.cos);
    if (x < 0)
        sc.sin = ellentett(sc.sin);
    return sc;
}

}  // namespace

bool szogfuggvenyek_duplan_uton(double x, szinusz_koszinusz& sc)
{
    return szogfuggvenyek_duplan(x, sc.sin, sc.cos);
}

void szogfuggvenyek_ketszeresen(double x, double (&ertek)[4])
{
    const sc_dd sc = ketszeres_szogfuggvenyek(x);
    ertek[0] = sc.sin.hi;
    ertek[1] = sc.sin.lo;
    ertek[2] = sc.cos.hi;
    ertek[3] = sc.cos.lo;
}

szinusz_koszinusz szogfuggvenyek(double x)
{
    if (!std::isfinite(x)) {
        const double nan = x - x;
        return {nan, nan};
    }
    if (std::fabs(x) < 0x1p-27)  // sin x rounds to x, its sign too; cos x rounds to 1
        return {x, 1.0};
    const sc_dd sc = ketszeres_szogfuggvenyek(x);
    szinusz_koszinusz eredmeny{};
    if (!kerekit(sc.sin, 0x1p-65, eredmeny.sin))
        eredmeny.sin = szogfuggveny_lassu(x, false);
    if (!kerekit(sc.cos, 0x1p-66, eredmeny.cos))
        eredmeny.cos = szogfuggveny_lassu(x, true);
    return eredmeny;
}

const std::uint32_t* ketper_pi_tabla()
{
    return ketper_pi;
}

const double* szinusz_koszinusz_tabla()
{
    return &sc_tabla[0].sin.hi;
}

polar_mezok mezok_polarbol(double radian, float hossz)
{
    // First in plain double: the correctly rounded cos and sin are within 5
    // doubles of these (pontos_duplan.g), and where every double within 5
    // gives the same float field, that field is decided without knowing
    // which one they are.
    double s = 0;
    double c = 0;
    polar_mezok m{};
    if (szogfuggvenyek_duplan(radian, s, c) && szorzat_floatja(c, hossz, 5, m.valos) &&
        szorzat_floatja(s, hossz, 5, m.kepzetes))
        return m;
    ++lassu_utak.tartalek;
    const szinusz_koszinusz sc = szogfuggvenyek(radian);
    const double valos = sc.cos * static_cast<double>(hossz);
    const double kepzetes = sc.sin * static_cast<double>(hossz);
    return {static_cast<float>(valos), static_cast<float>(kepzetes)};
}

double szinusz_lassu_uton(double x)
{
    return szogfuggveny_lassu(x, false);
}

double koszinusz_lassu_uton(double x)
{
    return szogfuggveny_lassu(x, true);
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
