// Double-double arithmetic, exact where it says so: the fast paths of the
// elementary functions. No fused multiply-add is used anywhere
// (-ffp-contract=off), so each operation rounds as written on every platform.
#pragma once

namespace ketszeres {

// hi + lo, |lo| at most half a unit in the last place of hi.
struct dd {
    double hi;
    double lo;
};

// Knuth's two-sum: exactly a + b.
inline dd ket_osszeg(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Dekker's product with Veltkamp's split: exactly a b, for |a|, |b| below
// 2^995.
inline dd ket_szorzat(double a, double b)
{
    constexpr double hasito = 134217729.0;  // 2^27 + 1
    const double ca = hasito * a;
    const double ah = ca - (ca - a);
    const double al = a - ah;
    const double cb = hasito * b;
    const double bh = cb - (cb - b);
    const double bl = b - bh;
    const double p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

}  // namespace ketszeres
