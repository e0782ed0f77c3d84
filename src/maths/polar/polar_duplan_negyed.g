# The polar fields' plain sine and cosine (szogfuggvenyek_duplan_uton in
# polar.cpp), as polar_duplan.g, for j = 32..63: S = cos b and C = sin b,
# b = (64 - j) pi/128, here b = j P128 with j = 1..32. Within polar_duplan_hiba again.
# The test maths.gappa_* runs this with Gappa and fails unless every goal is
# proved, or unless the code holds the lines marked "code:" below:
# source: polar.cpp
# source: sincos/polinomok.h
# source: sincos/szinusztabla.h
# code: if (szogfuggvenyek_duplan(radian, sc_d) && szorzat_floatja(sc_d.cos, hossz, polar_ablak, m.valos) &&
# code: szorzat_floatja(sc_d.sin, hossz, polar_ablak, m.kepzetes))
# code: sc.sin = s_t + (cr + (s_t * q + cr * p));
# code: sc.cos = c_t - (sr - (c_t * q - sr * p));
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
  /\ C - (a - a * a * a / 6) in [0, @tabla_szinusz_maradek@] /\ S - (1 - a * a / 2) in [0, @tabla_koszinusz_maradek@]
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
