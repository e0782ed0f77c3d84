# The plain double path of the arctangent (dupla_ertek in arkusztangens.cpp)
# where its value is atan t in cell 0 (t < 1/128): v is within 0x1.8p-46 of
# the true atan2 relatively, as in arkusztangens_dupla_ut.g, whose header
# gives the variables. The test maths.gappa_* runs this with Gappa and fails
# unless every goal is proved, or unless the code holds the lines marked
# "code:" below:
# source: arkusztangens.cpp
# source: arkuszcellak.h
# splits: automatic (the small quotients are split where Gappa chooses)
# code: const double d2 = d * d;
# code: const double d3 = d2 * d;
# code: return (h + d * (p[0] + p[1] * d)) + d3 * ((p[2] + p[3] * d) + d2 * p[4]);
# code: {{0, 0x1.921fb54442d18p+0, 0x1.921fb54442d18p+1, 0x1.921fb54442d18p+0}, {0x1.ffffffffffff7p-7, 0, -0x1.5555555035682p-20, 0, 0x1.9992c0167972cp-33}},
#
# Cell 0's value h is 0 and its p2 = p4 = 0 (the line above): h + A = A,
# p1 + 0 d = p1 and p3 + 0 d = p3 exactly. d = 64 t >= 2^-34, since t >=
# 2^-40 on this path. Hypotheses: the polynomial within 2^-49 of FT = atan t
# relatively (arkusztangens.sollya), FT within atan_hanyados_hiba of F0 = atan T
# (1-Lipschitz, |t - T| <= 2^-53 T, T <= (4/pi) atan T). MA >= 2^-41 > 0 and
# |MB| <= 2^-16 MA, so neither MA nor MA + MB is zero.
@rnd = float<ieee_64, ne>;
p1 = 0x1.ffffffffffff7p-7;
p3 = -0x1.5555555035682p-20;
p5 = 0x1.9992c0167972cp-33;
d2 rnd= d * d;
d3 rnd= d2 * d;
A rnd= d * p1;
B rnd= d3 * (p3 + d2 * p5);
v rnd= A + B;
Md2 = d * d;
Md3 = Md2 * d;
MA = d * p1;
MB = Md3 * (p3 + Md2 * p5);
Mv = MA + MB;
{ d / 64 in [@legkisebb_hanyados@, @cella_fel@] /\ (Mv - FT) / FT in [-@cella0_hiba@, @cella0_hiba@] /\ (FT - F0) / F0 in [-@atan_hanyados_hiba@, @atan_hanyados_hiba@]
  -> (v - F0) / F0 in [-@tures@b-53, @tures@b-53] /\ (v - F0) / v in [-@tures@b-53, @tures@b-53] }
(v - F0) / v -> ((v - F0) / F0) / (1 + (v - F0) / F0);
d -> (d / 64) * 64;
(v - F0) / F0 -> ((v - Mv) / Mv + 1) * ((Mv - FT) / FT + 1) * ((FT - F0) / F0 + 1) - 1;
(v - Mv) / Mv -> ((v - (A + B)) / (A + B) + 1) * (1 + ((A - MA) / MA) * (MA / Mv) + ((B - MB) / MB) * (MB / Mv)) - 1;
MA / Mv -> 1 / (1 + MB / MA);
MB / Mv -> (MB / MA) / (1 + MB / MA);
MB / MA -> Md2 * (p3 + Md2 * p5) / p1;
