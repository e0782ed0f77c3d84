#!/bin/sh
# Configures and builds one nested tree of the release tests (another
# platform, the page, a build that fuses multiply-adds): the set-up of the
# tests that need it, so that only the trees of the tests run are built.
# Configuring again is cheap and picks up a changed toolchain or option.
# Usage: fa.sh CMAKE SOURCE_DIR BINARY_DIR TARGET|all [CMAKE_ARGS...]
set -eu
cmake=$1
src=$2
dir=$3
target=$4
shift 4
log=$dir.log
mkdir -p "$dir"
if ! "$cmake" -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >"$log" 2>&1 ||
   ! "$cmake" --build "$dir" --target "$target" --parallel 2 >>"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
echo "built $dir ($target)"
