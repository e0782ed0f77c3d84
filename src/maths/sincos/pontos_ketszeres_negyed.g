# The double-double sine and cosine (szinusz_koszinusz_dd in pontos.cpp),
# the cells j = 64..127 of n = 128 m + j: S = sin(j pi/256) = cos b and C =
# cos(j pi/256) = sin b with b = (128 - j) pi/256 = k pi/256, k = 1..64. The
# same computation, bounds and hypotheses as pontos_ketszeres.g (which see);
# here the cosine's error is largest, at k = 1 (j = 127), where the larger
# bound is needed. The thresholds:
# source: pontos.cpp
# source: polinomok.h
# source: redukcio.h
# source: szinusztabla.h
# code: korlat = (n & 127U) == 1U || (n & 127U) == 127U ? korlat_kozel : korlat_altalanos;
# code: if (!duplara_dontheto(sc.sin, korlat, eredmeny.sin))
# code: if (!duplara_dontheto(sc.cos, korlat, eredmeny.cos))
# Cells j = 1, where the larger bound is needed, and 2, the first with the
# smaller, first:
# first pass: j in 2
@rnd = float<ieee_64, ne>;
sz3 = @sz3@;
sz5 = @sz5@;
sz7 = @sz7@;
kz2 = @kz2@;
kz4 = @kz4@;
kz6 = @kz6@;
kz8 = @kz8@;
p1 = @p1@;
p2 = @p2@;
p3 = @p3@;

j = int<ne>(j_);
a = j * P256;
rhi = rnd(rhi_);
rlo = rnd(rlo_);
Shi = rnd(S);
Slo = rnd(S - Shi);
Chi = rnd(C);
Clo = rnd(C - Chi);

z rnd= rhi * rhi;
p rnd= z * (sz3 + z * (sz5 + z * sz7));
q rnd= z * (kz2 + z * (kz4 + z * (kz6 + z * kz8)));
hp rnd= rhi * p;
ch_hi rnd= Chi * rhi;
ch_lo0 = Chi * rhi - ch_hi;
sh_hi rnd= Shi * rhi;
sh_lo0 = Shi * rhi - sh_hi;
u1 rnd= Chi * rlo;
u2 rnd= Clo * rhi;
u3 rnd= u1 + u2;
ch_lo rnd= ch_lo0 + u3;
v1 rnd= Shi * rlo;
v2 rnd= Slo * rhi;
v3 rnd= v1 + v2;
sh_lo rnd= sh_lo0 + v3;
s1 rnd= Shi + ch_hi;
s1lo = Shi + ch_hi - s1;
t1 rnd= Slo + ch_lo;
t2 rnd= Shi * q;
t3 rnd= Chi * hp;
t4 rnd= t2 + t3;
t5 rnd= s1lo + t1;
sin_lo rnd= t5 + t4;
c1 rnd= Chi - sh_hi;
c1lo = Chi - sh_hi - c1;
w1 rnd= Clo - sh_lo;
w2 rnd= Chi * q;
w3 rnd= Shi * hp;
w4 rnd= w2 - w3;
w5 rnd= c1lo + w1;
cos_lo rnd= w5 + w4;
sin_v = s1 + sin_lo;
cos_v = c1 + cos_lo;

MZ = R * R;
MP = MZ * (sz3 + MZ * (sz5 + MZ * sz7));
MQ = MZ * (kz2 + MZ * (kz4 + MZ * (kz6 + MZ * kz8)));
SR = R + R * MP + EP;
CR = 1 + MQ + EQ;
SX = S * CR + C * SR;
CX = C * CR - S * SR;
Ms = Shi + Slo + Chi * (rhi + rlo) + Clo * rhi + Shi * q + Chi * rhi * p;
Mc = Chi + Clo - Shi * (rhi + rlo) - Slo * rhi + Chi * q - Shi * rhi * p;

{ j in [1, @fel_negyed@] /\ P256 - (p1 + p2 + p3) in [-@p_reszek_hiba@, @p_reszek_hiba@] /\ R in [-@tartomany_256@, @tartomany_256@]
  /\ rhi + rlo - R in [-@redukcio_hiba@, @redukcio_hiba@] /\ rlo in [-@redukcio_lo_felso@, @redukcio_lo_felso@]
  /\ C - (a - a * a * a / 6) in [0, @tabla_szinusz_maradek@] /\ S - (1 - a * a / 2) in [0, @tabla_koszinusz_maradek@]
  /\ EP in [-@szinusz_hiba_256@, @szinusz_hiba_256@] /\ EQ in [-@koszinusz_hiba_256@, @koszinusz_hiba_256@]
  -> (sin_v - SX) / SX in [-@korlat_kozel@, @korlat_kozel@] /\ (cos_v - CX) / CX in [-@korlat_kozel@, @korlat_kozel@]
     /\ (j in [2, @fel_negyed@] -> (sin_v - SX) / SX in [-@korlat_altalanos@, @korlat_altalanos@] /\ (cos_v - CX) / CX in [-@korlat_altalanos@, @korlat_altalanos@]) }
(sin_v - SX) / SX -> ((sin_v - Ms) + (Ms - SX)) / SX;
(cos_v - CX) / CX -> ((cos_v - Mc) + (Mc - CX)) / CX;
sin_v - Ms -> (sin_lo - (t5 + t4)) + (t5 - (s1lo + t1)) + (t1 - (Slo + ch_lo)) + (t4 - (t2 + t3)) + (t2 - Shi * q) + (t3 - Chi * hp) + Chi * (hp - rhi * p) + (ch_lo - (ch_lo0 + u3)) + (u3 - (u1 + u2)) + (u1 - Chi * rlo) + (u2 - Clo * rhi);
cos_v - Mc -> (cos_lo - (w5 + w4)) + (w5 - (c1lo + w1)) + (w1 - (Clo - sh_lo)) + (w4 - (w2 - w3)) + (w2 - Chi * q) - (w3 - Shi * hp) - Shi * (hp - rhi * p) - (sh_lo - (sh_lo0 + v3)) - (v3 - (v1 + v2)) - (v1 - Shi * rlo) - (v2 - Slo * rhi);
Ms - SX -> (Shi + Slo - S) + (Chi + Clo - C) * R + Chi * (rhi + rlo - R) + Clo * (rhi - R) + (Shi - S) * MQ + Shi * (q - MQ) + Chi * (rhi * p - R * MP) + (Chi - C) * R * MP - S * EQ - C * EP;
Mc - CX -> (Chi + Clo - C) - (Shi + Slo - S) * R - Shi * (rhi + rlo - R) - Slo * (rhi - R) + (Chi - C) * MQ + Chi * (q - MQ) - Shi * (rhi * p - R * MP) - (Shi - S) * R * MP - C * EQ + S * EP;
Shi + Slo - S -> Slo - (S - Shi);
Chi + Clo - C -> Clo - (C - Chi);
rhi - R -> (rhi + rlo - R) - rlo;
rhi * p - R * MP -> (rhi - R) * p + R * (p - MP);
$ j in 64;
