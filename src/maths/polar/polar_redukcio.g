# The polar fields' plain reduction (szogfuggvenyek_duplan_uton in
# polar.cpp), x = n pi/128 + r for pi/256 < x < 2^20: n, the integer nearest
# the double x 128/pi, leaves |R| <= pi/256 (and a trifle), the products n Q1,
# n Q2 and x - n Q1 are exact, and r is within polar_redukcio_hiba of R = x -
# n pi/128, and within polar_redukcio_relativ of it relatively where |R| >=
# polar_kicsi_fele (the code takes r only where |r| >= polar_kicsi). The test maths.gappa_* runs this with Gappa and
# fails unless every goal is proved, or unless the code holds the lines
# marked "code:" below:
# source: polar.cpp
# source: sincos/polinomok.h
# source: sincos/szinusztabla.h
# code: if (!(std::fabs(x) < polar_hatar))  // also infinities and NaN
# code: const double n = (x * szaz28_per_pi + egeszre_kerekito) - egeszre_kerekito;
# code: const double r = ((x - n * q1) - n * q2) - n * q3;
#
# Hypotheses, and why they hold:
# - x a double in [0, 2^20] with n >= 1 (where n = 0, r = x exactly;
#   x < 0 gives -n and -r exactly, every step being odd); n's upper end,
#   below 2^26 as the parts need, Gappa derives, with the products'
#   exactness (goals);
# - n = int<ne>(x cp): adding 1.5 2^52 rounds a value below 2^51 to its
#   nearest integer (ties to even, as 1.5 2^52 is even), and subtracting it
#   again is exact;
# - cp = 128/pi rounded to double, so cp pi/128 - 1 is within 2^-53;
#   q1 + q2 + q3 within 2^-120 of pi/128 (pontos.sollya certifies both).
@rnd = float<ieee_64, ne>;
q1 = @q1@;
q2 = @q2@;
q3 = @q3@;
cp = @szaz28_per_pi@;
x = rnd(x_);
xc rnd= x * cp;
n = int<ne>(xc);
nq1 rnd= n * q1;
nq2 rnd= n * q2;
nq3 rnd= n * q3;
h rnd= x - nq1;
t rnd= h - nq2;
r rnd= t - nq3;
R = x - n * PI128;

{ x in [0, @polar_hatar@] /\ n >= 1 /\ cp * PI128 - 1 in [-1b-53, 1b-53]
  /\ PI128 - (q1 + q2 + q3) in [-@q_reszek_hiba@, @q_reszek_hiba@]
  -> R in [-@tartomany_128@, @tartomany_128@] /\ nq1 - n * q1 in [0, 0] /\ nq2 - n * q2 in [0, 0] /\ h - (x - nq1) in [0, 0]
  /\ r - R in [-@polar_redukcio_hiba@, @polar_redukcio_hiba@]
  /\ (|R| in [@polar_kicsi_fele@, @tartomany_128@] -> (r - R) / R in [-@polar_redukcio_relativ@, @polar_redukcio_relativ@]) }

x -> R + n * PI128;
h - nq2 -> R + n * (PI128 - q1 - q2) + (h - (x - nq1)) - (nq1 - n * q1) - (nq2 - n * q2);
r - R -> (r - (t - nq3)) + (t - (h - nq2)) + (h - (x - nq1)) - (nq1 - n * q1) - (nq2 - n * q2) - (nq3 - n * q3)
  + n * (PI128 - (q1 + q2 + q3));
(r - R) / R -> ((r - (t - nq3)) / (t - nq3)) * ((t - nq3) / R) + ((t - (h - nq2)) / (h - nq2)) * ((h - nq2) / R)
  + (n * (PI128 - (q1 + q2 + q3)) - (nq3 - n * q3) + (h - (x - nq1)) - (nq1 - n * q1) - (nq2 - n * q2)) / R;
(t - nq3) / R -> 1 + ((t - (h - nq2)) + (h - nq2 - nq3 - R)) / R;
(h - nq2) / R -> 1 + (h - nq2 - R) / R;
h - nq2 - R -> n * (PI128 - q1 - q2) + (h - (x - nq1)) - (nq1 - n * q1) - (nq2 - n * q2);
h - nq2 - nq3 - R -> n * (PI128 - q1 - q2 - q3) + (h - (x - nq1)) - (nq1 - n * q1) - (nq2 - n * q2) - (nq3 - n * q3);
R -> -x * (cp * PI128 - 1) - (xc - x * cp) * PI128 + (xc - n) * PI128;
