# The double-double sine and cosine (szinusz_koszinusz_dd in pontos.cpp):
# their values are within 2^-65 (sine) and 2^-66 (cosine) of sin r and cos r,
# the bounds their rounding tests are given. The test maths.gappa_* runs this
# with Gappa and fails unless every goal is proved, or unless the code gives
# the rounding tests those bounds:
# code: kerekit(sc.sin, 0x1p-65, eredmeny.sin)
# code: kerekit(sc.cos, 0x1p-66, eredmeny.cos)
#
# Hypotheses, and why they hold:
# - r >= 0 by symmetry (every step is odd or even in r, rounding to nearest
#   symmetric); |rhi - a| <= 1/256 (tabla_hely rounds on exact values);
# - the two-sums and exact products (ket_osszeg, ket_szorzat) are exact, and
#   are written out here as such (s1lo = Shi + ch_hi - s1);
# - the reduction: rhi + rlo within 2^-104 of R where the exact reduction
#   is used (redukcio_pontos.g proves it), and within
#   2^-105, and 2^-79 of R where |R| <= 2^-8, where the quick one is
#   (redukcio_gyors.g, _0.g prove it); |rlo| <= 2^-54;
# - S, C within the next term of their Taylor series, the table the nearest
#   double-doubles (Modell.SineAndCosineTablesAreMpfrs);
# - the polynomials (pontos.sollya): |H P - (sin H - H)| < 2^-80 (EP),
#   |Q - (cos H - 1)| < 2^-90 (EQ), and in cell 0 |H + H P - sin H| <
#   2^-72 sin H.
#
# This file: the cells i = 1..101, split at every cell. Its sine's bound
# comes out at 2^-65.3 (measured against MPFR: 2^-67.5, so the split, not the
# code, is what keeps it from 2^-66). pontos_ketszeres_0.g: cell 0.
@rnd = float<ieee_64, ne>;
sz3 = -0x1.5555555555555p-3;
sz5 = 0x1.1111111111111p-7;
sz7 = -0x1.a01a01a01a01ap-13;
kz2 = -0x1p-1;
kz4 = 0x1.5555555555555p-5;
kz6 = -0x1.6c16c16c16c17p-10;
kz8 = 0x1.a01a01a01a01ap-16;
a = fixed<-7, dn>(a_);
rhi = rnd(rhi_);
rlo = rnd(rlo_);
Shi = rnd(S);
Slo = rnd(S - Shi);
Chi = rnd(C);
Clo = rnd(C - Chi);
hh rnd= rhi - a;
h_hi rnd= hh + rlo;
h_lo = hh + rlo - h_hi;
z rnd= h_hi * h_hi;
p rnd= z * (sz3 + z * (sz5 + z * sz7));
q rnd= z * (kz2 + z * (kz4 + z * (kz6 + z * kz8)));
hp rnd= h_hi * p;
ch_hi rnd= Chi * h_hi;
ch_lo0 = Chi * h_hi - ch_hi;
sh_hi rnd= Shi * h_hi;
sh_lo0 = Shi * h_hi - sh_hi;
u1 rnd= Chi * h_lo;
u2 rnd= Clo * h_hi;
u3 rnd= u1 + u2;
ch_lo rnd= ch_lo0 + u3;
v1 rnd= Shi * h_lo;
v2 rnd= Slo * h_hi;
v3 rnd= v1 + v2;
sh_lo rnd= sh_lo0 + v3;
s1 rnd= Shi + ch_hi;
s1lo = Shi + ch_hi - s1;
t1 rnd= Slo + ch_lo;
t2 rnd= Shi * q;
t3 rnd= Chi * hp;
t4 rnd= t2 + t3;
t5 rnd= t1 + t4;
sin_lo rnd= s1lo + t5;
c1 rnd= Chi - sh_hi;
c1lo = Chi - sh_hi - c1;
w1 rnd= Clo - sh_lo;
w2 rnd= Chi * q;
w3 rnd= Shi * hp;
w4 rnd= w2 - w3;
w5 rnd= w1 + w4;
cos_lo rnd= c1lo + w5;
sin_v = s1 + sin_lo;
cos_v = c1 + cos_lo;

