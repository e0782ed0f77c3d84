# The switch between the reductions next to a multiple of pi/2 (in
# ketszeres_szogfuggvenyek, pontos.cpp): where n is a non-zero multiple of
# 128, the direct reduction by pi/256 (redukcio_256) is kept only for |r.hi|
# >= kozel_hatar, and there its absolute error, redukcio_256_hiba
# (redukcio_256.g's goal), is within kozel_relativ_hiba of R relatively, as
# pontos_ketszeres_0.g takes it; below, the exact reduction is taken. Both
# figures come from the code (@...@ below). The test maths.gappa_* runs this
# with Gappa and fails unless every goal is proved, or unless the code holds
# the lines marked "code:" below:
# source: pontos.cpp
# source: redukcio.h
# source: polinomok.h
# code: pontosan = (n & 127U) == 0 && n != 0 && std::fabs(r.hi) < kozel_hatar;
# code: if (pontosan)
#
# r = rhi + rlo is a double-double (|rlo| at most half a unit of rhi), R the
# true remainder; r >= 0 by symmetry (the reduction is odd), and |r| <=
# tartomany_256 (redukcio_256.g).
{ rhi in [@kozel_hatar@, @tartomany_256@] /\ rlo / rhi in [-1b-53, 1b-53]
  /\ rhi + rlo - R in [-@redukcio_256_hiba@, @redukcio_256_hiba@]
  -> (rhi + rlo - R) / R in [-@kozel_relativ_hiba@, @kozel_relativ_hiba@] }
R -> (rhi + rlo) - (rhi + rlo - R);
rhi + rlo -> rhi * (1 + rlo / rhi);
