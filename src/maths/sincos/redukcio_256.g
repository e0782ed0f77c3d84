# The double-double reduction by pi/256 (redukcio_256 in redukcio.h), x = n
# pi/256 + r for x = x.hi + x.lo, pi/512 < x.hi < 2^19, |x.lo| <= 2^-54:
# n, the integer nearest the double x.hi 256/pi, leaves |R| <= pi/512 (and a
# trifle), the products n P1, n P2 and x.hi - n P1 are exact, and r.hi +
# r.lo is within redukcio_256_hiba of R = x - n pi/256. The test
# maths.gappa_* runs this with Gappa and fails unless every goal is proved,
# or unless the code holds the lines marked "code:" below:
# source: redukcio.h
# source: pontos.cpp
# source: polinomok.h
# source: szinusztabla.h
# code: bool pontosan = !(std::fabs(x) < kozvetlen_hatar);
# code: const double nd = (x.hi * ketszaz56_per_pi + egeszre_kerekito) - egeszre_kerekito;
# code: const double h = x.hi - nd * p1;
# code: const ketszeres::dd s = ketszeres::ket_osszeg(h, -(nd * p2));
# code: r = ketszeres::ket_osszeg(s.hi, (s.lo + x.lo) - nd * p3);
#
# Hypotheses, and why they hold:
# - x.hi a double in [0, 2^19] with n >= 1 (where n = 0, h = x.hi, s =
#   (x.hi, 0) and r = x.hi + x.lo exactly; x < 0 gives -n and -r exactly,
#   every step being odd); n's upper end, below 2^26 as the parts need,
#   Gappa derives, with the products' exactness (goals);
# - |x.lo| <= 2^-54: 0 where the caller's x is a double, and the exact
#   reduction's low part (|x.hi| < 1) where it reduces that remainder on;
# - n = int<ne>(x.hi cp): adding 1.5 2^52 rounds a value below 2^51 to its
#   nearest integer (ties to even, as 1.5 2^52 is even), and subtracting it
#   again is exact;
# - the two-sums are exact (written out here as such: sl = h - np2 - s, and
#   the last one keeps s + l whole);
# - cp = 256/pi rounded to double, so cp pi/256 - 1 is within 2^-53;
#   P1 + P2 + P3 within 2^-121 of pi/256 (pontos.sollya certifies both).
@rnd = float<ieee_64, ne>;
p1 = @p1@;
p2 = @p2@;
p3 = @p3@;
cp = @ketszaz56_per_pi@;
x = rnd(x_);
xl = rnd(xl_);
xc rnd= x * cp;
n = int<ne>(xc);
np1 rnd= n * p1;
np2 rnd= n * p2;
np3 rnd= n * p3;
h rnd= x - np1;
s rnd= h - np2;
sl = h - np2 - s;
u rnd= sl + xl;
l rnd= u - np3;
r = s + l;
R = x + xl - n * PI256;

{ x in [0, @kozvetlen_hatar@] /\ xl in [-1b-54, 1b-54] /\ n >= 1 /\ cp * PI256 - 1 in [-1b-53, 1b-53]
  /\ PI256 - (p1 + p2 + p3) in [-@p_reszek_hiba@, @p_reszek_hiba@]
  -> R in [-@tartomany_256@, @tartomany_256@] /\ np1 - n * p1 in [0, 0] /\ np2 - n * p2 in [0, 0]
  /\ h - (x - np1) in [0, 0] /\ r - R in [-@redukcio_256_hiba@, @redukcio_256_hiba@] }

x -> R - xl + n * PI256;
h - np2 -> R - xl + n * (PI256 - p1 - p2) + (h - (x - np1)) - (np1 - n * p1) - (np2 - n * p2);
r - R -> (l - (u - np3)) + (u - (sl + xl)) + (h - (x - np1)) - (np1 - n * p1) - (np2 - n * p2) - (np3 - n * p3)
  + n * (PI256 - (p1 + p2 + p3));
sl -> (h - np2) - s;
R -> -x * (cp * PI256 - 1) - (xc - x * cp) * PI256 + (xc - n) * PI256 + xl;