H = R - a;
MZ = H * H;
MP = MZ * (sz3 + MZ * (sz5 + MZ * sz7));
MQ = MZ * (kz2 + MZ * (kz4 + MZ * (kz6 + MZ * kz8)));
SH = H + H * MP + EP;
CH = 1 + MQ + EQ;
SR = S * CH + C * SH;
CR = C * CH - S * SH;
Ms = Shi + Slo + Chi * (h_hi + h_lo) + Clo * h_hi + Shi * q + Chi * h_hi * p;
Mc = Chi + Clo - Shi * (h_hi + h_lo) - Slo * h_hi + Chi * q - Shi * h_hi * p;

{ a in [0.0078125, 0.7890625] /\ rhi - a in [-0.00390625, 0.00390625] /\ rlo in [-1b-54, 1b-54]
  /\ rhi + rlo - R in [-1b-104, 1b-104]
  /\ S - (a - a * a * a / 6) in [0, 0.0026] /\ C - (1 - a * a / 2) in [0, 0.0163]
  /\ EP in [-1b-80, 1b-80] /\ EQ in [-1b-90, 1b-90]
  -> hh - (rhi - a) in [0, 0] /\ (sin_v - SR) / SR in [-1b-65, 1b-65] /\ (cos_v - CR) / CR in [-1b-66, 1b-66] }
(sin_v - SR) / SR -> ((sin_v - Ms) + (Ms - SR)) / SR;
(cos_v - CR) / CR -> ((cos_v - Mc) + (Mc - CR)) / CR;
sin_v - Ms -> (sin_lo - (s1lo + t5)) + (t5 - (t1 + t4)) + (t1 - (Slo + ch_lo)) + (t4 - (t2 + t3)) + (t2 - Shi * q) + (t3 - Chi * hp) + Chi * (hp - h_hi * p) + (ch_lo - (ch_lo0 + u3)) + (u3 - (u1 + u2)) + (u1 - Chi * h_lo) + (u2 - Clo * h_hi);
cos_v - Mc -> (cos_lo - (c1lo + w5)) + (w5 - (w1 + w4)) + (w1 - (Clo - sh_lo)) + (w4 - (w2 - w3)) + (w2 - Chi * q) - (w3 - Shi * hp) - Shi * (hp - h_hi * p) - (sh_lo - (sh_lo0 + v3)) - (v3 - (v1 + v2)) - (v1 - Shi * h_lo) - (v2 - Slo * h_hi);
Ms - SR -> (Shi + Slo - S) + (Chi + Clo - C) * H + Chi * (h_hi + h_lo - H) + Clo * (h_hi - H) + (Shi - S) * MQ + Shi * (q - MQ) + Chi * (h_hi * p - H * MP) + (Chi - C) * H * MP - S * EQ - C * EP;
Mc - CR -> (Chi + Clo - C) - (Shi + Slo - S) * H - Shi * (h_hi + h_lo - H) - Slo * (h_hi - H) + (Chi - C) * MQ + Chi * (q - MQ) - Shi * (h_hi * p - H * MP) - (Shi - S) * H * MP - C * EQ + S * EP;
Shi + Slo - S -> Slo - (S - Shi);
Chi + Clo - C -> Clo - (C - Chi);
H -> ((rhi - a) + rlo) - (rhi + rlo - R);
h_hi + h_lo - H -> (hh - (rhi - a)) + (rhi + rlo - R);
h_hi - H -> (h_hi + h_lo - H) - h_lo;
h_hi * p - H * MP -> (h_hi - H) * p + H * (p - MP);
$ a in 101;
