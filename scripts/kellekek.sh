#!/bin/sh
# Installs what the build (build) or a tier of the tests (quick, test,
# release; each needs what the one before needs) needs and this Debian or
# Ubuntu machine lacks, with apt-get as root or through sudo, saying what
# and why. Does nothing when everything is there. Without root and sudo it
# only says what is missing: the build stops if the compiler is among it,
# the tests skip the checks that need it and say so (CI=true makes any
# missing tool an error).
# Usage: scripts/kellekek.sh build|quick|test|release
set -eu

case ${1:-} in
  build) szint=0 ;;
  quick) szint=1 ;;
  test) szint=2 ;;
  release) szint=3 ;;
  *) echo "usage: scripts/kellekek.sh build|quick|test|release" >&2; exit 2 ;;
esac

# Each line: the package, then why; a tier's list adds to the ones before.
lista() {
  cat <<'LIST'
cmake CMake builds it
make CMake's generator
g++ the C++ compiler
LIST
  [ "$szint" -ge 1 ] || return 0
  cat <<'LIST'
libgtest-dev GoogleTest, for the unit, end-to-end and documents tests
man-db rendering the manual pages in the tests
locales the Hungarian locale the manual page is rendered in
LIST
  [ "$szint" -ge 2 ] || return 0
  cat <<'LIST'
libmpfr-dev MPFR, the model the numbers are checked against
sollya Sollya, which produces the maths' constants and certifies their polynomials
gappa Gappa, which proves the rounding errors of the fast paths
clang-tidy-14 static analysis of src/
libbenchmark-dev Google Benchmark, for the benchmark's byte check
LIST
  # Node.js runs the page's entry reader's cases: Debian's, unless the
  # machine has its own.
  command -v node >/dev/null 2>&1 || echo "nodejs Node.js, which runs the page's entry reader and its tests"
  [ "$szint" -ge 3 ] || return 0
  cat <<'LIST'
clang-14 the fuzzers, and the model of a build that fuses multiply-adds
libclang-rt-14-dev libFuzzer and the sanitizers' runtimes
dpkg-dev the .deb packages
lintian checking the .deb packages
rpm the RPM packages (rpmbuild)
rpmlint checking the RPM packages
g++-mingw-w64-x86-64-posix the 64-bit komplex.exe
g++-mingw-w64-i686-posix the 32-bit komplex.exe
wine64 running komplex.exe in the tests
tmux reading komplex.exe's screen under Wine
qemu-user running the other architectures' builds
emscripten the page komplex.html (WebAssembly)
chromium the page's tests, in a real browser
fonts-liberation the fonts the page's tests measure and draw text in
LIST
  # The 32-bit Wine, beside the 64-bit one: an i386 package, on an amd64
  # machine (the architecture is added before the install).
  [ "$(dpkg --print-architecture 2>/dev/null)" = amd64 ] &&
    echo "wine32:i386 running the 32-bit komplex.exe in the tests"
  # Each Linux architecture's cross compiler, from cmake/celok.cmake's table
  # (its rows: "triplet|processor|Debian architecture|...").
  sed -n 's/^ *"\([a-z0-9_]*-linux-[a-z0-9]*\)|[^|]*|\([^|]*\)|.*/\1 \2/p' "$(dirname "$0")/../cmake/celok.cmake" |
    while read -r triplet arch; do echo "g++-$triplet the $arch build"; done
  # npm installs what drives the browser: Debian's, unless the machine has its own.
  command -v npm >/dev/null 2>&1 || echo "npm npm, which installs the page's test drivers from tests/web's lock file"
}

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "kellekek: not a Debian or Ubuntu machine; install what README.md names by hand" >&2
  exit 0
fi

# The npm packages that drive the browser in the tests, as the lock file
# pins them; no browser is downloaded (puppeteer-core brings none).
npm_csomagok() {
  [ "$szint" -ge 3 ] || return 0
  dir=$(dirname "$0")/../tests/web
  [ -d "$dir/node_modules/puppeteer-core" ] && [ -d "$dir/node_modules/axe-core" ] && return 0
  if ! command -v npm >/dev/null 2>&1; then
    echo "kellekek: npm is missing (Debian's npm): the page's browser tests are skipped" >&2
    return 0
  fi
  echo "kellekek: installing tests/web's npm packages (puppeteer-core, axe-core) from its lock file"
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
}

hianyzik=""
lista | while read -r csomag miert; do
  dpkg-query -W -f='${Status}' "$csomag" 2>/dev/null | grep -q 'install ok installed' ||
    printf '%s\t%s\n' "$csomag" "$miert"
done > "${TMPDIR:-/tmp}/kellekek.$$"
hianyzik=$(cut -f1 "${TMPDIR:-/tmp}/kellekek.$$" | tr '\n' ' ')
miert=$(sed 's/\t/: /; s/^/  /' "${TMPDIR:-/tmp}/kellekek.$$")
rm -f "${TMPDIR:-/tmp}/kellekek.$$"
if [ -z "$hianyzik" ]; then
  npm_csomagok
  exit 0
fi

if [ "$(id -u)" = 0 ]; then
  root=""
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  root=sudo
else
  echo "kellekek: missing, and neither root nor sudo to install it:" >&2
  printf '%s\n' "$miert" >&2
  if [ "$szint" = 0 ] || ! command -v cmake >/dev/null 2>&1 || ! command -v g++ >/dev/null 2>&1; then
    echo "kellekek: install at least cmake, make and g++: apt-get install cmake make g++" >&2
    command -v cmake >/dev/null 2>&1 && command -v g++ >/dev/null 2>&1 && command -v make >/dev/null 2>&1 || exit 1
  fi
  echo "kellekek: the tests skip the checks that need what is missing" >&2
  npm_csomagok
  exit 0
fi

echo "kellekek: installing with apt-get:"
printf '%s\n' "$miert"
case " $hianyzik " in
  *:i386\ *) dpkg --print-foreign-architectures | grep -qx i386 || $root dpkg --add-architecture i386 ;;
esac
# shellcheck disable=SC2086
$root apt-get update -qq
# Only what is named: recommended packages (Sollya's gnuplot and Qt, say)
# are no tool of the tests'.
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $root apt-get install -y -qq --no-install-recommends $hianyzik
npm_csomagok
