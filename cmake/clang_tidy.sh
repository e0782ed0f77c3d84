#!/bin/sh
# clang-tidy over the program's own sources (src/), each compiled as the
# build compiles it (compile_commands.json), two at a time; the checks are in
# .clang-tidy, and any finding fails.
# Usage: clang_tidy.sh CLANG_TIDY BUILD_DIR SOURCE_DIR
set -eu
tidy=$1
build=$2
src=$3
# Each "file" entry of the database under src/, once.
sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
  grep "^$src/src/" | sort -u > "$build/tidy_files"
[ -s "$build/tidy_files" ] || { echo "no source of src/ in $build/compile_commands.json" >&2; exit 1; }
echo "clang-tidy: $(wc -l < "$build/tidy_files") sources of src/"
xargs -P 2 -n 4 "$tidy" -p "$build" --quiet < "$build/tidy_files"
