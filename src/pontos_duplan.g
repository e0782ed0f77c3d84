# The plain double sine and cosine (szogfuggvenyek_duplan in pontos.cpp):
# s and c are within 4.6e-16 (2^-50.9) of sin r and cos r, relatively. The
# test maths.gappa_* runs this with Gappa and fails unless every goal is
# proved, or unless the code holds the lines marked "code:" below.
#
# From that to the window of the polar fields: with v the true value in
# [2^E, 2^(E+1)) and u = 2^(E-52), |s - v| < 4.6e-16 2^(E+1) < 4.15 u, and
# the correctly rounded value is within u/2 of v: within 4.65 u of s. Where
# both lie in v's binade that is at most 4 doubles apart; where s lies in
# the binade below (doubles u/2 apart) |s - v| < 4.6e-16 2^E (1 + 2^-50)
# < 2.1 u, at most 4 of them, plus 2^E itself; where above, likewise: never
# more than 5 doubles apart (Modell.PlainDoubleBoundGivesThePolarFieldsWindow
# checks the binade's ends with MPFR: 4 at most). So every double within 5
# units of s and c holds the correctly rounded ones:
# code: szorzat_floatja(sc_d.cos, hossz, 5, m.valos)
# code: szorzat_floatja(sc_d.sin, hossz, 5, m.kepzetes)
#
# Variables: r = rhi + rlo the reduced argument (R exactly), a = i/128 its
# cell, S, C = sin a, cos a and Shi + Slo, Chi + Clo the table's nearest
# double-doubles of them, h the computed r - a, p, q the polynomials, s, c
# the results; H, MP, MQ, Ms, Mc the same in exact arithmetic, SR, CR the
# true sin R and cos R.
#
# Hypotheses, and why they hold:
# - r >= 0: every step is odd (sine) or even (cosine) in r, and rounding to
#   nearest is symmetric, so r < 0 gives the same values with their signs;
# - |rhi - a| <= 1/256: tabla_hely rounds |rhi| 128 on exact values;
# - the reduction: r within 2^-105 of R, and within 2^-79 of it where |R| <=
#   2^-8 (redukcio_gyors.g, _0.g prove it; where |r| < 2^-50 the path is not
#   taken), |rlo| <= 2^-54 (a normalised double-double below 1), and without
#   reduction r = x exactly;
# - S, C: sin a and cos a lie within the next term of their alternating
#   Taylor series: S - (a - a^3/6) in [0, a^5/120], C - (1 - a^2/2) in
#   [0, a^4/24]; the table holds their nearest double-doubles (checked with
#   MPFR by Modell.SineAndCosineTablesAreMpfrs);
# - the polynomials: |H P - (sin H - H)| < 2^-80 (EP), |Q - (cos H - 1)| <
#   2^-90 (EQ), and in cell 0 |H + H P - sin H| < 2^-72 sin H, for
#   |H| <= 2^-8 + 2^-50 (pontos.sollya).
#
# This file: the cells i = 1..101 (a up to 101/128 > pi/4), split into 25
# ranges of a. pontos_duplan_0.g: cell 0, where s = h + h p and c = 1 + q.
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

h rnd= (rhi - a) + rlo;
z rnd= h * h;
p rnd= z * (sz3 + z * (sz5 + z * sz7));
q rnd= z * (kz2 + z * (kz4 + z * (kz6 + z * kz8)));
ch rnd= Chi * h;
sh rnd= Shi * h;
s rnd= Shi + (ch + (((Slo + Clo * h) + Shi * q) + ch * p));
c rnd= Chi - (sh - (((Clo - Slo * h) + Chi * q) - sh * p));

H = R - a;
MZ = H * H;
MP = MZ * (sz3 + MZ * (sz5 + MZ * sz7));
MQ = MZ * (kz2 + MZ * (kz4 + MZ * (kz6 + MZ * kz8)));
SH = H + H * MP + EP;
CH = 1 + MQ + EQ;
SR = S * CH + C * SH;
CR = C * CH - S * SH;
Ms = Shi + (Chi * H + (((Slo + Clo * H) + Shi * MQ) + Chi * H * MP));
Mc = Chi - (Shi * H - (((Clo - Slo * H) + Chi * MQ) - Shi * H * MP));

{ a in [0.0078125, 0.7890625] /\ rhi - a in [-0.00390625, 0.00390625] /\ rlo in [-1b-54, 1b-54]
  /\ rhi + rlo - R in [-1b-105, 1b-105]
  /\ S - (a - a * a * a / 6) in [0, 0.0026] /\ C - (1 - a * a / 2) in [0, 0.0163]
  /\ EP in [-1b-80, 1b-80] /\ EQ in [-1b-90, 1b-90]
  -> (s - SR) / SR in [-4.6e-16, 4.6e-16] /\ (c - CR) / CR in [-4.6e-16, 4.6e-16] }
Shi + Slo - S -> Slo - (S - Shi);
Chi + Clo - C -> Clo - (C - Chi);
H -> ((rhi - a) + rlo) - (rhi + rlo - R);
h - H -> (h - ((rhi - a) + rlo)) + (rhi + rlo - R);
(s - SR) / SR -> ((s - Ms) + (Ms - SR)) / SR;
(c - CR) / CR -> ((c - Mc) + (Mc - CR)) / CR;
Ms - SR -> (Shi + Slo - S) + (Chi + Clo - C) * H + (Shi - S) * MQ + (Chi - C) * H * MP - S * EQ - C * EP;
Mc - CR -> (Chi + Clo - C) - (Shi + Slo - S) * H + (Chi - C) * MQ - (Shi - S) * H * MP - C * EQ + S * EP;
$ a in 25;
