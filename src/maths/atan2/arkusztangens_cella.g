# The arctangent's plain double path (dupla_ertek in arkusztangens.cpp)
# finds its cell by rounding 64 t to an integer, t the double nearest to the
# quotient T = min/max of |y|, |x|: m = 64 t + 1.5 2^52 rounded, i = m -
# 1.5 2^52, d = 64 t - i. Its proofs (arkusztangens_dupla_ut*.g) take d
# exact and |d| <= 1/2, and t within 2^-53 of T relatively; this proves it
# for every T from 2^-40 (below, the path is not taken) to 1. The test
# maths.gappa_* runs this with Gappa and fails unless every goal is proved,
# or unless the code holds the lines marked "code:" below:
# source: arkusztangens.cpp
# source: common/ketszeres.h
# splits: automatic (the rounding to an integer is split where Gappa chooses)
# code: const double t64 = k / n * 64.0;
# code: const double m = t64 + egeszre_kerekito;
# code: const double d = t64 - (m - egeszre_kerekito);
# code: if (!(ay + ax < std::numeric_limits<float>::infinity()) || !(k > n * legkisebb_hanyados))
#
# m lies in [2^52, 2^53), where doubles are the integers, so i is one; its
# value stands in m's low bits (the code reads it there), since 0 <= i <= 64.
# 64 t is exact (a power of two, no overflow or underflow). Split at 1/2 and
# 1: below 1/2, i = 0 and d = 64 t; between, i is 0 or 1 and d exact by
# Sterbenz; above 1, 64 t and i are multiples of 2^-52 and |d| <= 1/2.
@rnd = float<ieee_64, ne>;
K = @egeszre_kerekito@;
t = rnd(T);
t64 = t * 64;
m = rnd(t64 + K);
i = rnd(m - K);
d = rnd(t64 - i);
{ T in [@legkisebb_hanyados@, 1]
  -> (t - T) / T in [-1b-53, 1b-53] /\ d - (t64 - i) in [0, 0] /\ t64 - i in [-0.5, 0.5] /\ i in [0, 64] }
$ t64 in (0.5, 1);
