#!/bin/sh
# One session of some thousand operations, generated with a fixed seed: both
# forms, all four operations, angles small and huge, lengths of every size.
# The program built for another platform must print exactly the bytes that
# this machine's build prints (Windows' CRLF line ends aside).
# Usage: azonos_ules.sh HERE_BINARY RUNNER... OTHER_BINARY
set -eu
itt=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk 'function szam(  e) {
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
     }' > "$work/be"
"$itt" < "$work/be" > "$work/itt"
"$@" < "$work/be" | tr -d '\r' > "$work/ott"
if ! cmp "$work/itt" "$work/ott"; then
  diff "$work/itt" "$work/ott" | head -20 >&2
  exit 1
fi
echo "$(grep -c '^Polar' "$work/itt") results, the same bytes"
