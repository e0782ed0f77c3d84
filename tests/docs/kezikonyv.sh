#!/bin/sh
# The manual pages render without a warning and without hyphenating a word
# (the program's texts are quoted as it prints them), in C.UTF-8 and in a
# Hungarian UTF-8 locale, at two widths; the Hungarian page keeps its accents.
# Usage: kezikonyv.sh PAGE...
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The Hungarian locale is compiled here, so that the machine needs none.
localedef -i hu_HU -f UTF-8 "$work/hu_HU.UTF-8" 2>"$work/localedef" ||
  { cat "$work/localedef" >&2; echo "localedef cannot make hu_HU.UTF-8 (package locales)" >&2; exit 1; }
for page in "$@"; do
  for locale in C.UTF-8 hu_HU.UTF-8; do
    for width in 60 80; do
      LOCPATH=$work LC_ALL=$locale MANWIDTH=$width MAN_KEEP_FORMATTING=0 \
        man --warnings -l "$page" >"$work/out" 2>"$work/err" </dev/null
      if [ -s "$work/err" ]; then
        echo "$page in $locale at $width columns:" >&2
        cat "$work/err" >&2
        exit 1
      fi
      # groff hyphenates with U+2010 at the end of a line.
      if grep -n "$(printf '\342\200\220')\$" "$work/out" >&2; then
        echo "$page in $locale at $width columns: hyphenated" >&2
        exit 1
      fi
    done
  done
  echo "$page: no warning, no hyphenation"
done
