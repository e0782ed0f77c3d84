# The double-double quotient (hanyados in arkusztangens.cpp): for
# double-doubles S = S_hi + S_lo and N = N_hi + N_lo, each with its low part
# within 2^-53 of its high part, q + r is within hanyados_hiba of S / N. The test
# maths.gappa_* runs this with Gappa and fails unless it is proved, or
# unless the code still computes the remainder this way:
# source: arkusztangens.cpp
# code: const double maradek = ((n.hi - p.hi) - p.lo + n.lo) - q * d.lo;
#
# Variables: q = S_hi / N_hi rounded, R0 = S_hi - q N_hi, m3, m4, mar the
# remainder's steps, r = mar / N_hi rounded; U = S / N exactly.
#
# Hypotheses, and why they hold:
# - S_hi and N_hi in [1, 2]: every step scales with S and N by powers of
#   two (no value here comes near underflow or overflow), and the callers'
#   N is n (a float) or 1 + t c <= 2 (t, c <= 1);
# - the low parts: both are outputs of two-sum, or 0;
# - R0 = S_hi - q N_hi is exact: n.hi - p.hi is (Sterbenz: p.hi = q N_hi
#   rounded lies within a factor 2 of S_hi), and so is the subtraction of
#   p.lo, since the remainder of a correctly rounded quotient is a double.
@rnd = float<ieee_64, ne>;
S_hi = rnd(S_hi_);
S_lo = rnd(S_lo_);
N_hi = rnd(N_hi_);
N_lo = rnd(N_lo_);
q rnd= S_hi / N_hi;
R0 = S_hi - q * N_hi;
m3 rnd= R0 + S_lo;
m4 rnd= q * N_lo;
mar rnd= m3 - m4;
r rnd= mar / N_hi;
U = (S_hi + S_lo) / (N_hi + N_lo);
X = R0 + S_lo - q * N_lo;
{ S_hi in [1, 2] /\ N_hi in [1, 2] /\ S_lo / S_hi in [-1b-53, 1b-53] /\ N_lo / N_hi in [-1b-53, 1b-53]
  -> (q + r - U) / U in [-@hanyados_hiba@, @hanyados_hiba@] }
U -> q + X / (N_hi + N_lo);
R0 -> N_hi * (S_hi / N_hi - q);
(q + r - U) / U -> ((r - X / N_hi) + X * N_lo / (N_hi * (N_hi + N_lo))) / U;
S_lo -> (S_lo / S_hi) * S_hi;
N_lo -> (N_lo / N_hi) * N_hi;
