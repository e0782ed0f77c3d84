# The exact reduction (redukal in redukcio.cpp): the remainder r = rhi + rlo
# is within 2^-104 of R = x - k pi/2, relatively. The test maths.gappa_*
# runs this with Gappa and fails unless every goal is proved, or unless the
# code holds the lines marked "code:" below:
# source: redukcio.cpp
# source: redukcio.h
# code: constexpr int ablak = 8;
# code: std::uint64_t f0 = bitek(p, sz.pont - 192);
# code: const std::uint64_t lo53 = bitek(r, felso - 105) & maszk53;
#
# The steps, in integers: x 2/pi = m 2^e 2/pi is formed from the window of
# 8 words of 2/pi after those that only add whole turns; F, its fraction
# (folded to 1 - F past a half, so 0 < F <= 1/2, and R = F pi/2 with the
# quarter turns' sign), is taken to 192 bits (Fw); then normalised to 128
# significant bits, truncated (f128); times pi/2 truncated to 128 bits (P);
# the product's top 106 bits, truncated (r), as two doubles of 53 bits whose
# sum rhi + rlo is exact (fast two-sum, |a| > |b|).
#
# Hypotheses, and why they hold:
# - F >= legkisebb_tort: no double comes nearer than that to a multiple of pi/2
#   (Cellahatar.NoDoubleComesNearerThan2ToTheMinus62ToAMultipleOfHalfPi finds
#   every double within 2^-58 of one: the nearest is 6381956970095103 2^797,
#   at 2^-61.54);
# - Fw - F: the bits of 2/pi after the window of ablak words weigh below
#   2^-32 (elso + ablak), times m 2^e < 2^(53 + e) with e - 32 elso <= 33,
#   below 2^(86 - 32 ablak), 2^-170 for the code's 8 words; the 192-bit
#   truncation adds 2^-192; so |Fw - F| < 2^(87 - 32 ablak) (either sign,
#   the fold flips it), the hypothesis below with ablak from the code;
# - P: pontos.sollya produces its words (pifel_hi, pifel_lo), pi/2 - P in
#   [0, pifel_csonkitas).
#@ -Eprecision=200
@tr128 = float<128, -1000, dn>;
@tr106 = float<106, -1000, dn>;
P = @pifel_hi@b-63 + @pifel_lo@b-127;
Fw = F + EW;
f128 = tr128(Fw);
r = tr106(f128 * P);
R = F * PI2;
{ F in [@legkisebb_tort@, 0.5] /\ EW in [-1b@87-32*ablak@, 1b@87-32*ablak@] /\ PI2 - P in [0, @pifel_csonkitas@]
  -> (r - R) / R in [-@pontos_redukcio_hiba@, @pontos_redukcio_hiba@] }
(r - R) / R -> ((r - f128 * P) / (f128 * P) + 1) * ((f128 - Fw) / Fw + 1) * (EW / F + 1) * (1 - (PI2 - P) / PI2) - 1;
