# The double-double sine and cosine (szinusz_koszinusz_dd in pontos.cpp),
# where n is a multiple of 128 (j = 0 and 128 of n = 128 m + j): within
# korlat_altalanos relatively, the smaller of pontos_ketszeres.g's bounds (which see),
# the results being exactly those of j = 0 swapped and negated by m, which
# pontos_ketszeres.g pins as the cells that take korlat_altalanos. The
# rounding tests:
# source: pontos.cpp
# source: polinomok.h
# source: redukcio.h
# code: if (!duplara_dontheto(sc.sin, korlat, eredmeny.sin))
# code: if (!duplara_dontheto(sc.cos, korlat, eredmeny.cos))
#
# Here S = 0 and C = 1 leave sin = rhi + (rlo + rhi p) and cos = 1 + q
# (every product with 0 or 1 and every sum with 0 exact), and the sine may
# be tiny, so r's error must be small relatively. Hypotheses, and why they
# hold:
# - R from legkisebb_maradek to tartomany_256 (r >= 0 by symmetry): where n = 0, r = x
#   itself, at least 2^-27; the direct reduction is taken where n is another
#   multiple of 128 only for |r| >= 2^-18, where its error, redukcio_256_hiba
#   (redukcio_256.g), is below 2^-72 of R; elsewhere the exact reduction
#   leaves 2^-104 of R (redukcio_pontos.g) and, as m = 0 in the step after
#   it, the same R; no double comes nearer than legkisebb_tort pi/2 to a
#   multiple of pi/2 (Cellahatar's lattice search);
# - so (rhi + rlo - R) / R within kozel_relativ_hiba (pontos_kozel.g), and rhi within 2^-52 of R;
# - the polynomials (pontos.sollya): |R + R MP - sin R| < 2^-71.2 sin R
#   and |1 + MQ - cos R| < 2^-87.9 (EQ) for |R| <= tartomany_256, the
#   reduction's whole reach (the bounds and the interval are polinomok.h's,
#   taken from there).
# Split at every power of two of R.
@rnd = float<ieee_64, ne>;
sz3 = @sz3@;
sz5 = @sz5@;
sz7 = @sz7@;
kz2 = @kz2@;
kz4 = @kz4@;
kz6 = @kz6@;
kz8 = @kz8@;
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
{ R in [@legkisebb_maradek@, @tartomany_256@] /\ (h_hi + h_lo - R) / R in [-@kozel_relativ_hiba@, @kozel_relativ_hiba@] /\ (h_hi - R) / R in [-1b-52, 1b-52]
  /\ (Ms - SR) / SR in [-@szinusz0_hiba_256@, @szinusz0_hiba_256@] /\ EQ in [-@koszinusz_hiba_256@, @koszinusz_hiba_256@]
  -> (sin_v - SR) / SR in [-@korlat_altalanos@, @korlat_altalanos@] /\ (cos_v - CR) / CR in [-@korlat_altalanos@, @korlat_altalanos@] }
(sin_v - SR) / SR -> (sin_v - Ms) / Ms + (Ms - SR) / SR + ((sin_v - Ms) / Ms) * ((Ms - SR) / SR);
(sin_v - Ms) / Ms -> ((sl - (h_lo + hp)) + (hp - h_hi * p) + (h_hi + h_lo - R) + (h_hi - R) * p + R * (p - MP)) / Ms;
(cos_v - CR) / CR -> ((q - MQ) - EQ) / CR;
h_hi + h_lo - R -> ((h_hi + h_lo - R) / R) * R;
h_hi - R -> ((h_hi - R) / R) * R;
h_lo -> (h_hi + h_lo - R) - (h_hi - R);
h_hi -> R + (h_hi - R);
$ R in (1b-60, 1b-59, 1b-58, 1b-57, 1b-56, 1b-55, 1b-54, 1b-53, 1b-52, 1b-51, 1b-50, 1b-49, 1b-48, 1b-47, 1b-46, 1b-45, 1b-44, 1b-43, 1b-42, 1b-41, 1b-40, 1b-39, 1b-38, 1b-37, 1b-36, 1b-35, 1b-34, 1b-33, 1b-32, 1b-31, 1b-30, 1b-29, 1b-28, 1b-27, 1b-26, 1b-25, 1b-24, 1b-23, 1b-22, 1b-21, 1b-20, 1b-19, 1b-18, 1b-17, 1b-16, 1b-15, 1b-14, 1b-13, 1b-12, 1b-11, 1b-10, 1b-9, 1b-8);
