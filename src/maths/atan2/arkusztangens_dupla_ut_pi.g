# The plain double path of the arctangent (dupla_ertek in arkusztangens.cpp)
# where its value is pi/2 - atan t, pi - atan t or pi/2 + atan t (|y| > |x|
# or x < 0), every cell: v is within 0x1.8p-46 of the true atan2
# relatively, as in arkusztangens_dupla_ut.g, whose header gives the
# variables and why the hypotheses hold. The test maths.gappa_* runs this
# with Gappa and fails unless every goal is proved, or unless the code
# holds the line marked "code:" below:
# source: arkusztangens.cpp
# source: arkuszcellak.h
# code: const double d2 = d * d;
# code: const double d3 = d2 * d;
# code: return (h + d * (p[0] + p[1] * d)) + d3 * ((p[2] + p[3] * d) + d2 * p[4]);
#
# Here H is pi/2 - atan c, pi - atan c or pi/2 + atan c, in [pi/4, pi], and
# so is V = H + F0, with F0 = -(atan T - atan c) where the formula
# subtracts (the table negates those coefficients; the coefficients' ranges
# are symmetric). The approximation's error, at most cella_hiba of atan((i -
# 1/2)/64) <= pi/4 for i >= 1 and cella0_hiba of atan t <= pi/4 in cell 0,
# is below cella_hiba V since V >= pi/4; so is |FT - F0| <= 2^-53 <= (4/pi)
# 2^-53 V.
@rnd = float<ieee_64, ne>;
d2 rnd= d * d;
d3 rnd= d2 * d;
A rnd= d * (p1 + p2 * d);
B rnd= d3 * ((p3 + p4 * d) + d2 * p5);
v rnd= (h + A) + B;
Md2 = d * d;
Md3 = Md2 * d;
MA = d * (p1 + p2 * d);
MB = Md3 * ((p3 + p4 * d) + Md2 * p5);
Mv = (h + MA) + MB;
V = H + F0;
{ d in [-0.5, 0.5] /\ p1 in [-@cella_p1_meret@, @cella_p1_meret@] /\ p2 in [-@cella_p2_meret@, @cella_p2_meret@]
  /\ p3 in [-@cella_p3_meret@, @cella_p3_meret@] /\ p4 in [-@cella_p4_meret@, @cella_p4_meret@] /\ p5 in [-@cella_p5_meret@, @cella_p5_meret@]
  /\ H in [@negyedek_also@, @negyedek_felso@] /\ (h - H) / H in [-1b-53, 1b-53] /\ V in [@negyedek_also@, @negyedek_felso@]
  /\ (MA + MB - FT) / V in [-@cella_hiba@, @cella_hiba@] /\ (FT - F0) / V in [-@atan_hanyados_hiba@, @atan_hanyados_hiba@]
  -> (v - V) / V in [-@tures@b-53, @tures@b-53] /\ (v - V) / v in [-@tures@b-53, @tures@b-53] }
(v - V) / v -> ((v - V) / V) / (1 + (v - V) / V);
(v - V) / V -> (v - Mv) / V + ((h - H) / H) * (H / V) + (MA + MB - FT) / V + (FT - F0) / V;
