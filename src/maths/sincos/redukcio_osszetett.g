# The exact reduction followed by the step by pi/256 (redukcio_pontos in
# redukcio.cpp): r within redukcio_hiba of x - n pi/256, the bound
# pontos_ketszeres.g and _negyed.g take. The test maths.gappa_* runs this
# with Gappa and fails unless every goal is proved, or unless the code holds
# the lines marked "code:" below:
# source: redukcio.cpp
# source: redukcio.h
# code: const redukalt red = redukal(abs);
# code: r0 = {red.hi, red.lo};
# code: redukcio_256(r0, r, n);
#
# Variables: V = red.hi + red.lo, the exact reduction's remainder (its two
# parts sum exactly), X its true value, x - negyed pi/2; D = r - (V - n
# pi/256), the step's error.
#
# Hypotheses, and why they hold:
# - |V| <= pinegyed_fel, pi/4 rounded up: the folded fraction is at most a
#   half, so |X| <= pi/4, and V is within 2^-104 of X;
# - V = X (1 + E0), |E0| <= pontos_redukcio_hiba (redukcio_pontos.g's goal);
# - |D| <= redukcio_256_hiba (redukcio_256.g's goal; where the step's n is
#   0, D = 0).
# Where abs <= pi/4 no quarter turn is taken and r0 = abs exactly, so only
# the step's redukcio_256_hiba remains.
X = V / (1 + E0);
{ V in [-@pinegyed_fel@, @pinegyed_fel@] /\ E0 in [-@pontos_redukcio_hiba@, @pontos_redukcio_hiba@]
  /\ D in [-@redukcio_256_hiba@, @redukcio_256_hiba@]
  -> D + (V - X) in [-@redukcio_hiba@, @redukcio_hiba@] }
V - X -> V * E0 / (1 + E0);
