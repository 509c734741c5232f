#!/usr/bin/env bash
# The Debian package, as a user gets it: CPack makes shearview_<version>_<arch>.deb from the
# build, lintian finds no error in it, dpkg installs it, the installed program answers
# --version, and dpkg removes it again without leaving a file behind.
#
#   deb_package_test.sh <build folder> <the project's version>
#
# Installing into the system needs root (CI runs as root): without it, or when a shearview
# package is already installed (this test never replaces someone's), the test is skipped with
# exit status 77.
set -uo pipefail
build="$1"
version="$2"
skip() { echo "SKIPPED: $1"; exit 77; }
((EUID == 0)) || skip "installing a package needs root (dpkg -i); run the tests as root to include it"
dpkg -s shearview >/dev/null 2>&1 && skip "a shearview package is installed already; this test does not replace it"

work="$(mktemp -d)"
installed=0
cleanup() {
    ((installed)) && dpkg -r shearview >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { echo "FAILED: cpack"; cat "$work/cpack.log"; exit 1; }
package="$work/shearview_${version}_$(dpkg --print-architecture).deb"
check "CPack made $(basename "$package")" test -f "$package"
[[ -f "$package" ]] || exit 1

field() { dpkg-deb --field "$package" "$1"; }
check "its Depends hold the toolkit's libraries (dpkg-shlibdeps) and its platform plugins" \
    bash -c "dpkg-deb --field '$package' Depends | grep -q 'libqt6widgets6' && dpkg-deb --field '$package' Depends | grep -q 'qt6-qpa-plugins'"
check "it names a maintainer ($(field Maintainer))" bash -c "dpkg-deb --field '$package' Maintainer | grep -q '<.*@.*>'"
check "it has a section ($(field Section)) and a description" \
    bash -c "[[ -n \"\$(dpkg-deb --field '$package' Section)\" && \$(dpkg-deb --field '$package' Description | wc -l) -gt 2 ]]"
# What `cmake --install` installs is what the package holds.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
(cd "$work/prefix" && find . -type f | sed 's|^\./|usr/|' | sort) >"$work/installed.txt"
dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./||' | sort >"$work/packaged.txt"
check "it holds what cmake --install installs ($(wc -l <"$work/installed.txt") files)" \
    diff "$work/installed.txt" "$work/packaged.txt"
lintian --fail-on error "$package" >"$work/lintian.log" 2>&1
lintian_status=$?
check "lintian reports no error $(grep '^E:' "$work/lintian.log" | tr '\n' ' ')" test "$lintian_status" -eq 0

dpkg -i "$package" >"$work/dpkg.log" 2>&1 && installed=1
check "dpkg installs it" test "$installed" -eq 1
((installed)) || { cat "$work/dpkg.log"; exit 1; }
dpkg -L shearview | sort >"$work/files.txt"
check "the installed program answers --version with \"shearview $version\"" \
    test "$(/usr/bin/shearview --version 2>&1)" = "shearview $version"

dpkg -r shearview >"$work/dpkg.log" 2>&1 && installed=0
check "dpkg removes it" test "$installed" -eq 0
check "dpkg knows it no more" bash -c "! dpkg -s shearview 2>/dev/null | grep -q '^Status: .* installed'"
left=()
while read -r path; do
    # The system's folders (/usr, /usr/share/man...) stay; what the package alone had goes.
    if [[ -f "$path" || -L "$path" ]] || { [[ -d "$path" ]] && [[ "$path" == */shearview ]]; }; then
        left+=("$path")
    fi
done <"$work/files.txt"
check "no file of it is left behind (${left[*]:-none})" test "${#left[@]}" -eq 0

echo "$passes passed, $failures failed"
((failures == 0))
