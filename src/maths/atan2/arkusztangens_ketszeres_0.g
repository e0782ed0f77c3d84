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
# This file: the cell c = 0, where S = t, N = 1 and the table's 0 leave
# V = U_hi + x2 exactly, for t in [kicsi_hanyados, cella_fel], split at
# every power of two (atan t >= kicsi_atan there). Below it only the quadrant's pi/2 - v and pi - v use v (smaller
# quotients without them are the tiny angles, settled apart), where
# |v - atan t| < 2^-110 is below 2^-110 of the result.
@rnd = float<ieee_64, ne>;
at3 = @at3@;
at5 = @at5@;
at7 = @at7@;
at9 = @at9@;
at11 = @at11@;
at13 = @at13@;
at15 = @at15@;
U_hi = rnd(U_hi_);
U_lo = rnd(U_lo_);
s2 rnd= U_hi * U_hi;
p rnd= s2 * (at3 + s2 * (at5 + s2 * (at7 + s2 * (at9 + s2 * (at11 + s2 * (at13 + s2 * at15))))));
x1 rnd= U_hi * p;
x2 rnd= U_lo + x1;
Ms = t * t;
MP = Ms * (at3 + Ms * (at5 + Ms * (at7 + Ms * (at9 + Ms * (at11 + Ms * (at13 + Ms * at15))))));
Md = t + t * MP;
V_hi rnd= U_hi + x2;
V_lo = U_hi + x2 - V_hi;
V = V_hi + V_lo;
ph = @pifel_dd.hi@;
pl = @pifel_dd.lo@;
pih = @pi_dd.hi@;
pil = @pi_dd.lo@;
a1 rnd= ph - V_hi;
a1lo = ph - V_hi - a1;
a2 rnd= a1lo + (pl - V_lo);
F_hi rnd= a1 + a2;
F_lo = a1 + a2 - F_hi;
F = F_hi + F_lo;
b1 rnd= pih - V_hi;
b1lo = pih - V_hi - b1;
b2 rnd= b1lo + (pil - V_lo);
G = b1 + b2;
d1 rnd= pih - F_hi;
d1lo = pih - F_hi - d1;
d2 rnd= d1lo + (pil - F_lo);
D = d1 + d2;
W2 = P2 - AU;
W3 = P - AU;
W4 = P - W2;
{ t in [@kicsi_hanyados@, @cella_fel@] /\ (U_hi - t) / t in [-1b-52, 1b-52] /\ (U_hi + U_lo - t) / t in [-@hanyados_hiba@, @hanyados_hiba@]
  /\ (Md - AU) / AU in [-@dd_polinom_relativ_hiba@, @dd_polinom_relativ_hiba@] /\ AU in [@kicsi_atan@, @u_felso@]
  /\ ph + pl - P2 in [-1b-106, 1b-106]
  /\ pih + pil - P in [-1b-105, 1b-105]
  -> (V - AU) / AU in [-@ketszeres_korlat@, @ketszeres_korlat@] /\ (F - W2) / W2 in [-@ketszeres_korlat@, @ketszeres_korlat@]
     /\ (G - W3) / W3 in [-@ketszeres_korlat@, @ketszeres_korlat@] /\ (D - W4) / W4 in [-@ketszeres_korlat@, @ketszeres_korlat@] }
V -> U_hi + x2;
(F - W2) / W2 -> ((a2 - (a1lo + (pl - V_lo))) + (ph + pl - P2) - (V - AU)) / W2;
(G - W3) / W3 -> ((b2 - (b1lo + (pil - V_lo))) + (pih + pil - P) - (V - AU)) / W3;
(D - W4) / W4 -> ((d2 - (d1lo + (pil - F_lo))) + (pih + pil - P) - (F - W2)) / W4;
V - AU -> ((V - AU) / AU) * AU;
F - W2 -> ((F - W2) / W2) * W2;
(V - AU) / AU -> (V - Md) / Md + (Md - AU) / AU + ((V - Md) / Md) * ((Md - AU) / AU);
(V - Md) / Md -> ((x2 - (U_lo + U_hi * p)) + (U_hi + U_lo - t) + (U_hi * p - t * MP)) / Md;
U_hi + U_lo - t -> ((U_hi + U_lo - t) / t) * t;
U_lo -> (U_hi + U_lo - t) - (U_hi - t);
U_hi -> t + (U_hi - t);
U_hi - t -> ((U_hi - t) / t) * t;
$ t in (1b-59, 1b-58, 1b-57, 1b-56, 1b-55, 1b-54, 1b-53, 1b-52, 1b-51, 1b-50, 1b-49, 1b-48, 1b-47, 1b-46, 1b-45, 1b-44, 1b-43, 1b-42, 1b-41, 1b-40, 1b-39, 1b-38, 1b-37, 1b-36, 1b-35, 1b-34, 1b-33, 1b-32, 1b-31, 1b-30, 1b-29, 1b-28, 1b-27, 1b-26, 1b-25, 1b-24, 1b-23, 1b-22, 1b-21, 1b-20, 1b-19, 1b-18, 1b-17, 1b-16, 1b-15, 1b-14, 1b-13, 1b-12, 1b-11, 1b-10, 1b-9, 1b-8);
