# The quick reduction where the remainder is small (redukal_gyorsan in
# redukcio.cpp, cell 0 of the paths after it): where 2^-51 <= |R| <= 2^-8,
# r = s3 + lo is within 2^-79 of R, relatively. The path takes r only where
# |rhi| >= 2^-50, which with redukcio_gyors.g's bound gives |R| > 2^-51:
# code: return std::fabs(r.hi) >= 0x1p-50;
#
# Hypotheses as in redukcio_gyors.g; the range of R split at +-2^-52 (the
# middle part contradicts |R| >= 2^-51), then bisected for the goal.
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

{ x in [0.78, 268435456] /\ k in [1, 170891319] /\ |R| in [1b-51, 1b-8]
  /\ PI2 - (p1 + p2 + p3 + p4 + p5) in [-1b-160, 1b-160]
  -> kp1 - k * p1 in [0, 0] /\ kp2 - k * p2 in [0, 0] /\ kp3 - k * p3 in [0, 0] /\ kp4 - k * p4 in [0, 0]
  /\ h - (x - kp1) in [0, 0]
  /\ (s3 + lo - R) / R in [-1b-79, 1b-79] }

x -> R + k * PI2;
h - kp2 -> R + k * (PI2 - p1 - p2) + (h - (x - kp1)) - (kp1 - k * p1) - (kp2 - k * p2);
s1 - kp3 -> (h - kp2) - s1lo - kp3;
s2 - kp4 -> (s1 - kp3) - s2lo - kp4;
(s3 + lo - R) / R -> (s3 + lo - R) * (1 / R);
s3 + lo - R -> (lo - (l2 - kp5)) + (l2 - (l1 + s3lo)) + (l1 - (s1lo + s2lo)) + (h - (x - kp1))
  - (kp1 - k * p1) - (kp2 - k * p2) - (kp3 - k * p3) - (kp4 - k * p4) - (kp5 - k * p5)
  + k * (PI2 - (p1 + p2 + p3 + p4 + p5));
$ R in (-1b-52, 1b-52);
(s3 + lo - R) / R $ R;
