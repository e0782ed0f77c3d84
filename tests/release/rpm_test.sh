#!/bin/sh
# Builds the RPM of a build tree, checks what it holds and that rpmlint, with
# the project's configuration, says nothing but that the package is not
# signed; checks its Requires against the symbol versions its binary needs,
# installs it into a scratch root with rpm, and runs the installed calculator
# on a short session.
# Usage: rpm_test.sh BUILD_DIR CPACK RPMLINT_CONFIG [RUNNER...]
# RUNNER, if given, starts the binary (an emulator for another architecture).
set -eu
. "$(dirname "$0")/ules.sh"
build=$1
cpack=$2
config=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G RPM -B "$work/pkg" >/dev/null
pkg=$(ls "$work"/pkg/*.rpm)
rpm -qpi "$pkg"
rpm -qpl "$pkg" | tee "$work/contents"
for f in /usr/bin/komplex /usr/share/man/man1/komplex.1.gz /usr/share/man/hu/man1/komplex.1.gz \
         /usr/share/doc/komplex/changelog.gz /usr/share/licenses/komplex/LICENSE; do
  grep -qx "$f" "$work/contents" || { echo "the package lacks $f" >&2; exit 1; }
done
# Nothing of Debian's, and no standard directory of the filesystem package.
if grep -E '^/usr/share/(lintian|doc/komplex/copyright)|^/usr/share/man(/man1|/hu|/hu/man1)?$|^/usr/(bin|share)$' \
     "$work/contents" >&2; then
  echo "the package holds what is not its own" >&2
  exit 1
fi

rpmlint -c "$config" "$pkg" >"$work/rpmlint" 2>&1 || true
grep -E '^[^ ]+: [EWI]: ' "$work/rpmlint" | grep -v ': E: no-signature$' >"$work/tags" || true
if [ -s "$work/tags" ] || ! grep -q ': E: no-signature$' "$work/rpmlint"; then
  cat "$work/rpmlint" >&2
  exit 1
fi
echo "rpmlint: nothing but no-signature"

# rpm itself, into a scratch root: the database is the root's own.
rpm --root "$work/root" --initdb
rpm --root "$work/root" --nodeps --noscripts --ignorearch -i "$pkg"
rpm --root "$work/root" -q komplex

# Each shared library version the binary needs is required by the package.
rpm -qpR "$pkg" >"$work/requires"
cat "$work/requires"
objdump -p "$work/root/usr/bin/komplex" | awk '
  /required from/ { lib = $3; sub(/:$/, "", lib) }
  /^    0x/ && lib != "" { print lib "(" $NF ")" }' >"$work/needs"
[ -s "$work/needs" ] || { echo "no symbol versions found in the binary" >&2; exit 1; }
while read -r need; do
  grep -qF "$need" "$work/requires" || { echo "the binary needs $need, which the package does not require" >&2; exit 1; }
done <"$work/needs"
echo "requires cover: $(tr '\n' ' ' <"$work/needs")"

ules "$@" "$work/root/usr/bin/komplex"
echo "installed komplex: session as expected"
