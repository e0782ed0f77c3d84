#!/bin/sh
# The packages (.deb, RPM, zip) are reproducible: built twice from these
# sources, in two directories, a while apart, the second with umask 0002,
# they are the same bit for bit. Nothing is set by hand: no SOURCE_DATE_EPOCH.
# Usage: reprodukalhato.sh SOURCE_DIR CMAKE [CMAKE_ARGS...]
set -eu
src=$1
cmake=$2
shift 2
unset SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for umask_ in 0022 0002; do
  dir=$work/$umask_/egy/ketto
  mkdir -p "$dir"
  (umask "$umask_"
   "$cmake" -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@" >"$work/log" 2>&1 &&
   "$cmake" --build "$dir" -j2 >>"$work/log" 2>&1 &&
   (cd "$dir" && cpack >>"$work/log" 2>&1)) || { cat "$work/log" >&2; exit 1; }
  sleep 2
done
first=$(cd "$work/0022/egy/ketto" && ls *.deb *.rpm *.zip 2>/dev/null || true)
[ -n "$first" ] || { echo "no package was built" >&2; exit 1; }
for p in $first; do
  a=$(sha256sum < "$work/0022/egy/ketto/$p")
  b=$(sha256sum < "$work/0002/egy/ketto/$p")
  echo "$p: ${a%% *} (umask 0022), ${b%% *} (umask 0002)"
  if [ "$a" != "$b" ]; then
    echo "$p differs between the two builds" >&2
    exit 1
  fi
done
