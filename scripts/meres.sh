#!/bin/sh
# The benchmark's figures: runs bench/komplex_bench of a Release build with
# the tests (build/test by default) and prints them as the table of
# docs/testing.md, headed by the machine they were measured on. With --docs
# it puts them into docs/testing.md between the lines <!-- meres.sh --> and
# <!-- /meres.sh -->, replacing what stood there.
# Usage: scripts/meres.sh [--docs] [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
beir=no
if [ "${1:-}" = --docs ]; then
  beir=yes
  shift
fi
build=${1:-build/test}
bench=$build/bench/komplex_bench
[ -x "$bench" ] || { echo "meres: $bench is not built: cmake --workflow --preset test" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --benchmark_format=console >"$work/ki" 2>"$work/hibak" ||
  { cat "$work/hibak" >&2; exit 1; }

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo 2>/dev/null | head -1)
{
  echo "Measured by \`scripts/meres.sh\` on $(date -u +%Y-%m-%d), $(nproc) cores (${cpu:-unknown CPU}),"
  echo "Linux $(uname -r), $(${CXX:-c++} --version | head -1), Release build with the hardening flags:"
  echo
  echo '| session | komplex | floor | baseline | komplex / floor | komplex output | peak RSS (komplex / floor / baseline) |'
  echo '|---|---|---|---|---|---|---|'
  # One line a session from the benchmark's counters: name/ops/... ops_per_s=
  # out_MB_per_s= peak_RSS_MiB=, and "komplex / floor, N ops: R".
  awk '
    function mezo(nev,   i, kv) {
      for (i = 1; i <= NF; i++) if (index($i, nev "=") == 1) { split($i, kv, "="); return kv[2] }
      return ""
    }
    /\/manual_time/ {
      split($1, r, "/"); p = r[1]; n = r[2]
      ops[p, n] = mezo("ops_per_s"); mb[p, n] = mezo("out_MB_per_s"); rss[p, n] = mezo("peak_RSS_MiB")
      if (!(n in latott)) { latott[n] = 1; sorrend[++db] = n }
    }
    /^komplex \/ floor, / { arany[$4] = $6 }
    END {
      for (i = 1; i <= db; i++) {
        n = sorrend[i]
        printf "| %dk ops | %s ops/s | %s ops/s | %s ops/s | %s | %.0f MB/s | %.1f / %.1f / %.1f MiB |\n",
          n / 1000, ops["komplex", n], ops["floor", n], ops["baseline_iostream_endl", n], arany[n],
          mb["komplex", n], rss["komplex", n], rss["floor", n], rss["baseline_iostream_endl", n]
      }
    }' "$work/ki"
} >"$work/tabla"

if [ "$beir" = no ]; then
  cat "$work/tabla"
  exit 0
fi
dok=docs/testing.md
grep -q '^<!-- meres.sh -->$' "$dok" && grep -q '^<!-- /meres.sh -->$' "$dok" ||
  { echo "meres: $dok has no <!-- meres.sh --> block" >&2; exit 1; }
awk -v tabla="$work/tabla" '
  /^<!-- meres.sh -->$/ { print; while ((getline sor < tabla) > 0) print sor; kihagy = 1; next }
  /^<!-- \/meres.sh -->$/ { kihagy = 0 }
  !kihagy' "$dok" >"$work/dok"
cat "$work/dok" >"$dok"
echo "meres: $dok updated"
