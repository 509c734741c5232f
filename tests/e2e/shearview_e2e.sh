#!/usr/bin/env bash
# End to end: the real shearview binary in a real X window (Xvfb) under a real window manager
# (openbox), driven with xdotool and wmctrl, checked on screenshots taken with ImageMagick.
#
#   shearview_e2e.sh <shearview binary> <output folder>
#
# Leaves screenshot.png (the window after a few key presses) in the output folder. Then starts
# it again under the toolkit's -reverse, which changes nothing.
set -uo pipefail

binary="$1"
output="$2"
mkdir -p "$output"
work="$(mktemp -d)"
failures=0
passes=0
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

cleanup() {
    stop_x_session
    [[ -n "${KEEP_E2E_WORK:-}" ]] || rm -rf "$work"
}
trap cleanup EXIT

# --- The X server and the window manager ---------------------------------------------------
screen_width=1280
screen_height=1024
start_x_session "$screen_width" "$screen_height" || exit 1

# --- Start the program ---------------------------------------------------------------------
caption='GDI+  TGPMatrix  平行四辺形の描画領域'
QT_QPA_PLATFORM=xcb "$binary" >"$work/app.log" 2>&1 &
app_pid=$!
window=""
wait_for 20 find_window || { echo "FAILED: no window appeared"; cat "$work/app.log"; exit 1; }
find_window

geometry() {  # sets x, y, width, height of the window's client area, in root coordinates
    local info
    info="$(xwininfo -id "$window")"
    x="$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")"
    y="$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")"
    width="$(awk '/Width:/ {print $NF}' <<<"$info")"
    height="$(awk '/Height:/ {print $NF}' <<<"$info")"
}

# --- The window as it opens ----------------------------------------------------------------
check "caption is '$caption'" test "$(xdotool getwindowname "$window")" = "$caption"
geometry
check "client area is 354 x 326 (got $width x $height)" test "$width" -eq 354 -a "$height" -eq 326

# The window manager frames and places a new window in several steps: wait (a while at most)
# until the frame stands centred, then check where it is, so that a window that never gets there
# fails with its position.
placement() {  # sets actual_left/top (the frame's corner) and expected_left/top; fails unframed
    local frame_left frame_right frame_top frame_bottom
    geometry
    read -r frame_left frame_right frame_top frame_bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS \
        | grep ' = ' | sed -e 's/.*= //' -e 's/,//g')
    [[ -n "$frame_bottom" ]] || return 1
    expected_left=$(((screen_width - width - frame_left - frame_right) / 2))
    expected_top=$(((screen_height - height - frame_top - frame_bottom) / 2))
    actual_left=$((x - frame_left))
    actual_top=$((y - frame_top))
}
near() { local d=$(($1 - $2)); ((d >= -1 && d <= 1)); }
centred() { placement && near "$actual_left" "$expected_left" && near "$actual_top" "$expected_top"; }
actual_left=-1 actual_top=-1 expected_left=0 expected_top=0
wait_for 10 centred || echo "note: after 10 s the window is still not framed and centred"
placement || echo "FAILED: the window manager never framed the window"
check "window centred on the screen (frame at $actual_left,$actual_top, expected $expected_left,$expected_top)" \
    near "$actual_left" "$expected_left"
check "window centred vertically (frame top at $actual_top, expected $expected_top)" near "$actual_top" "$expected_top"

# The caption bar's boxes are what the window asks of the window manager in its Motif hints:
# flags, functions (resize 0x2, move 0x4, minimise 0x8, maximise 0x10, close 0x20) and
# decorations (minimise box 0x20, maximise box 0x40).
read -r _ functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed -e 's/.*= //' -e 's/,/ /g')
has_bit() { (($1 & $2)); }
lacks_bit() { ! (($1 & $2)); }
check "the window can be closed" has_bit "$functions" 0x20
check "the window can be resized" has_bit "$functions" 0x2
check "the window cannot be minimised" lacks_bit "$functions" 0x8
check "the window cannot be maximised" lacks_bit "$functions" 0x10
check "no minimise box" lacks_bit "$decorations" 0x20
check "no maximise box" lacks_bit "$decorations" 0x40

