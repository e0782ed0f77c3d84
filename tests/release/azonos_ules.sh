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
awk -f "$(dirname "$0")/hosszu_ules.awk" > "$work/be"
"$itt" < "$work/be" > "$work/itt"
"$@" < "$work/be" | tr -d '\r' > "$work/ott"
if ! cmp "$work/itt" "$work/ott"; then
  diff "$work/itt" "$work/ott" | head -20 >&2
  exit 1
fi
echo "$(grep -c '^Polar' "$work/itt") results, the same bytes"
