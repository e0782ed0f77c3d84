# The polar fields' plain sine and cosine (szogfuggvenyek_duplan_uton in
# polar.cpp): s and c are within polar_duplan_hiba of sin x and cos x,
# relatively. The test maths.gappa_* runs this with Gappa and fails unless
# every goal is proved, or unless the code holds the lines marked "code:"
# below:
# source: polar.cpp
# source: sincos/polinomok.h
# source: sincos/szinusztabla.h
# code: if (szogfuggvenyek_duplan(radian, sc_d) && szorzat_floatja(sc_d.cos, hossz, polar_ablak, m.valos) &&
# code: szorzat_floatja(sc_d.sin, hossz, polar_ablak, m.kepzetes))
# code: sc.sin = s_t + (cr + (s_t * q + cr * p));
# code: sc.cos = c_t - (sr - (c_t * q - sr * p));
#
# Variables: x = n pi/128 + R, r the computed R, S, C = sin, cos (n pi/128)
# and Shi, Chi the table's doubles of them, p, q the polynomials, s, c the
# results; MP, MQ, Ms, Mc the same in exact arithmetic from R, SX, CX the
# true sin x and cos x, SR, CR the true sin R and cos R.
#
# Hypotheses, and why they hold:
# - |R| <= tartomany_128, |r - R| <= polar_redukcio_hiba (polar_redukcio.g);
# - a = j P128, P128 = pi/128 within q_reszek_hiba of q1 + q2 + q3
#   (pontos.sollya);
# - the quarter turns: with n = 64 m + j, S and C are sin, cos (j pi/128)
#   swapped and negated by m; since rounding is symmetric, s and c are then
#   exactly the c and s (or their negatives) of j, so j = 0..64 suffices.
#   This file: j = 1..32 (S = sin a, C = cos a, a = j pi/128);
#   polar_duplan_negyed.g: j = 32..63, S = cos b, C = sin b, b = (64 - j)
#   pi/128; polar_duplan_0.g: j = 0 and 64, where the result may be tiny;
# - S, C lie within the next term of their alternating Taylor series, at
#   most tabla_szinusz_maradek and tabla_koszinusz_maradek for a <= pi/4
#   (pontos.sollya), and
#   Shi, Chi are their nearest doubles (Szogfuggvenyek.TablesAreMpfrs);
# - the polynomials: |R + R MP - sin R| < 2^-77 (EP), |1 + MQ - cos R| <
#   2^-84 (EQ) for |R| <= tartomany_128, the reduction's whole reach
#   (pontos.sollya; the bounds and the interval are polinomok.h's, taken
#   from there).
#
# The window of the polar fields (polar_ablak in polar.cpp, taken from there):
# the goal's second part, |s - v| <= (polar_ablak - 1) 2^-53 |s| for the true
# value v, is less than polar_ablak - 1 units of s's last place, since a
# normal double is less than 2^53 of its units; the correctly rounded value
# is within half a unit of v's binade of v, at most one unit of s's (v is
# within a factor 1 + 2^-50 of s). So every double within polar_ablak units
# of s and c holds the correctly rounded ones
# (Polar.PlainDoubleBoundGivesTheWindow checks the binade's ends
# with MPFR). Here as in _negyed.g and _0.g:
@rnd = float<ieee_64, ne>;
sz3 = @sz3@;
sz5 = @sz5@;
sz7 = @sz7@;
kz2 = @kz2@;
kz4 = @kz4@;
kz6 = @kz6@;
kz8 = @kz8@;
q1 = @q1@;
q2 = @q2@;
q3 = @q3@;

j = int<ne>(j_);
a = j * P128;
r = rnd(r_);
Shi = rnd(S);
Chi = rnd(C);

z rnd= r * r;
p rnd= z * (sz3 + z * (sz5 + z * sz7));
q rnd= z * (kz2 + z * (kz4 + z * (kz6 + z * kz8)));
cr rnd= Chi * r;
sr rnd= Shi * r;
s rnd= Shi + (cr + (Shi * q + cr * p));
c rnd= Chi - (sr - (Chi * q - sr * p));

MZ = R * R;
MP = MZ * (sz3 + MZ * (sz5 + MZ * sz7));
MQ = MZ * (kz2 + MZ * (kz4 + MZ * (kz6 + MZ * kz8)));
SR = R + R * MP + EP;
CR = 1 + MQ + EQ;
SX = S * CR + C * SR;
CX = C * CR - S * SR;
Ms = Shi + (Chi * R + (Shi * MQ + Chi * R * MP));
Mc = Chi - (Shi * R - (Chi * MQ - Shi * R * MP));

{ j in [1, @fel_negyed/2@] /\ P128 - (q1 + q2 + q3) in [-@q_reszek_hiba@, @q_reszek_hiba@] /\ R in [-@tartomany_128@, @tartomany_128@]
  /\ r - R in [-@polar_redukcio_hiba@, @polar_redukcio_hiba@]
  /\ S - (a - a * a * a / 6) in [0, @tabla_szinusz_maradek@] /\ C - (1 - a * a / 2) in [0, @tabla_koszinusz_maradek@]
  /\ EP in [-@szinusz_hiba_128@, @szinusz_hiba_128@] /\ EQ in [-@koszinusz_hiba_128@, @koszinusz_hiba_128@]
  -> (s - SX) / SX in [-@polar_duplan_hiba@, @polar_duplan_hiba@] /\ (c - CX) / CX in [-@polar_duplan_hiba@, @polar_duplan_hiba@]
     /\ (s - SX) / s in [-@polar_ablak-1@b-53, @polar_ablak-1@b-53] /\ (c - CX) / c in [-@polar_ablak-1@b-53, @polar_ablak-1@b-53] }
(s - SX) / s -> ((s - SX) / SX) / (1 + (s - SX) / SX);
(c - CX) / c -> ((c - CX) / CX) / (1 + (c - CX) / CX);
(s - SX) / SX -> ((s - Ms) + (Ms - SX)) / SX;
(c - CX) / CX -> ((c - Mc) + (Mc - CX)) / CX;
Ms - SX -> (Shi - S) + (Chi - C) * R + (Shi - S) * MQ + (Chi - C) * R * MP - S * EQ - C * EP;
Mc - CX -> (Chi - C) - (Shi - S) * R + (Chi - C) * MQ - (Shi - S) * R * MP - C * EQ + S * EP;
$ j in 32;
