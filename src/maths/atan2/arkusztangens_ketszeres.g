# The double-double path of the arctangent (arkusz_gyors with the quadrant's
# pi/2 - v and pi - v, in ketszeres_ertek in arkusztangens.cpp): its value
# is within 2^-64 of the true one, the bound its rounding test is given. The
# test maths.gappa_* runs this with Gappa and fails unless every goal is
# proved, or unless the code gives the rounding test that bound:
# source: arkusztangens.cpp
# source: arkuszcellak.h
# code: if (!csak_lassan && egyszeresre_dontheto(v, ketszeres_korlat, eredmeny))
#
# Variables: t = k/n exactly and t_hi + t_lo its double-double quotient; c
# the cell; S, N the numerator and denominator of u as double-doubles (two-
# sums and exact products written out: s_lo = a + b - s_hi); U_hi + U_lo
# their quotient; p the polynomial; V = V_hi + V_lo the value; F, G, D the
# quadrant's pi/2 - V, pi - V, pi - F; Mu = (t - c) / (1 + t c), MP, W and
# W2..W4 the same in exact arithmetic, T = atan c, AU = atan Mu.
#
# Hypotheses, and why they hold:
# - t_hi + t_lo within hanyados_hiba of t, and U_hi + U_lo within it of S / N
#   (arkusztangens_hanyados.g), each low part within half a unit of its
#   high part (two-sum);
# - the two-sums and the exact product (ket_osszeg, ket_szorzat) are exact:
#   Knuth's two-sum always, the product with a fused multiply-add or
#   Dekker's split for these magnitudes;
# - the approximation (arkusztangens.sollya): |Mu P(Mu^2) - (atan Mu - Mu)|
#   < dd_polinom_hiba for |Mu| <= u_felso, and < dd_polinom_relativ_hiba
#   |atan Mu| relatively;
# - Thi + Tlo, ph + pl, pih + pil the double-doubles nearest to atan c,
#   pi/2 and pi (the table test with MPFR, arkusztangens.sollya).
#
# This file: the cells c >= cella_lepes. The cell is chosen on exact values,
# so |t_hi - c| <= cella_fel; that t_hi - c is exact is a goal below. Split where T
# crosses a power of two. arkusztangens_ketszeres_0.g: c = 0.
@rnd = float<ieee_64, ne>;
at3 = @at3@;
at5 = @at5@;
at7 = @at7@;
at9 = @at9@;
at11 = @at11@;
at13 = @at13@;
at15 = @at15@;
c = fixed<-6, dn>(c_);
t_hi = rnd(t_hi_);
t_lo = rnd(t_lo_);
sz_hi rnd= t_hi - c;
S_hi rnd= sz_hi + t_lo;
S_lo = sz_hi + t_lo - S_hi;
TC_hi rnd= t_hi * c;
TC_lo = t_hi * c - TC_hi;
E_hi rnd= 1 + TC_hi;
E_lo = 1 + TC_hi - E_hi;
B rnd= TC_lo + t_lo * c;
s_hi rnd= E_hi + B;
s_lo = E_hi + B - s_hi;
w rnd= s_lo + E_lo;
N_hi rnd= s_hi + w;
N_lo = s_hi + w - N_hi;
U_hi = rnd(U_hi_);
U_lo = rnd(U_lo_);
s2 rnd= U_hi * U_hi;
p rnd= s2 * (at3 + s2 * (at5 + s2 * (at7 + s2 * (at9 + s2 * (at11 + s2 * (at13 + s2 * at15))))));
x1 rnd= U_hi * p;
x2 rnd= U_lo + x1;
A_hi rnd= U_hi + x2;
A_lo = U_hi + x2 - A_hi;
Thi = rnd(Thi_);
Tlo = rnd(Tlo_);
v1 rnd= Thi + A_hi;
v1lo = Thi + A_hi - v1;
y rnd= v1lo + (Tlo + A_lo);
V_hi rnd= v1 + y;
V_lo = v1 + y - V_hi;
ph = @pifel_dd.hi@;
pl = @pifel_dd.lo@;
pih = @pi_dd.hi@;
pil = @pi_dd.lo@;
# pi/2 - v: osszeg(pifel_dd, -v), and pi - that or pi - v.
a1 rnd= ph - V_hi;
a1lo = ph - V_hi - a1;
a2 rnd= a1lo + (pl - V_lo);
F_hi rnd= a1 + a2;
F_lo = a1 + a2 - F_hi;
b1 rnd= pih - V_hi;
b1lo = pih - V_hi - b1;
b2 rnd= b1lo + (pil - V_lo);
G = b1 + b2;
d1 rnd= pih - F_hi;
d1lo = pih - F_hi - d1;
d2 rnd= d1lo + (pil - F_lo);
D = d1 + d2;
V = V_hi + V_lo;
F = F_hi + F_lo;

