# The plain double path of the arctangent (dupla_ertek in arkusztangens.cpp)
# where its value is atan t and the cell is i >= 1: v is within 0x1.8p-46
# (2^-45.4) of the true atan2 relatively, both to V and to v: tures 2^-53,
# with tures taken from the code (@tures@ below). The rounding test
# (eldontott) takes |v - V| <= tures 2^-53 |v| as less than tures units of
# v's last place, since a normal double is less than 2^53 of its units. The test
# maths.gappa_* runs this with Gappa and fails unless every goal is proved,
# or unless the code holds the lines marked "code:" below:
# source: arkusztangens.cpp
# source: arkuszcellak.h
# code: const double d2 = d * d;
# code: const double d3 = d2 * d;
# code: return (h + d * (p[0] + p[1] * d)) + d3 * ((p[2] + p[3] * d) + d2 * p[4]);
# code: return ((b + (tures - 0x10000000U)) & 0x1fffffffU) > 2 * tures;
# What the path returns on that decision: the float of v where it holds.
# code: f = static_cast<float>(v);
# code: return eldontott(v);
#
# Variables: d = 64 t - i, exact (arkusztangens_cella.g); p1..p5 the cell's
# coefficients and h its value at c = i/64 (arkuszcellak.h); H = atan c
# exactly; F0 = atan T - atan c for the true quotient T, FT = atan t - atan c
# for the computed t; V = H + F0, the true atan2; MA + MB the polynomial in
# exact arithmetic.
#
# Hypotheses, and why they hold:
# - |d| <= 1/2 (arkusztangens_cella.g);
# - |p1| <= 2^-6, and so on: the largest of each coefficient over all cells
#   (arkusztangens.sollya certifies each);
# - H in [atan(1/64), pi/4], h the double nearest to it (Sollya rounds it);
# - |F0| <= H / 2: the cell is within 1/128 of c (d, t exact enough), and
#   arkusztangens.sollya certifies atan((i +- 1/2)/64) within half of atan c
#   of it (0.49997 at i = 1, less beyond); V = atan T >= atan(1/128), <= pi/4;
# - |MA + MB - FT| <= cella_hiba V (arkuszcellak.h, taken from there):
#   arkusztangens.sollya certifies it within cella_hiba of atan((i - 1/2)/64),
#   the least atan t in the cell, with room for atan T being at least that
#   times 1 - 2^-53;
# - |FT - F0| <= atan_hanyados_hiba V: atan is 1-Lipschitz, |t - T| <= 2^-53 T
#   (arkusztangens_cella.g) and T <= (4/pi) atan T for T in [0, 1].
#
# This file: the first quadrant's formula atan t, cells i >= 1 (split where
# H crosses a power of two). arkusztangens_dupla_ut_pi.g: pi/2 - atan t,
# pi - atan t, pi/2 + atan t, every cell; _0.g: atan t in cell 0. A negative
# y negates the table's entries, so the roundings are the same.
@rnd = float<ieee_64, ne>;
d2 rnd= d * d;
d3 rnd= d2 * d;
A rnd= d * (p1 + p2 * d);
B rnd= d3 * ((p3 + p4 * d) + d2 * p5);
v rnd= (h + A) + B;
Md2 = d * d;
Md3 = Md2 * d;
MA = d * (p1 + p2 * d);
MB = Md3 * ((p3 + p4 * d) + Md2 * p5);
Mv = (h + MA) + MB;
V = H + F0;
{ d in [-0.5, 0.5] /\ p1 in [-@cella_p1_meret@, @cella_p1_meret@] /\ p2 in [-@cella_p2_meret@, @cella_p2_meret@]
  /\ p3 in [-@cella_p3_meret@, @cella_p3_meret@] /\ p4 in [-@cella_p4_meret@, @cella_p4_meret@] /\ p5 in [-@cella_p5_meret@, @cella_p5_meret@]
  /\ H in [@cella_h_also@, @cella_felso@] /\ (h - H) / H in [-1b-53, 1b-53] /\ F0 / H in [-@cella_szelesseg@, @cella_szelesseg@] /\ V in [@cella_v_also@, @cella_felso@]
  /\ (MA + MB - FT) / V in [-@cella_hiba@, @cella_hiba@] /\ (FT - F0) / V in [-@atan_hanyados_hiba@, @atan_hanyados_hiba@]
  -> (v - V) / V in [-@tures@b-53, @tures@b-53] /\ (v - V) / v in [-@tures@b-53, @tures@b-53] }
(v - V) / v -> ((v - V) / V) / (1 + (v - V) / V);
(v - V) / V -> (v - Mv) / V + ((h - H) / H) * (H / V) + (MA + MB - FT) / V + (FT - F0) / V;
H / V -> 1 / (1 + F0 / H);
H + F0 -> H * (1 + F0 / H);
$ H in (0.03125, 0.0625, 0.125, 0.25, 0.5);
