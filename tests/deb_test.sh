#!/bin/sh
# Builds the .deb, unpacks it into a scratch root as dpkg would install it, and
# runs the installed calculator on a short scripted session.
set -eu
build=$1
cpack=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >/dev/null
deb=$(ls "$work"/pkg/*.deb)
dpkg-deb -c "$deb"
dpkg-deb -c "$deb" | grep -q ' ./usr/bin/komplex$'
dpkg-deb -c "$deb" | grep -q ' ./usr/share/man/man1/komplex.1$'
dpkg-deb -x "$deb" "$work/root"

got=$(printf '1 1 3 4\n0\n' | "$work/root/usr/bin/komplex")
want=$(printf '%s\n' '(0) Kilepes' '(1) Atvaltas' '(2) Muveletek' \
  '(1) Algebrai -> Polar' '(2) Polar -> Algebrai' \
  'Add meg a valos reszt: Add meg a kepzetes reszt: Algebrai: 3.00 + 4.00i' \
  'Polar: 5.00 < 53.13 deg' '' '(0) Kilepes' '(1) Atvaltas' '(2) Muveletek' 'Viszlat!')
if [ "$got" != "$want" ]; then
  printf 'installed komplex printed:\n%s\n' "$got" >&2
  exit 1
fi
echo "installed komplex: session as expected"
