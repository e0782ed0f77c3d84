# The plain double path of the arctangent (dupla_ut in arkusztangens.cpp):
# its value d, before and after the quadrant's pi/2 - d and pi - d, is within
# 2^-49 of the true one, and the rounding test's interval
# [d (1 - 2^-50), d (1 + 2^-50)], each end rounded to double, holds the true
# value; so where both ends round to the same float, that float is the
# correctly rounded atan2. The test maths.gappa_* runs this with Gappa and
# fails unless every goal is proved, or unless the code uses the threshold
# proved here (m_le, m_ge):
# code: d * (1.0 - 0x1p-50)
# code: d * (1.0 + 0x1p-50)
#
# Variables: k, n the smaller and larger operand (floats), c = i/64 the cell,
# Thi + Tlo the table's atan c, u the computed quotient, d1..d4 the value
# without quadrant, pi/2 - it, pi - it, pi - (pi/2 - it); Mu, Md, V1..V4 the
# same in exact arithmetic, T = atan c, AU = atan Mu, P2 = pi/2, P = pi.
#
# Hypotheses, and why they hold:
# - n in [1, 2]: every intermediate is a normal double for any pair of
#   floats (at least 2^-277, at most 2^130), so scaling both operands by a
#   power of two scales every rounding with them;
# - |Mu| <= 0.00782: the cell comes from the float quotient, so |t - c| <=
#   2^-7 + 2^-23 (arkusztangens_cella.g proves it),
#   and |Mu| = |t - c| / (1 + t c) <= 0.0078126;
# - the approximation: |Mu + Mu P(Mu^2) - atan Mu| <= 2^-58.3 |atan Mu|
#   for |Mu| < 2^-6.9 (arkusztangens.sollya), here with 2^-58, and
#   |atan Mu| <= |Mu|;
# - Thi + Tlo, ph + pl, pih + pil the double-doubles nearest to atan c,
#   pi/2 and pi (the table test with MPFR, arkusztangens.sollya).
#
# This file: the cell c = 0, where u = k / n (t >= 2^-277) and
# d1 = u + u p. arkusztangens_dupla_ut.g: the other cells.
@rnd = float<ieee_64, ne>;
@f32 = float<ieee_32, ne>;
at3 = -0x1.5555555555555p-2;
at5 = 0x1.999999999999ap-3;
at7 = -0x1.2492492492492p-3;
ph = 0x1.921fb54442d18p+0;
pl = 0x1.1a62633145c07p-54;
pih = 0x1.921fb54442d18p+1;
pil = 0x1.1a62633145c07p-53;
m_le = 1 - 1b-50;
m_ge = 1 + 1b-50;
n = f32(n_);
k = f32(k_);
u rnd= k / n;
s rnd= u * u;
p rnd= s * (at3 + s * (at5 + s * at7));
d1 rnd= u + u * p;
d2 rnd= (ph - d1) + pl;
d3 rnd= (pih - d1) + pil;
d4 rnd= (pih - d2) + pil;
Mu = k / n;
Ms = Mu * Mu;
Mp = Ms * (at3 + Ms * (at5 + Ms * at7));
Md = Mu + Mu * Mp;
V1 = AU;
V2 = P2 - V1;
V3 = P - V1;
V4 = P - V2;
lo1 rnd= d1 * m_le;
hi1 rnd= d1 * m_ge;
lo2 rnd= d2 * m_le;
hi2 rnd= d2 * m_ge;
lo3 rnd= d3 * m_le;
hi3 rnd= d3 * m_ge;
lo4 rnd= d4 * m_le;
hi4 rnd= d4 * m_ge;
{ n in [1, 2] /\ k in [1b-278, 0.0157] /\ Mu in [1b-279, 0.00782]
  /\ (Md - AU) / AU in [-1b-58, 1b-58] /\ AU in [1b-280, 0.00783]
  /\ P2 in [1.5707963267, 1.5707963268] /\ ph + pl - P2 in [-1b-106, 1b-106]
  /\ P in [3.1415926535, 3.1415926536] /\ pih + pil - P in [-1b-105, 1b-105]
  -> (d1 - V1) / V1 in ? /\ (d2 - V2) / V2 in ? /\ (d3 - V3) / V3 in ? /\ (d4 - V4) / V4 in ?
     /\ (lo1 - V1) / V1 <= 0 /\ (hi1 - V1) / V1 >= 0 /\ (lo2 - V2) / V2 <= 0 /\ (hi2 - V2) / V2 >= 0
     /\ (lo3 - V3) / V3 <= 0 /\ (hi3 - V3) / V3 >= 0 /\ (lo4 - V4) / V4 <= 0 /\ (hi4 - V4) / V4 >= 0 }
(d1 - V1) / V1 -> (d1 - Md) / Md + (Md - V1) / V1 + ((d1 - Md) / Md) * ((Md - V1) / V1);
(d2 - V2) / V2 -> ((d2 - ((ph - d1) + pl)) + (ph + pl - P2) - (d1 - V1)) / V2;
(d3 - V3) / V3 -> ((d3 - ((pih - d1) + pil)) + (pih + pil - P) - (d1 - V1)) / V3;
(d4 - V4) / V4 -> ((d4 - ((pih - d2) + pil)) + (pih + pil - P) - (d2 - V2)) / V4;
d1 - V1 -> ((d1 - V1) / V1) * V1;
d2 - V2 -> ((d2 - V2) / V2) * V2;
(lo1 - V1) / V1 -> ((lo1 - d1 * m_le) / (d1 * m_le)) * (((d1 - V1) / V1 + 1) * m_le) + ((d1 - V1) / V1) * m_le - 1b-50;
(hi1 - V1) / V1 -> ((hi1 - d1 * m_ge) / (d1 * m_ge)) * (((d1 - V1) / V1 + 1) * m_ge) + ((d1 - V1) / V1) * m_ge + 1b-50;
(lo2 - V2) / V2 -> ((lo2 - d2 * m_le) / (d2 * m_le)) * (((d2 - V2) / V2 + 1) * m_le) + ((d2 - V2) / V2) * m_le - 1b-50;
(hi2 - V2) / V2 -> ((hi2 - d2 * m_ge) / (d2 * m_ge)) * (((d2 - V2) / V2 + 1) * m_ge) + ((d2 - V2) / V2) * m_ge + 1b-50;
(lo3 - V3) / V3 -> ((lo3 - d3 * m_le) / (d3 * m_le)) * (((d3 - V3) / V3 + 1) * m_le) + ((d3 - V3) / V3) * m_le - 1b-50;
(hi3 - V3) / V3 -> ((hi3 - d3 * m_ge) / (d3 * m_ge)) * (((d3 - V3) / V3 + 1) * m_ge) + ((d3 - V3) / V3) * m_ge + 1b-50;
(lo4 - V4) / V4 -> ((lo4 - d4 * m_le) / (d4 * m_le)) * (((d4 - V4) / V4 + 1) * m_le) + ((d4 - V4) / V4) * m_le - 1b-50;
(hi4 - V4) / V4 -> ((hi4 - d4 * m_ge) / (d4 * m_ge)) * (((d4 - V4) / V4 + 1) * m_ge) + ((d4 - V4) / V4) * m_ge + 1b-50;
