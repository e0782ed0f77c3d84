# The double-double sine and cosine's rounding test (duplara_dontheto in pontos.cpp):
# where the value v = hi + lo is within R of the true value Y, relatively,
# and the code is given R as relativ, the two ends hi + a and hi + b it
# rounds lie either side of Y: hi + a <= Y <= hi + b. Rounding is
# monotone, so where the ends round to the same double, so does Y. The test
# maths.gappa_* runs this with Gappa and fails unless every goal is proved,
# or unless the code holds the lines marked "code:" below:
# source: pontos.cpp
# code: korlat = (n & 127U) == 1U || (n & 127U) == 127U ? korlat_kozel : korlat_altalanos;
# code: const double e = (relativ + 0x1p-100) * std::fabs(v.hi);
# code: const double also = v.hi + (v.lo - e);
# code: const double felso = v.hi + (v.lo + e);
# The decision on the proven bound, and what it returns:
# code: d = also;
# code: return also == felso;
#
# Hypotheses, and why they hold:
# - R is korlat_altalanos or korlat_kozel (the bounds pontos_ketszeres*.g
#   prove, taken from the code; the proof covers every R between them), rel
#   the double nearest it, as the code writes it;
# - hi > 0 by symmetry (e takes |hi|, rounding is symmetric, and the ends
#   swap); hi in [1, 2) by scaling: |hi| lies in [2^-100, 1] (the sine and
#   cosine of a double of at least 2^-27; none comes nearer than 2^-62 to a
#   multiple of pi/2), so every value here stays normal and scales exactly;
# - |lo| <= 2^-53, half a unit of hi (the two-sum that forms v).
@rnd = float<ieee_64, ne>;
hi = rnd(hi_);
lo = rnd(lo_);
rel = rnd(R);
m rnd= rel + 1b-100;
e rnd= m * hi;
a rnd= lo - e;
b rnd= lo + e;
V = hi + lo;

{ R in [@korlat_altalanos@, @korlat_kozel@] /\ hi in [1, 2] /\ lo in [-1b-53, 1b-53] /\ (Y - V) / (R * Y) in [-1, 1]
  -> Y - (hi + a) >= 0 /\ hi + b - Y >= 0 }

Y - (hi + a) -> R * (hi * ((m / R) * (1 + (e - m * hi) / (m * hi)) - 1) + (hi - Y) + Y * (1 + (Y - V) / (R * Y)))
  - (a - (lo - e));
hi + b - Y -> R * (hi * ((m / R) * (1 + (e - m * hi) / (m * hi)) - 1) + (hi - Y) + Y * (1 - (Y - V) / (R * Y)))
  + (b - (lo + e));
hi - Y -> -lo - R * ((Y - V) / (R * Y)) * Y;
Y -> V / (1 - R * ((Y - V) / (R * Y)));
m / R -> (m - (rel + 1b-100)) / R + rel / R + 1b-100 / R;
rel / R -> 1 + (rel - R) / R;
