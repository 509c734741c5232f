#!/usr/bin/env bash
# The real program under font configurations that leave it no usable fonts: none at all, a
# configuration that is malformed XML, one that is empty, one that points nowhere, and one
# whose cache names an "Arial Black" whose file has since been cut short. Each time the
# window still opens in a real X server (Xvfb, under openbox) and paints its panel (white,
# with the dashed axes and the outlined figure, the word left out), the close box still ends
# the program with status 0, and nothing crashes or reports undefined behaviour.
#
#   broken_fonts_window.sh <shearview binary> <no-fonts fonts.conf>
set -uo pipefail

binary="$1"
no_fonts="$2"
work="$(mktemp -d)"
failures=0
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

cleanup() {
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# --- The font configurations --------------------------------------------------------------
printf '<?xml version="1.0"?>\n<fontconfig>\n  <dir>/usr/share/fonts</dir>\n  <match target="pattern">\n' \
    >"$work/malformed.conf"
: >"$work/empty.conf"

# A configuration whose cache was built while its "Arial Black" was whole. The file is cut
# short later (below); the folder's time stays, so fontconfig keeps trusting the cache that
# names it.
mkdir -p "$work/stale/fonts" "$work/stale/cache"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$work/stale/fonts/ArialBlack.ttf"
cat >"$work/stale/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/stale/fonts</dir>
  <cachedir>$work/stale/cache</cachedir>
  <match target="scan">
    <test name="family"><string>DejaVu Sans</string></test>
    <edit name="family" mode="assign" binding="same"><string>Arial Black</string></edit>
  </match>
</fontconfig>
EOF
FONTCONFIG_FILE="$work/stale/fonts.conf" fc-cache "$work/stale/fonts" >/dev/null 2>&1
if ! FONTCONFIG_FILE="$work/stale/fonts.conf" fc-list : family | grep -q "Arial Black"; then
    fail "the stale configuration does not name Arial Black"
fi

# --- The X server and the window manager ---------------------------------------------------
start_x_session 1024 768 || exit 1

# run_case <name> <FONTCONFIG_FILE> <word>: word is "drawn" or "left out".
run_case() {
    local name="$1" config="$2" expected_word="$3" log="$work/$1.log" shot="$work/$1.png" window="" status=124
    local failures_before=$failures
    FONTCONFIG_FILE="$config" QT_QPA_PLATFORM=xcb "$binary" >"$log" 2>&1 &
    app_pid=$!
    if ! wait_for 20 find_window; then
        fail "$name: no window appeared"
        cat "$log"
        kill "$app_pid" 2>/dev/null
        app_pid=""
        return
    fi
    # The panel is 344 x 251 at (5, 70): its centre, where the axes cross and the figure's
    # corner sits, is at (177, 195). The shot waits for the first paint to reach the screen.
    shot_showing "$shot" 307 295 004080
    [[ "$(pixel "$shot" 20 320)" == ffffff ]] || fail "$name: the panel's background is not white"
    [[ "$(pixel "$shot" 177 100)" == 000000 ]] || fail "$name: no dashed vertical axis"
    [[ "$(pixel "$shot" 10 195)" == 000000 ]] || fail "$name: no dashed horizontal axis"
    [[ "$(pixel "$shot" 307 295)" == 004080 ]] || fail "$name: the rectangle's corner (130, 100) is not drawn"
    # The band through the ellipse where the letters sit: white without them.
    local letters
    letters="$(convert "$shot" -crop 91x21+197+235 -fill black +opaque "#004080" -fill white -opaque "#004080" \
        -format "%[fx:int(mean*w*h+0.5)]" info:)"
    if [[ "$expected_word" == drawn ]]; then
        ((letters > 300)) || fail "$name: the word is missing ($letters pixels)"
    else
        ((letters == 0)) || fail "$name: $letters pixels of a word were drawn"
    fi

    close_and_wait
    [[ "$status" == 0 ]] || fail "$name: closing the window gave status $status"
    if grep -E -q "runtime error|AddressSanitizer|LeakSanitizer|Segmentation|Aborted" "$log"; then
        fail "$name: the program reported a fault"
        cat "$log"
    fi
    ((failures == failures_before)) && echo "ok: $name (said: $(tr '\n' ' ' <"$log" | cut -c1-160))"
}

run_case "no fonts at all" "$no_fonts" "left out"
run_case "malformed XML" "$work/malformed.conf" "left out"
run_case "an empty configuration" "$work/empty.conf" "left out"
run_case "a configuration that is not there" "$work/nowhere/fonts.conf" "left out"
# The same configuration draws the word while its file is whole.
run_case "a cached Arial Black, whole" "$work/stale/fonts.conf" drawn
touch -r "$work/stale/fonts" "$work/stale/fonts.time"
truncate -s 4096 "$work/stale/fonts/ArialBlack.ttf"
touch -r "$work/stale/fonts.time" "$work/stale/fonts"
if ! FONTCONFIG_FILE="$work/stale/fonts.conf" fc-list : family | grep -q "Arial Black"; then
    fail "fontconfig no longer names the cut-short Arial Black: the case tests nothing"
fi
run_case "a cached Arial Black whose file was cut short" "$work/stale/fonts.conf" "left out"

((failures == 0))
