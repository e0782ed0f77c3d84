# The arctangent's plain double path picks its cell c = i/64 from a float
# quotient (dupla_ertek in arkusztangens.cpp); its proofs
# (arkusztangens_dupla_ut.g, _0.g) take |t - c| <= 2^-7 + 2^-23 for the
# true quotient t = kisebb / nagyobb in [0, 1]. This proves it. The test
# maths.gappa_* runs this with Gappa and fails unless the goal is proved, or
# unless the code holds the line marked "code:" below:
# code: const int i = static_cast<int>(kisebb / nagyobb * 64.0F + 0.5F);
#
# The steps: q, the float nearest t (the quotient of two floats, however
# small or large they are, as long as t itself is the same); q 64, exact;
# w, the float nearest q 64 + 1/2 (a fused multiply-add gives the same, the
# product being exact); i = w cut toward zero.
@f32 = float<ieee_32, ne>;
q = f32(t);
w = f32(q * 64 + 0.5);
i = int<zr>(w);
{ t in [0, 1] -> t - i / 64 in [-0x1.0001p-7, 0x1.0001p-7] }
t - i / 64 -> (t - q) - (w - (q * 64 + 0.5)) / 64 + (w - i) / 64 - 1 / 128;