# The window shows the program's icon: every image of the embedded icon group MAINICON.
wait_for 5 has_whole_icon "$window"
check "the window's icon has the sizes 16 to 256 (got $(icon_sizes "$window"))" has_whole_icon "$window"

# The panel sits at (5, 70) in the client area; its centre, the axes' crossing, at
# (5 + 344 div 2, 70 + 251 div 2) = (177, 195). The figure's rectangle has its top-left corner
# there. Probes on its outline stay off the dashed axes, which are drawn over it: along the
# horizontal axis (from x = -172) only every fourth pixel, x = 3, 7, ..., shows the outline.
figure="004080"
shot_showing "$work/start.png" 307 295 "$figure"
check "panel background is white" test "$(pixel "$work/start.png" 20 320)" = ffffff
check "rectangle's top edge starts at the axes' crossing" test "$(pixel "$work/start.png" 180 195)" = "$figure"
check "rectangle's bottom edge starts at (0, 100)" test "$(pixel "$work/start.png" 178 295)" = "$figure"
check "rectangle's bottom-right corner at (130, 100)" test "$(pixel "$work/start.png" 307 295)" = "$figure"
check "the dashed vertical axis runs through the centre" test "$(pixel "$work/start.png" 177 100)" = 000000

# --- Keyboard: the first slider has the focus; each Right arrow adds 0.01 to the x factor ----
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"
for _ in $(seq 50); do xdotool key --window "$window" Right; done
# Waits for all 50 presses: (49, 100) leaves the bottom edge only once the factor reaches 0.5.
shot_showing "$work/sheared.png" 226 295 ffffff
cp "$work/sheared.png" "$output/screenshot.png"
# With x factor 0.5 the bottom edge moves 50 pixels right: its left end is at (50, 100).
check "arrow keys shear the figure: the bottom edge now starts at (50, 100)" \
    test "$(pixel "$work/sheared.png" 228 295)" = "$figure"
check "arrow keys shear the figure: (1, 100) is outside the parallelogram" \
    test "$(pixel "$work/sheared.png" 178 295)" = ffffff
check "the corner at the axes' crossing stays" test "$(pixel "$work/sheared.png" 180 195)" = "$figure"

# --- Resizing: the panel follows the window, the figure stays at the panel's centre ---------
xdotool windowsize --sync "$window" 500 400 >/dev/null 2>&1 || xdotool windowsize "$window" 500 400
wait_for 5 bash -c "xwininfo -id $window | grep -q 'Width: 500'"
geometry
check "client area resized to 500 x 400 (got $width x $height)" test "$width" -eq 500 -a "$height" -eq 400
shot_showing "$work/resized.png" 252 232 "$figure"
# Panel 490 x 325 at (5, 70): centre (5 + 245, 70 + 162) = (250, 232); the horizontal axis
# now starts at x = -245, so the outline shows at x = 2, 6, ...
check "after resizing the corner sits at the panel's new centre" \
    test "$(pixel "$work/resized.png" 252 232)" = "$figure"
check "after resizing the old corner is plain white" \
    test "$(pixel "$work/resized.png" 180 195)" = ffffff

# --- The close box ends the program with status 0 ------------------------------------------
close_and_wait
check "closing the window ends the program with status 0 (got $status)" test "$status" -eq 0

# --- -reverse, the toolkit's right-to-left layout, leaves the window as designed -----------
# Mirrored alone, a slider would move its thumb left as its factor grows, against the figure.
QT_QPA_PLATFORM=xcb "$binary" -reverse >"$work/app.log" 2>&1 &
app_pid=$!
window=""
wait_for 20 find_window || { echo "FAILED: no window appeared under -reverse"; cat "$work/app.log"; exit 1; }
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"
for _ in $(seq 50); do xdotool key --window "$window" Right; done
shot_showing "$work/reversed.png" 226 295 ffffff
check "under -reverse the same keys give the same window, pixel for pixel" \
    test "$(compare -metric AE "$work/sheared.png" "$work/reversed.png" null: 2>&1)" = 0
close_and_wait

echo "$passes passed, $failures failed"
((failures == 0))