Mu = (t - c) / (1 + t * c);
Ms = Mu * Mu;
MP = Ms * (at3 + Ms * (at5 + Ms * (at7 + Ms * (at9 + Ms * (at11 + Ms * (at13 + Ms * at15))))));
W = T + AU;
W2 = P2 - W;
W3 = P - W;
W4 = P - W2;
SS = S_hi + S_lo;
NN = N_hi + N_lo;

{ c in [@cella_lepes@, 1] /\ t in [@cella_fel@, 1] /\ t - c in [-@cella_fel@, @cella_fel@] /\ t_hi in [@cella_fel@, 1]
  /\ t_hi - c in [-@cella_fel@, @cella_fel@]
  /\ t_hi + t_lo - t in [-@hanyados_hiba@, @hanyados_hiba@] /\ t_lo in [-1b-53, 1b-53]
  /\ U_hi + U_lo - SS / NN in [-1b-106, 1b-106] /\ U_lo in [-@u_lo_felso@, @u_lo_felso@] /\ U_hi in [-@u_felso@, @u_felso@]
  /\ T in [@atan_cella_also@, @cella_felso@] /\ Thi - T in [-1b-53, 1b-53] /\ Thi + Tlo - T in [-1b-106, 1b-106] /\ Tlo in [-1b-54, 1b-54]
  /\ AU in [-@u_felso@, @u_felso@] /\ Mu + Mu * MP - AU in [-@dd_polinom_hiba@, @dd_polinom_hiba@]
  /\ ph + pl - P2 in [-1b-106, 1b-106]
  /\ pih + pil - P in [-1b-105, 1b-105]
  -> sz_hi - (t_hi - c) in [0, 0] /\ (V - W) / W in [-@ketszeres_korlat@, @ketszeres_korlat@] /\ (F - W2) / W2 in [-@ketszeres_korlat@, @ketszeres_korlat@]
     /\ (G - W3) / W3 in [-@ketszeres_korlat@, @ketszeres_korlat@] /\ (D - W4) / W4 in [-@ketszeres_korlat@, @ketszeres_korlat@] }
(F - W2) / W2 -> ((a2 - (a1lo + (pl - V_lo))) + (ph + pl - P2) - (V - W)) / W2;
(G - W3) / W3 -> ((b2 - (b1lo + (pil - V_lo))) + (pih + pil - P) - (V - W)) / W3;
(D - W4) / W4 -> ((d2 - (d1lo + (pil - F_lo))) + (pih + pil - P) - (F - W2)) / W4;
V - W -> ((V - W) / W) * W;
F - W2 -> ((F - W2) / W2) * W2;
(V - W) / W -> ((y - (v1lo + (Tlo + A_lo))) + (Thi + Tlo - T) + (A_hi + A_lo - AU)) / W;
A_hi + A_lo - AU -> (x2 - (U_lo + U_hi * p)) + (U_hi * p - Mu * MP) + (U_hi + U_lo - Mu) + (Mu + Mu * MP - AU);
U_hi + U_lo - Mu -> (U_hi + U_lo - SS / NN) + (SS / NN - Mu);
SS / NN - Mu -> ((SS - (t - c)) - Mu * (NN - (1 + t * c))) / NN;
SS - (t - c) -> (t_hi + t_lo - t) + (sz_hi - (t_hi - c));
NN - (1 + t * c) -> (t_hi + t_lo - t) * c + (B - (TC_lo + t_lo * c)) + (w - (s_lo + E_lo));
NN -> 1 + t * c + (NN - (1 + t * c));
U_hi * p - Mu * MP -> (U_hi - Mu) * p + Mu * (p - MP);
U_hi - Mu -> (U_hi + U_lo - Mu) - U_lo;
$ T in (0.03125, 0.0625, 0.125, 0.25, 0.5);
