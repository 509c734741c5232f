#!/usr/bin/env bash
# The Debian package, as a user gets it: CPack makes shearview_<version>_<arch>.deb from the
# build and lintian finds no error in it; dpkg installs it, the installed program answers
# --version and, shown at display scales 1 and 2, has mapped no library that the package's
# Depends do not bring; dpkg removes it again without leaving a file behind.
#
#   deb_package_test.sh <build folder> <the project's version>
#
# dpkg installs into a root folder of the test's own, with a database of its own (--root,
# --admindir) that starts as this machine's, less any shearview: dpkg checks the package's
# Depends against the packages installed here and its files against theirs, as on a user's
# machine, but the machine's own database and files are never changed. So the test runs the
# same as root or not, and whether or not shearview is installed here.
set -uo pipefail
build="$1"
version="$2"
here="$(dirname "${BASH_SOURCE[0]}")"
work="$(mktemp -d)"
cleanup() {
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT
source "$here/../support/x_session.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { echo "FAILED: cpack"; cat "$work/cpack.log"; exit 1; }
package="$work/shearview_${version}_$(dpkg --print-architecture).deb"
check "CPack made $(basename "$package")" test -f "$package"
[[ -f "$package" ]] || exit 1

field() { dpkg-deb --field "$package" "$1"; }
depends="$(field Depends)"
check "its Depends hold the toolkit's libraries (dpkg-shlibdeps) and its platform plugins" \
    bash -c "grep -q 'libqt6widgets6' <<<'$depends' && grep -q 'qt6-qpa-plugins' <<<'$depends'"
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

# Cairo is loaded by name when a pen first needs it, so dpkg-shlibdeps cannot see it: the Depends
# name it, at least at the version that the symbols file of the system's Cairo gives for each
# function the program looks up (their names are in the program, for the lookup).
cairo_floor="$(sed -n 's/.*libcairo2 (>= \([^)]*\)).*/\1/p' <<<"$depends")"
cairo_newest="$(grep -ao 'cairo_[a-z_0-9]*' "$work/prefix/bin/shearview" | sort -u \
    | grep -Fwf - "$(dpkg-query --control-path "libcairo2:$(dpkg --print-architecture)" symbols)" | awk '{print $2}' | sort -V | tail -1)"
check "its Depends name libcairo2 (>= ${cairo_floor:-none}), which has every function it looks up (>= ${cairo_newest:-none})" \
    bash -c "[[ -n '$cairo_floor' && -n '$cairo_newest' ]] && dpkg --compare-versions '$cairo_floor' ge '$cairo_newest'"

# --- dpkg on a root folder and a database of the test's own ----------------------------------
root="$work/root"
database="$root/var/lib/dpkg"
mkdir -p "$database/info" "$database/updates" "$database/triggers"
awk -v RS= -v ORS='\n\n' '!/^Package: shearview\n/' /var/lib/dpkg/status >"$database/status"
for list in /var/lib/dpkg/info/*.list; do
    [[ "$(basename "$list")" == shearview.list || "$(basename "$list")" == shearview:* ]] || ln -s "$list" "$database/info/"
done
private_dpkg() { dpkg --root="$root" --admindir="$database" --log="$work/dpkg-actions.log" --force-not-root "$@"; }
installed() { dpkg-query --admindir="$database" -W -f='${db:Status-Abbrev}' shearview 2>/dev/null | grep -q '^ii'; }

private_dpkg -i "$package" >"$work/dpkg.log" 2>&1
check "dpkg installs it, its Depends met by the packages installed here" installed
installed || { grep -v 'files list file for package' "$work/dpkg.log"; exit 1; }
check "every file it lists is in place" bash -c \
    "dpkg-query --admindir='$database' -L shearview | while read -r path; do [[ -e '$root'\$path ]] || exit 1; done"
program="$root/usr/bin/shearview"
check "the installed program answers --version with \"shearview $version\"" \
    test "$("$program" --version 2>&1)" = "shearview $version"

# The installed program shown on a real X server until its icon is whole (its five images, which
# the toolkit scales with the display), which comes after the first painted frame: at display
# scale 2 that frame strokes with Cairo.
start_x_session 1280 1024 || exit 1
icon_is_whole() { (($(icon_sizes "$window" | wc -w) >= 5)); }
for scale in 1 2; do
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$work/app-$scale.log" 2>&1 &
    app_pid=$!
    window=""
    if wait_for 20 find_window && wait_for 10 icon_is_whole; then
        cp "/proc/$app_pid/maps" "$work/maps-$scale.txt"
    else
        echo "FAILED: at display scale $scale the program showed no whole window"
        cat "$work/app-$scale.log"
    fi
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=""
    IGNORE_UNDER="$root" python3 "$here/depends_cover_libraries.py" "$depends" "$work/maps-$scale.txt" \
        >"$work/cover-$scale.txt" 2>&1
    cover_status=$?
    check "its Depends bring every library the program maps at display scale $scale ($(tail -1 "$work/cover-$scale.txt"))" \
        test "$cover_status" -eq 0
    ((cover_status == 0)) || head -n -1 "$work/cover-$scale.txt"
done
check "at display scale 2 the program has loaded Cairo, which the Depends must so bring" \
    grep -q '/libcairo\.so' "$work/maps-2.txt"

private_dpkg -r shearview >"$work/dpkg.log" 2>&1
check "dpkg removes it" bash -c "! dpkg-query --admindir='$database' -W -f='\${db:Status-Abbrev}' shearview 2>/dev/null | grep -q '^ii'"
left="$(find "$root" -mindepth 1 -not -path "$root/var" -not -path "$root/var/*" | tr '\n' ' ')"
check "no file or folder of it is left behind (${left:-none})" test -z "$left"

echo "$passes passed, $failures failed"
((failures == 0))
