#!/bin/sh
# komplex.html is reproducible: built twice from these sources, in two
# directories, a while apart, it is the same bit for bit.
# Usage: reprodukalhato.sh SOURCE_DIR CMAKE EMSCRIPTEN_TOOLCHAIN
set -eu
src=$1
cmake=$2
toolchain=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export NODE_PATH=/usr/share/nodejs
for n in egy ketto; do
  "$cmake" -S "$src" -B "$work/$n/web" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF >"$work/log" 2>&1 &&
    "$cmake" --build "$work/$n/web" --target komplex -j2 >>"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
  sleep 2
done
a=$(sha256sum < "$work/egy/web/komplex.html")
b=$(sha256sum < "$work/ketto/web/komplex.html")
echo "komplex.html: ${a%% *}, ${b%% *} ($(wc -c < "$work/egy/web/komplex.html") bytes)"
[ "$a" = "$b" ] || { echo "komplex.html differs between the two builds" >&2; exit 1; }
