# The polar fields' plain sine and cosine (szogfuggvenyek_duplan_uton in
# polar.cpp), as polar_duplan.g, where j = 0 (S = 0, C = 1) and j = 64
# (S = 1, C = 0): there the steps with S and C are exact (a product by 0 or
# 1, a sum with 0), s = r + r p and c = 1 + q where j = 0, and s = 1 + q,
# c = -(r + r p) where j = 64. Within polar_duplan_hiba again, here from r's relative
# error: polar_redukcio_relativ where |R| >= polar_kicsi_fele
# (polar_redukcio.g; the code takes r only where |r| >= polar_kicsi, or n = 0,
# where r = x exactly and |x| >= 2^-27); R >= 0 by symmetry, and sin R lies
# in R's range too (it is R within 2^-60 relatively, and R > polar_kicsi_fele
# by nearly as much again). SR's own bound: |R + R MP - sin R| < 2^-70 sin R
# (pontos.sollya). The test maths.gappa_* runs this with Gappa and fails
# unless every goal is proved, or unless the code holds the line marked
# "code:" below:
# source: polar.cpp
# source: sincos/polinomok.h
# code: if (szogfuggvenyek_duplan(radian, sc_d) && szorzat_floatja(sc_d.cos, hossz, polar_ablak, m.valos) &&
# code: szorzat_floatja(sc_d.sin, hossz, polar_ablak, m.kepzetes))
# code: if (std::fabs(r) < polar_kicsi && n != 0)
@rnd = float<ieee_64, ne>;
sz3 = @sz3@;
sz5 = @sz5@;
sz7 = @sz7@;
kz2 = @kz2@;
kz4 = @kz4@;
kz6 = @kz6@;
kz8 = @kz8@;

r = rnd(r_);
z rnd= r * r;
p rnd= z * (sz3 + z * (sz5 + z * sz7));
q rnd= z * (kz2 + z * (kz4 + z * (kz6 + z * kz8)));
s0 rnd= r + r * p;
c0 rnd= 1 + q;

H = R;
MZ = H * H;
MP = MZ * (sz3 + MZ * (sz5 + MZ * sz7));
MQ = MZ * (kz2 + MZ * (kz4 + MZ * (kz6 + MZ * kz8)));
Ms = H + H * MP;
CR = 1 + MQ + EQ;

{ R in [@polar_kicsi_fele@, @tartomany_128@] /\ (r - R) / R in [-@polar_redukcio_relativ@, @polar_redukcio_relativ@]
  /\ (Ms - SR) / SR in [-@szinusz0_hiba_128@, @szinusz0_hiba_128@] /\ SR in [@polar_kicsi_fele@, @tartomany_128@] /\ EQ in [-@koszinusz_hiba_128@, @koszinusz_hiba_128@]
  -> (s0 - SR) / SR in [-@polar_duplan_hiba@, @polar_duplan_hiba@] /\ (c0 - CR) / CR in [-@polar_duplan_hiba@, @polar_duplan_hiba@]
     /\ (s0 - SR) / s0 in [-@polar_ablak-1@b-53, @polar_ablak-1@b-53] /\ (c0 - CR) / c0 in [-@polar_ablak-1@b-53, @polar_ablak-1@b-53] }
(s0 - SR) / s0 -> ((s0 - SR) / SR) / (1 + (s0 - SR) / SR);
(c0 - CR) / c0 -> ((c0 - CR) / CR) / (1 + (c0 - CR) / CR);
(s0 - SR) / SR -> (s0 - Ms) / Ms + (Ms - SR) / SR + ((s0 - Ms) / Ms) * ((Ms - SR) / SR);
(c0 - CR) / CR -> ((c0 - (1 + MQ)) - EQ) / CR;
r -> R * (1 + (r - R) / R);
