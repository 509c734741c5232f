#!/usr/bin/env bash
# End to end: the real program on small screens at large display scales (Xvfb of that size,
# QT_SCALE_FACTOR), under a real window manager (openbox). Where the window is taller than the
# screen, its frame stands at the desktop's top, so the caption bar is on the screen and can be
# grabbed, and it is centred across; where it fits, it is centred both ways, frame included.
#
#   small_screen_e2e.sh <shearview binary>
set -uo pipefail

binary="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
work="$(mktemp -d)"
trap 'stop_x_session; rm -rf "$work"' EXIT

# Screens users have: a netbook's at 1.5, a laptop's at 2.5 and 3 (taller than the screen), and
# one the window fits at 2. Sizes in device pixels.
screens=("1000 450 1.5" "1366 768 2.5" "1366 768 3" "1366 768 2")

placement() {  # sets frame_x/y/width/height (device pixels, root coordinates); fails unframed
    local info left right top bottom
    info="$(xwininfo -id "$window")" || return 1
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null \
        | grep ' = ' | sed -e 's/.*= //' -e 's/,//g')
    [[ -n "$bottom" ]] || return 1
    frame_x=$(($(awk '/Absolute upper-left X/ {print $NF}' <<<"$info") - left))
    frame_y=$(($(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info") - top))
    frame_width=$(($(awk '/Width:/ {print $NF}' <<<"$info") + left + right))
    frame_height=$(($(awk '/Height:/ {print $NF}' <<<"$info") + top + bottom))
}
# Where the frame belongs: centred, never above or left of the desktop's top-left corner.
expected() {
    expected_x=$(((screen_width - frame_width) / 2))
    expected_y=$(((screen_height - frame_height) / 2))
    expected_x=$((expected_x < 0 ? 0 : expected_x))
    expected_y=$((expected_y < 0 ? 0 : expected_y))
}
# The program places the window in its own pixels, each 1.5 to 3 of the screen's.
near() { local d=$(($1 - $2)); ((d >= -3 && d <= 3)); }
placed() { placement && expected && near "$frame_x" "$expected_x" && near "$frame_y" "$expected_y"; }

for screen in "${screens[@]}"; do
    read -r screen_width screen_height scale <<<"$screen"
    name="${screen_width} x ${screen_height} at display scale $scale"
    start_x_session "$screen_width" "$screen_height" || exit 1
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$binary" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=""
    wait_for 20 find_window || { echo "FAILED: $name: no window appeared"; cat "$work/app.log"; exit 1; }
    frame_x=-1 frame_y=-1 frame_width=0 frame_height=0 expected_x=0 expected_y=0
    wait_for 10 placed || echo "note: $name: after 10 s the window is still not framed and placed"
    # Where it stands once the program has stopped following the new frame (a second after the
    # window appears, see the Qt backend's late_frame.h).
    sleep 1.5
    placement || echo "FAILED: $name: the window manager never framed the window"
    echo "note: $name: frame ${frame_width} x ${frame_height} at ${frame_x},${frame_y}"
    if ((frame_height > screen_height)); then
        check "$name: taller than the screen, the caption bar is on it (frame top at $frame_y, not above 0)" \
            test "$frame_y" -eq 0
    else
        check "$name: centred vertically (frame top at $frame_y, expected $expected_y)" near "$frame_y" "$expected_y"
    fi
    check "$name: centred across (frame left at $frame_x, expected $expected_x)" near "$frame_x" "$expected_x"
    stop_x_session
    wait "$app_pid" "$wm_pid" "$xvfb_pid" 2>/dev/null
    app_pid=""
done

echo "$passes passed, $failures failed"
((failures == 0))
