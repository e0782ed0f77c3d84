#!/bin/sh
# Builds the .deb of a build tree, checks what it holds and that lintian finds
# nothing to say (not even pedantic or informational tags), unpacks it into a
# scratch root as dpkg would install it, checks its dependencies against the
# symbol versions its binary needs, and runs the installed calculator on a
# short session.
# Usage: deb_test.sh BUILD_DIR CPACK LINTIAN [RUNNER...]
# RUNNER, if given, starts the binary (an emulator for another architecture).
set -eu
. "$(dirname "$0")/ules.sh"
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

"$lintian" --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" >"$work/lintian" 2>&1 || true
grep -v 'running with root privileges' "$work/lintian" >"$work/tags" || true
if [ -s "$work/tags" ]; then
  cat "$work/tags" >&2
  exit 1
fi
echo "lintian --pedantic --display-info: nothing to say"

dpkg-deb -x "$deb" "$work/root"

# The Hungarian manual page renders with its accents and without a warning.
if command -v man >/dev/null 2>&1; then
  LC_ALL=C.UTF-8 MANPATH="$work/root/usr/share/man" MANWIDTH=80 man -L hu komplex \
    >"$work/man" 2>"$work/man.err"
  if [ -s "$work/man.err" ] || ! grep -q 'KILÉPÉSI KÓD' "$work/man"; then
    cat "$work/man.err" >&2
    echo "man -L hu komplex does not render the Hungarian page" >&2
    exit 1
  fi
  echo "man -L hu komplex: rendered"
else
  echo "man is not installed: the manual page's rendering is not checked"
fi

# Each dependency at least the version whose symbols the binary needs:
# GLIBC_x of libc6, GCC_x of libgcc-s1, GLIBCXX_3.4.N of the libstdc++6 of
# GCC N-18 (3.4.29 came with GCC 11).
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
needs=$(objdump -p "$work/root/usr/bin/komplex" | grep -oE '(GLIBC|GLIBCXX|GCC)_[0-9.]+' | sort -u)
legalabb() {
  printf '%s\n' "$depends" | tr ',' '\n' | sed -n "s/^ *$1 (>= \(.*\))\$/\1/p"
}
for need in $needs; do
  version=${need#*_}
  case $need in
    GLIBC_*) package=libc6 ;;
    GCC_*) package=libgcc-s1 ;;
    GLIBCXX_3.4.*) package=libstdc++6; version=$(( ${version##*.} - 18 )) ;;
    *) continue ;;  # GLIBCXX_3.4 itself: any libstdc++6
  esac
  have=$(legalabb "$package")
  if [ -z "$have" ] || ! dpkg --compare-versions "$have" ge "$version"; then
    echo "the binary needs $need, but the package depends on ${package} ${have:+(>= $have)}" >&2
    exit 1
  fi
done
echo "dependencies cover: $(echo $needs)"
ules "$@" "$work/root/usr/bin/komplex"
echo "installed komplex: session as expected"
