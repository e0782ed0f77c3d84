# The arctangent's rounding test of its double-double value to a float
# (egyszeresre_dontheto in arkusztangens.cpp). With v = hi + lo within R of
# the true value Y, relatively, M a float midpoint next to hi (also or
# felso) and s = (hi - M) + lo, h the margin as the code computes them:
#     M + s - h <= Y <= M + s + h.
# So s > h puts Y above M, and s < -h below it. The test maths.gappa_* runs
# this with Gappa and fails unless every goal is proved, or unless the code
# holds the lines marked "code:" below:
# source: arkusztangens.cpp
# code: if (!csak_lassan && egyszeresre_dontheto(v, ketszeres_korlat, eredmeny))
# code: const double also = (alatta + itt) / 2;
# code: const double felso = (itt + folotte) / 2;
# code: const double hiba = (relativ + 0x1p-100) * v.hi;
# code: const double a = (v.hi - also) + v.lo;
# code: const double b = (v.hi - felso) + v.lo;
# code: const double a_hatar = hiba + 0x1p-50 * std::fabs(v.hi - also);
# code: const double b_hatar = hiba + 0x1p-50 * std::fabs(v.hi - felso);
# The decisions on the proven bounds, and what each returns:
# code: if (a > a_hatar && b < -b_hatar) {
# code: f = f0;
# code: if (b > b_hatar) {
# code: f = static_cast<float>(folotte);
# code: if (a < -a_hatar) {
# code: f = static_cast<float>(alatta);
#
# Each decision follows: itt is the float nearest hi, and Y is within 2^-52
# of hi relatively, so Y above felso (below also) is nearer folotte
# (alatta) than any other float; between the two midpoints it is nearest
# itt.
#
# Hypotheses, and why they hold:
# - R is ketszeres_korlat, the bound arkusztangens_ketszeres.g and _0.g
#   prove, and Y = V / (1 - R r) with |r| <= 1 says |Y - V| <= R |Y|;
# - hi in [1, 2] by scaling: v >= 2^-41 (the value of a quotient of at
#   least 2^-40, or near pi/2 or pi), so every value here stays normal and
#   scales exactly; |lo| <= 2^-53, half a unit of hi (the two-sum);
# - F = itt and A = alatta or folotte, neighbouring floats: F in [1, 2]
#   (the float nearest hi), A within a unit of F, at most 2^-22; |hi - M| <=
#   2^-22, half a unit of itt from hi plus at most half a unit of it to M;
# - halving: S / 2 and S * 0.5 are the same real, so they round alike.
@rnd = float<ieee_64, ne>;
@egy = float<ieee_32, ne>;
hi = rnd(hi_);
lo = rnd(lo_);
F = egy(F_);
A = egy(A_);
rel = rnd(R);
S rnd= A + F;
M rnd= S * 0.5;
D rnd= hi - M;
s rnd= D + lo;
m rnd= rel + 1b-100;
e rnd= m * hi;
t rnd= 1b-50 * |D|;
h rnd= e + t;
V = hi + lo;
Y = V / (1 - R * r);

# The midpoint and hi - M are exact; then the two ends.
{ R in [@ketszeres_korlat@, @ketszeres_korlat@] /\ r in [-1, 1] /\ hi in [1, 2] /\ lo in [-1b-53, 1b-53]
  /\ F in [1, 2] /\ A - F in [-1b-22, 1b-22] /\ hi - M in [-1b-22, 1b-22]
  -> S - (A + F) in [0, 0] /\ M - S * 0.5 in [0, 0] /\ D - (hi - M) in [0, 0]
  /\ h - ((Y - M) - s) >= 0 /\ h + ((Y - M) - s) >= 0 }

h - ((Y - M) - s) -> (h - (e + t)) + (e - m * hi) + (m - R) * hi + R * (hi * (1 - r) - r * (Y - hi))
  + (t + (s - (D + lo))) - ((hi - M) - D);
h + ((Y - M) - s) -> (h - (e + t)) + (e - m * hi) + (m - R) * hi + R * (hi * (1 + r) + r * (Y - hi))
  + (t - (s - (D + lo))) + ((hi - M) - D);
Y - hi -> lo + R * r * Y;
A -> F + (A - F);
