# One session of 3,000 operations, generated with a fixed seed: both forms,
# all four operations, angles small and huge, lengths of every size; one
# answer a line, then 0. Every platform must print the same bytes for it.
function szam(  e) {
  e = int(rand() * 5)
  if (e == 0) return sprintf("%.2f", rand() * 200 - 100)
  if (e == 1) return sprintf("%.6g", rand() * 2e6 - 1e6)
  if (e == 2) return sprintf("%.7e", (rand() * 2 - 1) * 10 ^ int(rand() * 38))
  if (e == 3) return sprintf("%d", int(rand() * 16 - 8) * 90)
  return sprintf("%.7e", (rand() * 2 - 1) * 10 ^ -int(rand() * 45))
}
function operandus() { printf "%d\n%s\n%s\n", 1 + int(rand() * 2), szam(), szam() }
BEGIN {
  srand(20261215)
  for (i = 0; i < 3000; i++) {
    if (rand() < 0.3) { print 1; operandus() }
    else { print 2; print substr("+-*/", 1 + int(rand() * 4), 1); operandus(); operandus() }
  }
  print 0
}
