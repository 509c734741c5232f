#!/usr/bin/env bash
# The Windows zip, as a user gets it: CPack makes shearview-<version>-win32.zip from the win32
# build, holding a folder of that name with shearview.exe (the GUI program, for Windows Vista
# and later), README.txt (for Windows users) and LICENSE.txt, the texts as Notepad reads them.
#
#   zip_package_test.sh <win32 build folder> <the project's version> <source folder>
set -uo pipefail
build="$1"
version="$2"
source_folder="$3"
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
check "it holds $name/ LICENSE.txt, README.txt and shearview.exe, nothing else ($(tr '\n' ' ' <"$work/files.txt"))" \
    test "$(cat "$work/files.txt")" = "$(printf "./$name/%s\n" LICENSE.txt README.txt shearview.exe)"
folder="$work/unpacked/$name"

i686-w64-mingw32-objdump -p "$folder/shearview.exe" >"$work/headers.txt"
header() { awk -v field="$1" '$1 == field {print $2}' "$work/headers.txt"; }
check "shearview.exe is a 32-bit Windows GUI program" grep -Eq '^Subsystem.*\(Windows GUI\)' "$work/headers.txt"
# The version of Windows it needs, as its header says it: Vista, 6.0.
for part in OSystemVersion SubsystemVersion; do
    check "its header names Windows 6.0 as its $part ($(header "Major$part").$(header "Minor$part"))" \
        test "$(header "Major$part").$(header "Minor$part")" = 6.0
done

readme="$folder/README.txt"
check "README.txt starts with the UTF-8 byte-order mark" test "$(od -An -tx1 -N3 "$readme" | tr -d ' ')" = efbbbf
check "README.txt is UTF-8" iconv -f UTF-8 -t UTF-8 -o /dev/null "$readme"
check "every line of README.txt ends in CR LF" bash -c "! LC_ALL=C grep -qv \$'\r\$' '$readme'"
check "README.txt names this version and its folder, with nothing left to fill in" \
    bash -c "grep -q '$name' '$readme' && ! grep -q '@[A-Z_]*@' '$readme'"
check "LICENSE.txt is LICENSE, with CR LF line ends" cmp -s <(sed 's/$/\r/' "$source_folder/LICENSE") "$folder/LICENSE.txt"

echo "$passes passed, $failures failed"
((failures == 0))
