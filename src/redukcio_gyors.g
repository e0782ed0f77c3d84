# The quick reduction (redukal_gyorsan in redukcio.cpp), x = k pi/2 + r for
# pi/4 < x < 2^28, Cody and Waite's way: every step it takes as exact is
# exact, and r = rhi + rlo = s3 + lo is within 2^-105 of R = x - k pi/2.
# The test maths.gappa_* runs this with Gappa and fails unless every goal is
# proved, or unless the code holds the lines marked "code:" below:
# code: const double h = x - k * p1;
# code: const dd s1 = ket_osszeg(h, -(k * p2));
# code: const dd s2 = ket_osszeg(s1.hi, -(k * p3));
# code: const dd s3 = ket_osszeg(s2.hi, -(k * p4));
# code: const double lo = ((s1.lo + s2.lo) + s3.lo) - k * p5;
# code: r = ket_osszeg(s3.hi, lo);
#
# Hypotheses, and why they hold:
# - x a double in [pi/4, 2^28]; k an integer, the one nearest the double
#   x (2/pi rounded): that is within 2^-24 of x 2/pi, so |R| <= pi/4 +
#   2^-23 < 0.786 and 1 <= k <= 2^28 2/pi + 1 (where k = 0, at x just
#   over pi/4, every product is 0 and r = x exactly);
# - PI2, pi/2, within 2^-160 of the five parts (pontos.sollya certifies it);
# - the two-sums (ket_osszeg) are exact, and are written out here as such
#   (s1lo = h - kp2 - s1), and so is the last one, r = s3 + lo.
# Proved besides: the products k P1..k P4 and x - k P1 are exact.
# redukcio_gyors_0.g: where |R| <= 2^-8, within 2^-79 of R.
@rnd = float<ieee_64, ne>;
p1 = 0x1.921fb5p+0;
p2 = 0x1.110b46p-26;
p3 = 0x1.1a6263p-54;
p4 = 0x1.8a2e03p-81;
p5 = 0x1.c1cd129024e09p-107;
x = rnd(x_);
k = int<ne>(k_);
kp1 rnd= k * p1;
kp2 rnd= k * p2;
kp3 rnd= k * p3;
kp4 rnd= k * p4;
kp5 rnd= k * p5;
h rnd= x - kp1;
s1 rnd= h - kp2;
s1lo = h - kp2 - s1;
s2 rnd= s1 - kp3;
s2lo = s1 - kp3 - s2;
s3 rnd= s2 - kp4;
s3lo = s2 - kp4 - s3;
l1 rnd= s1lo + s2lo;
l2 rnd= l1 + s3lo;
lo rnd= l2 - kp5;
R = x - k * PI2;

{ x in [0.78, 268435456] /\ k in [1, 170891319] /\ R in [-0.786, 0.786]
  /\ PI2 - (p1 + p2 + p3 + p4 + p5) in [-1b-160, 1b-160]
  -> kp1 - k * p1 in [0, 0] /\ kp2 - k * p2 in [0, 0] /\ kp3 - k * p3 in [0, 0] /\ kp4 - k * p4 in [0, 0]
  /\ h - (x - kp1) in [0, 0]
  /\ s3 + lo - R in [-1b-105, 1b-105] }

x -> R + k * PI2;
h - kp2 -> R + k * (PI2 - p1 - p2) + (h - (x - kp1)) - (kp1 - k * p1) - (kp2 - k * p2);
s1 - kp3 -> (h - kp2) - s1lo - kp3;
s2 - kp4 -> (s1 - kp3) - s2lo - kp4;
s3 + lo - R -> (lo - (l2 - kp5)) + (l2 - (l1 + s3lo)) + (l1 - (s1lo + s2lo)) + (h - (x - kp1))
  - (kp1 - k * p1) - (kp2 - k * p2) - (kp3 - k * p3) - (kp4 - k * p4) - (kp5 - k * p5)
  + k * (PI2 - (p1 + p2 + p3 + p4 + p5));
