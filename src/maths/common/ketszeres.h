// Double-double arithmetic, exact where it says so: the fast paths of the
// elementary functions. The exact steps hold whether or not the compiler
// fuses a multiply and an add: two-sum has no product to fuse, and the exact
// product is a fused multiply-add itself wherever the target has one (where
// the compiler could fuse Dekker's steps and break them), Dekker's product
// only where it has none.
#pragma once

namespace ketszeres {

// Added to a double of magnitude below 2^51, it rounds that to the nearest
// integer, which then stands in the low bits of the sum; subtracted again, it
// leaves the integer as a double. The reductions and the arctangent's cells.
constexpr double egeszre_kerekito = 0x1.8p52;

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

// Exactly a b, for |a|, |b| below 2^995 and a b not below 2^-969: with a
// fused multiply-add, a b - p is exact in one rounding; else Dekker's product
// with Veltkamp's split.
inline dd ket_szorzat(double a, double b)
{
#if defined(__FP_FAST_FMA) || defined(__FMA__) || defined(__ARM_FEATURE_FMA)
    const double p = a * b;
    return {p, __builtin_fma(a, b, -p)};
#else
    constexpr double hasito = 134217729.0;  // 2^27 + 1
    const double ca = hasito * a;
    const double ah = ca - (ca - a);
    const double al = a - ah;
    const double cb = hasito * b;
    const double bh = cb - (cb - b);
    const double bl = b - bh;
    const double p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
#endif
}

}  // namespace ketszeres
