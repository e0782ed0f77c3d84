#!/bin/sh
# Builds the .deb of a build tree, checks what it holds and that lintian finds
# nothing to say (no error, no warning), unpacks it into a scratch root as dpkg
# would install it, and runs the installed calculator on a short session.
# Usage: deb_test.sh BUILD_DIR CPACK LINTIAN [RUNNER...]
# RUNNER, if given, starts the binary (an emulator for another architecture).
set -eu
build=$1
cpack=$2
lintian=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >/dev/null
deb=$(ls "$work"/pkg/*.deb)
dpkg-deb -I "$deb"
dpkg-deb -c "$deb" | tee "$work/contents"
for f in usr/bin/komplex usr/share/man/man1/komplex.1.gz usr/share/man/hu/man1/komplex.1.gz \
         usr/share/doc/komplex/copyright usr/share/doc/komplex/changelog.gz; do
  grep -q " ./$f\$" "$work/contents" || { echo "the package lacks /$f" >&2; exit 1; }
done

"$lintian" --fail-on error,warning "$deb"
echo "lintian: no error, no warning"

dpkg-deb -x "$deb" "$work/root"
got=$(printf '1 1 3 4\n0\n' | "$@" "$work/root/usr/bin/komplex")
want=$(printf '%s\n' '(0) Kilepes' '(1) Atvaltas' '(2) Muveletek' \
  '(1) Algebrai -> Polar' '(2) Polar -> Algebrai' \
  'Add meg a valos reszt: Add meg a kepzetes reszt: Algebrai: 3.00 + 4.00i' \
  'Polar: 5.00 < 53.13 deg' '' '(0) Kilepes' '(1) Atvaltas' '(2) Muveletek' 'Viszlat!')
if [ "$got" != "$want" ]; then
  printf 'installed komplex printed:\n%s\n' "$got" >&2
  exit 1
fi
echo "installed komplex: session as expected"
