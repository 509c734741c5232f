#!/usr/bin/env bash
# The Windows zip, as a user gets it: CPack makes shearview-<version>-win32.zip from the win32
# build, holding a folder of that name with shearview.exe (the GUI program) and README.txt (the
# README as text).
#
#   zip_package_test.sh <win32 build folder> <the project's version> <README.md>
set -uo pipefail
build="$1"
version="$2"
readme="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { echo "FAILED: cpack"; cat "$work/cpack.log"; exit 1; }
name="shearview-$version-win32"
check "CPack made $name.zip" test -f "$work/$name.zip"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$work/$name.zip") || { echo "FAILED: the zip cannot be read"; exit 1; }
(cd "$work/unpacked" && find . -type f | sort) >"$work/files.txt"
check "it holds $name/shearview.exe and $name/README.txt, nothing else ($(tr '\n' ' ' <"$work/files.txt"))" \
    test "$(cat "$work/files.txt")" = "$(printf './%s/README.txt\n./%s/shearview.exe' "$name" "$name")"
check "shearview.exe is a 32-bit Windows GUI program" bash -c \
    "i686-w64-mingw32-objdump -p '$work/unpacked/$name/shearview.exe' | grep -Eq '^Subsystem.*\(Windows GUI\)'"
check "README.txt is the README" cmp -s "$readme" "$work/unpacked/$name/README.txt"

echo "$passes passed, $failures failed"
((failures == 0))
