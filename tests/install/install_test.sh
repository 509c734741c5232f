#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the desktop integration a Linux desktop
# needs: the program, its manual page, its desktop entry, its icon in each size of the hicolor
# theme and its AppStream metainfo, each valid by the desktop's own validators.
#
#   install_test.sh <build folder> <the project's version>
set -uo pipefail
build="$1"
version="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAILED: cmake --install"; exit 1; }
app=org.shearview.ShearView
check "the program is installed and executable" test -x "$prefix/bin/shearview"
check "the installed program says its version" test "$("$prefix/bin/shearview" --version)" = "shearview $version"
manual="$prefix/share/man/man1/shearview.1.gz"
check "the manual page is installed beside it, compressed" gzip -t "$manual"
check "the manual page is section 1 of shearview $version" \
    bash -c "zcat '$manual' | grep -q '^\.TH SHEARVIEW \"1\" .* \"shearview $version\"'"
for option in help version; do
    check "the manual page lists --$option" bash -c "zcat '$manual' | grep -qF -- '\\-\\-$option'"
done
check "the desktop entry is valid" desktop-file-validate "$prefix/share/applications/$app.desktop"
check "the desktop entry starts the installed program" grep -qx "Exec=shearview" "$prefix/share/applications/$app.desktop"
check "the desktop entry names the icon" grep -qx "Icon=$app" "$prefix/share/applications/$app.desktop"
for key in 'Name[ja]' 'Comment[ja]'; do
    check "the desktop entry has $key (the window is Japanese)" \
        grep -q "^${key//[/\\[}=." "$prefix/share/applications/$app.desktop"
done
metainfo="$prefix/share/metainfo/$app.metainfo.xml"
check "the metainfo is valid" appstreamcli validate --no-net "$metainfo"
check "the metainfo's newest release is this version, with a description" \
    grep -Pzq "<releases>\s*<release version=\"$version\"[^>]*>\s*<description>" "$metainfo"
# The build writes the version and the sliders' range into these (resources/CMakeLists.txt).
check "the manual page and the metainfo have every value filled in" \
    bash -c "! { zcat '$manual'; cat '$metainfo'; } | grep -q '@[A-Z_]*@'"
# The licence, as the copyright file gives it in Debian's machine-readable format: the project's
# (LICENSE's text) for every file, and the same SPDX name in the metainfo.
source_folder="$(dirname "${BASH_SOURCE[0]}")/../.."
copyright="$prefix/share/doc/shearview/copyright"
check "the copyright file is in the machine-readable format" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
licence="$(awk '/^Files: \*$/ {all = 1} all && /^License:/ {print $2; exit}' "$copyright")"
check "the metainfo's project licence is the copyright file's licence of every file (${licence:-none})" \
    grep -q "<project_license>$licence</project_license>" "$metainfo"
licence_text() {  # the text of the copyright file's stand-alone paragraph of that licence
    awk -v name="License: $licence" 'previous == "" && $0 == name {text = 1} {previous = $0}
        text && $0 == name {next} text && !/^ / {exit} text {sub(/^ /, ""); if ($0 == ".") $0 = ""; print}' "$copyright"
}
check "the copyright file's $licence text is LICENSE's" diff <(licence_text) <(sed -n '/^Permission/,$p' "$source_folder/LICENSE")
# The README's pictures, each a screenshot of the metainfo at the same path under its web address.
readme="$source_folder/README.md"
for picture in $(grep -o '](docs/[^)]*\.png)' "$readme" | tr -d '()]'); do
    check "the metainfo shows the README's $picture" grep -q "<image[^>]*>https://[^<]*/$picture</image>" "$metainfo"
done
# The executable carries its application manifest (common controls 6.0.0.0 for any processor
# and language; run as invoker without UI access) and its icon group.
check "the program embeds the common-controls 6.0.0.0 dependency" \
    grep -qa 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "$prefix/bin/shearview"
check "the program embeds the asInvoker execution level" \
    grep -qa 'requestedExecutionLevel level="asInvoker" uiAccess="false"' "$prefix/bin/shearview"
check "the program's manifest names this version" \
    grep -qa "assemblyIdentity type=\"win32\" name=\"ShearView\" version=\"$version.0\"" "$prefix/bin/shearview"
for size in 16 24 32 48 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
    check "the ${size}x${size} icon is a ${size}x${size} PNG with alpha" \
        bash -c "identify -format '%m %w %h %[channels]' '$icon' | grep -q '^PNG $size $size srgba'"
done

echo "$passes passed, $failures failed"
((failures == 0))
