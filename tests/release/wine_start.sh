#!/bin/sh
# Creates the Wine prefix and leaves a persistent Wine server running, detached
# from the tests' pipes: a server that a test's komplex.exe started would hold
# that test's output pipe open until the server's idle timeout.
set -eu
wineserver=$1
wine64=$2
mkdir -p "$WINEPREFIX"
"$wineserver" -p </dev/null >/dev/null 2>&1
"$wine64" cmd /c exit </dev/null >/dev/null 2>&1
