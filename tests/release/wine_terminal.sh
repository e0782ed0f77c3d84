#!/bin/sh
# komplex.exe under Wine on a real terminal (tmux): each clear must leave only
# what follows it on the screen. Wine turns the console API into the
# terminal's own sequences, so the screen is read back, not the bytes.
# Usage: wine_terminal.sh WINE64 KOMPLEX_EXE
set -eu
wine64=$1
exe=$2
tmux="tmux -L komplex-wine-$$"
trap '$tmux kill-server 2>/dev/null || true' EXIT

$tmux -f /dev/null new-session -d -x 80 -y 24 \
  "WINEPREFIX='$WINEPREFIX' WINEDEBUG=-all '$wine64' '$exe'; echo EXIT=\$?; sleep 600"

screen() {
  $tmux capture-pane -p | sed -e 's/ *$//' -e '/^$/d'
}

# Waits until the screen, blank lines left out, is exactly the expected text.
expect() {
  want=$(printf '%s\n' "$@")
  i=0
  while [ "$(screen)" != "$want" ]; do
    i=$((i + 1))
    if [ $i -gt 600 ]; then
      printf 'expected the screen:\n%s\nbut it shows:\n%s\n' "$want" "$(screen)" >&2
      exit 1
    fi
    sleep 0.1
  done
}

answer() {
  for a in "$@"; do
    $tmux send-keys -l "$a"
    $tmux send-keys Enter
  done
}

menu='(0) Kilepes
(1) Atvaltas
(2) Muveletek'
irany='(1) Algebrai -> Polar
(2) Polar -> Algebrai'

expect "$menu"
answer 1          # the main menu and the answer are cleared away
expect "$irany"
answer 1 3 4      # the result stays, the main menu follows below it
expect "$irany" 1 'Add meg a valos reszt: 3' 'Add meg a kepzetes reszt: 4' \
  'Algebrai: 3.00 + 4.00i' 'Polar: 5.00 < 53.13 deg' "$menu"
answer 7          # an invalid choice clears and shows the menu alone
expect "$menu"
answer 2 '*' 1 1 1 2 1 90   # an operation: cleared before the result
expect 'Eredmeny:' 'Algebrai: -1.00 + 1.00i' 'Polar: 1.41 < 135.00 deg' "$menu"
answer 0
expect 'Viszlat!EXIT=0'
echo "komplex.exe under Wine on a terminal: every clear emptied the screen"
