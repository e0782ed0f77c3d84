#!/bin/sh
# The standard build paths work the first time, on a copy of the tree that
# has never been configured:
# - plain: cmake -S . -B build, with no preset and no option, then build and
#   install;
# - Debian's way, as dh_auto_configure does it: build type None, prefix /usr,
#   dpkg-buildflags' flags in the environment (CPPFLAGS folded into CXXFLAGS,
#   since CMake reads no CPPFLAGS);
# - without GoogleTest: the program is still built and installed, one line
#   says which tests are left out, and under CI=true that line is an error.
# Each is installed with DESTDIR into a scratch directory, and the installed
# program runs a session.
# Usage: telepites.sh SOURCE_DIR CMAKE
set -eu
. "$(dirname "$0")/ules.sh"
src=$1
cmake=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Outside CI, as a packager or a newcomer builds it.
unset CI SOURCE_DATE_EPOCH CMAKE_BUILD_PARALLEL_LEVEL
export CMAKE_BUILD_PARALLEL_LEVEL=2

mkdir "$work/fa"
(cd "$src" && tar --exclude=./build --exclude=./.git -cf - .) | (cd "$work/fa" && tar -xf -)

# Runs a step, keeping its output; on failure shows it.
lepes() {
  log=$1
  shift
  "$@" >"$log" 2>&1 || { cat "$log" >&2; echo "failed: $*" >&2; exit 1; }
}

# The files an installation under prefix must hold.
megvan() {
  root=$1
  prefix=$2
  for f in bin/komplex share/man/man1/komplex.1.gz share/man/hu/man1/komplex.1.gz \
           share/doc/komplex/copyright share/doc/komplex/changelog.gz; do
    [ -f "$root$prefix/$f" ] || { echo "the installation lacks $prefix/$f" >&2; find "$root" >&2; exit 1; }
  done
  ules "$root$prefix/bin/komplex"
  echo "$3: installed under $prefix, session as expected"
}

# Plain: the commands a newcomer types.
(cd "$work/fa" && lepes "$work/plain.log" "$cmake" -S . -B build)
grep -q 'Build files have been written' "$work/plain.log"
(cd "$work/fa" && lepes "$work/plain-build.log" "$cmake" --build build)
(cd "$work/fa" && DESTDIR="$work/plain-root" lepes "$work/plain-install.log" "$cmake" --install build)
megvan "$work/plain-root" /usr/local plain
# No address was given: --help, the manual pages and the guides name none.
if "$work/plain-root/usr/local/bin/komplex" --help | grep -i 'bug'; then
  echo "--help names a bug address, though none was configured" >&2; exit 1
fi
for oldal in man1 hu/man1; do
  if gzip -dc "$work/plain-root/usr/local/share/man/$oldal/komplex.1.gz" | grep -E '@|^\.SH (REPORTING BUGS|HIBABEJELENT)'; then
    echo "the manual page in $oldal names a bug address, though none was configured" >&2; exit 1
  fi
done
echo "plain: no bug address in --help or the manual pages"

# Debian's way.
if command -v dpkg-buildflags >/dev/null 2>&1; then
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
  LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
  export CXXFLAGS LDFLAGS
  # A packager's own address as maintainer and for bug reports, which --help
  # and both manual pages then give.
  csomagolo="A Packager <packager@debian.example>"
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)
  (cd "$work/fa" && lepes "$work/debian.log" "$cmake" -S . -B obj-debian \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_SYSCONFDIR=/etc \
    "-DKOMPLEX_MAINTAINER=$csomagolo" -DKOMPLEX_HIBACIM=packager@debian.example \
    -DCMAKE_INSTALL_LOCALSTATEDIR=/var -DCMAKE_EXPORT_NO_PACKAGE_REGISTRY=ON \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON \
    -DFETCHCONTENT_FULLY_DISCONNECTED=ON -DCMAKE_INSTALL_RUNSTATEDIR=/run \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "-GUnix Makefiles" -DCMAKE_VERBOSE_MAKEFILE=ON \
    "-DCMAKE_INSTALL_LIBDIR=lib/$multiarch")
  (cd "$work/fa/obj-debian" && lepes "$work/debian-build.log" make -j2)
  # The packager's flags reach the compiler.
  grep -q -- '-ffile-prefix-map=' "$work/debian-build.log" || { echo "dpkg-buildflags' CXXFLAGS were not used" >&2; exit 1; }
  (cd "$work/fa/obj-debian" && DESTDIR="$work/debian-root" lepes "$work/debian-install.log" make install)
  megvan "$work/debian-root" /usr debian
  "$work/debian-root/usr/bin/komplex" --help | grep -qx 'Report bugs to: packager@debian.example' ||
    { echo "--help does not give the packager's address" >&2; exit 1; }
  for oldal in man1 hu/man1; do
    gzip -dc "$work/debian-root/usr/share/man/$oldal/komplex.1.gz" | grep -q '<packager@debian.example>' ||
      { echo "the manual page in $oldal does not give the packager's address" >&2; exit 1; }
  done
  echo "debian: the packager's address in --help and both manual pages"
  unset CXXFLAGS LDFLAGS
else
  echo "dpkg-buildflags is not installed: Debian's way is not tried"
fi

# Without GoogleTest: one line says what is left out, and the program builds.
(cd "$work/fa" && lepes "$work/nogtest.log" "$cmake" -S . -B nogtest -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
sor=$(grep 'left out' "$work/nogtest.log")
echo "without GoogleTest:$sor"
[ "$sor" = "-- GoogleTest (libgtest-dev) not found: every test left out" ] || {
  cat "$work/nogtest.log" >&2; echo "no line says that every test is left out" >&2; exit 1; }
(cd "$work/fa" && lepes "$work/nogtest-build.log" "$cmake" --build nogtest)
(cd "$work/fa" && DESTDIR="$work/nogtest-root" lepes "$work/nogtest-install.log" "$cmake" --install nogtest)
megvan "$work/nogtest-root" /usr/local "without GoogleTest"
if (cd "$work/fa" && CI=true "$cmake" -S . -B nogtest-ci -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON) >"$work/ci.log" 2>&1; then
  echo "under CI=true a missing GoogleTest did not stop the configure" >&2
  exit 1
fi
grep -q 'CI needs GoogleTest' "$work/ci.log"
echo "under CI=true: $(grep -o 'CI needs GoogleTest[^.]*' "$work/ci.log" | head -1)"
