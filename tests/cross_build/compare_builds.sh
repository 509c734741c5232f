#!/usr/bin/env bash
# The two builds side by side: the real Linux program (Xvfb, openbox) and the real
# shearview.exe (Wine, on its own Xvfb) are driven with the same keys, the steps of steps.txt,
# and their panels compared after each step (compare_panels.py). Each build must end every step
# at the table's positions: the Windows driver reads its trackbars; the Linux panel must be,
# pixel for pixel, the one this build's drawing layer paints at those positions
# (panel_reference). Both builds draw the word with the same stand-in "Arial Black", DejaVu
# Sans Bold (tests/fixtures/fonts, tests/wine/wine_session.sh).
#
#   compare_builds.sh <Linux release build folder> <Windows build folder>
#
# Run by scripts/test after both builds. Leaves the pictures (linux-N.ppm, reference-N.ppm,
# windows-N.bmp) in <Windows build folder>/test-output/cross-build.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
linux_build="$(cd "$1" && pwd)"
windows_build="$(cd "$2" && pwd)"
output="$windows_build/test-output/cross-build"
session="$windows_build/wine-session-cross-build"
wine_session="$here/../wine/wine_session.sh"
mkdir -p "$output"
rm -f "$output"/*.ppm "$output"/*.bmp
work="$(mktemp -d)"
export XDG_RUNTIME_DIR="$work"
failures=0
passes=0
source "$here/../support/x_session.sh"

cleanup() {
    stop_x_session
    bash "$wine_session" stop "$session" >/dev/null 2>&1
    [[ -n "${KEEP_E2E_WORK:-}" ]] || rm -rf "$work"
}
trap cleanup EXIT

# The steps: keys (NAME*N expanded) and the positions they end at.
step_keys=()
step_positions=()
while read -r line; do
    [[ -z "$line" || "$line" == \#* ]] && continue
    keys=()
    for key in ${line%%->*}; do
        count=1
        [[ "$key" == *\** ]] && count="${key##*\*}"
        for ((i = 0; i < count; i++)); do keys+=("${key%%\**}"); done
    done
    step_keys+=("${keys[*]}")
    step_positions+=("$(echo ${line##*->})")
done <"$here/steps.txt"

# --- The Linux program ---------------------------------------------------------------------
fonts="$linux_build/test-fonts/with-arial-black/fonts.conf"
start_x_session 1280 1024 || exit 1
FONTCONFIG_FILE="$fonts" QT_QPA_PLATFORM=xcb "$linux_build/shearview" >"$work/app.log" 2>&1 &
app_pid=$!
window=""
wait_for 20 find_window || { echo "FAILED: no window of $linux_build/shearview appeared"; cat "$work/app.log"; exit 1; }
find_window
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"

panel_shows() {  # panel_shows <step>: the window's panel is that step's reference picture
    import -window "$window" -crop 344x251+5+70 +repage -depth 8 "$output/linux-$1.ppm" \
        && python3 "$here/compare_panels.py" same "$output/linux-$1.ppm" "$output/reference-$1.ppm"
}
for ((step = 1; step <= ${#step_keys[@]}; step++)); do
    read -r first second <<<"${step_positions[step - 1]}"
    keys="${step_keys[step - 1]}"
    [[ -n "$keys" ]] && xdotool key --window "$window" --delay 2 $keys
    QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$fonts" \
        "$linux_build/tests/cross_build/panel_reference" "$first" "$second" "$output/reference-$step.ppm"
    check "Linux: step $step ends at $first $second (the panel is the one drawn there)" wait_for 10 panel_shows "$step"
done
close_and_wait
stop_x_session
app_pid="" wm_pid="" xvfb_pid=""

# --- The Windows program -------------------------------------------------------------------
bash "$wine_session" start "$session" "$windows_build/test-fonts/wine/fonts.conf" >"$work/wine-session.log" 2>&1 \
    || { echo "FAILED: no Wine session"; cat "$work/wine-session.log"; exit 1; }
bash "$wine_session" run "$session" "$windows_build/tests/win32/shearview_cross_driver.exe" \
    "Z:$here/steps.txt" "Z:$output" >"$work/driver.log" 2>&1
while read -r line; do
    line="${line%$'\r'}"
    echo "$line"
    case "$line" in
    ok:*) passes=$((passes + 1)) ;;
    FAILED:*) failures=$((failures + 1)) ;;
    esac
done <"$work/driver.log"

# --- Side by side --------------------------------------------------------------------------
for ((step = 1; step <= ${#step_keys[@]}; step++)); do
    read -r first second <<<"${step_positions[step - 1]}"
    if [[ ! -f "$output/windows-$step.bmp" || ! -f "$output/linux-$step.ppm" ]]; then
        check "step $step: both builds' panels were read" false
        continue
    fi
    convert "$output/windows-$step.bmp" -depth 8 "$work/windows-$step.ppm"
    check "step $step: the two builds' panels agree" \
        python3 "$here/compare_panels.py" builds "$output/linux-$step.ppm" "$work/windows-$step.ppm" "$first" "$second"
done

echo "$passes passed, $failures failed"
((failures == 0))
