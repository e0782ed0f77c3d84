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
# This file: cell 0, where S = 0 and C = 1 leave sin = h_hi + (h_lo + h_hi p)
# and cos = 1 + q (every product with 0 or 1 and every sum with 0 exact), for
# |r| from 2^-70 (no double comes nearer than about 2^-61 to a multiple of
# pi/2: 6381956970095103 2^797, in the hard cases) to 1/256, split at every
# power of two.
@rnd = float<ieee_64, ne>;
sz3 = -0x1.5555555555555p-3;
sz5 = 0x1.1111111111111p-7;
sz7 = -0x1.a01a01a01a01ap-13;
kz2 = -0x1p-1;
kz4 = 0x1.5555555555555p-5;
kz6 = -0x1.6c16c16c16c17p-10;
kz8 = 0x1.a01a01a01a01ap-16;
h_hi = rnd(h_hi_);
h_lo = rnd(h_lo_);
z rnd= h_hi * h_hi;
p rnd= z * (sz3 + z * (sz5 + z * sz7));
q rnd= z * (kz2 + z * (kz4 + z * (kz6 + z * kz8)));
hp rnd= h_hi * p;
sl rnd= h_lo + hp;
sin_v = h_hi + sl;
cos_v = 1 + q;
MZ = R * R;
MP = MZ * (sz3 + MZ * (sz5 + MZ * sz7));
MQ = MZ * (kz2 + MZ * (kz4 + MZ * (kz6 + MZ * kz8)));
Ms = R + R * MP;
CR = 1 + MQ + EQ;
{ R in [1b-70, 0.00390625] /\ (h_hi + h_lo - R) / R in [-1b-70, 1b-70] /\ (h_hi - R) / R in [-1b-52, 1b-52]
  /\ (Ms - SR) / SR in [-1b-72, 1b-72] /\ EQ in [-1b-90, 1b-90]
  -> (sin_v - SR) / SR in [-1b-65, 1b-65] /\ (cos_v - CR) / CR in [-1b-66, 1b-66] }
(sin_v - SR) / SR -> (sin_v - Ms) / Ms + (Ms - SR) / SR + ((sin_v - Ms) / Ms) * ((Ms - SR) / SR);
(sin_v - Ms) / Ms -> ((sl - (h_lo + hp)) + (hp - h_hi * p) + (h_hi + h_lo - R) + (h_hi - R) * p + R * (p - MP)) / Ms;
(cos_v - CR) / CR -> ((q - MQ) - EQ) / CR;
h_hi + h_lo - R -> ((h_hi + h_lo - R) / R) * R;
h_hi - R -> ((h_hi - R) / R) * R;
h_lo -> (h_hi + h_lo - R) - (h_hi - R);
h_hi -> R + (h_hi - R);
$ R in (1b-69, 1b-68, 1b-67, 1b-66, 1b-65, 1b-64, 1b-63, 1b-62, 1b-61, 1b-60, 1b-59, 1b-58, 1b-57, 1b-56, 1b-55, 1b-54, 1b-53, 1b-52, 1b-51, 1b-50, 1b-49, 1b-48, 1b-47, 1b-46, 1b-45, 1b-44, 1b-43, 1b-42, 1b-41, 1b-40, 1b-39, 1b-38, 1b-37, 1b-36, 1b-35, 1b-34, 1b-33, 1b-32, 1b-31, 1b-30, 1b-29, 1b-28, 1b-27, 1b-26, 1b-25, 1b-24, 1b-23, 1b-22, 1b-21, 1b-20, 1b-19, 1b-18, 1b-17, 1b-16, 1b-15, 1b-14, 1b-13, 1b-12, 1b-11, 1b-10, 1b-9);
