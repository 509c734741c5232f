#!/usr/bin/env bash
# End to end with the screen reader Linux users run: Orca itself, headless, listening to the
# real program, and what it says checked from its own record of its speech. The test starts
# everything it needs and stops it again: a private D-Bus session bus, the accessibility bus
# and its registry, a real X server with a window manager, speech-dispatcher (its dummy voice,
# its sound sent to ALSA's null device; Orca exits when it cannot reach a speech server), Orca
# under orca_launcher.py (which writes Orca's debug file line by line), and the program.
#
#   orca_e2e.sh <shearview binary> <orca_launcher.py> <font configuration without "Arial Black">
#               <output folder>
#
# Leaves speech.txt (every utterance Orca logged), holds.txt (what it said during and after
# each held key), stock-system.txt (what it said of the program without "Arial Black") and
# orca-debug.txt (its whole debug file) in the output folder.
set -uo pipefail

binary="$1"
launcher="$2"
stock_fonts="$3"
output="$4"
mkdir -p "$output"
source "$(dirname "${BASH_SOURCE[0]}")/../support/orca_session.sh"

# Orca's whole record is kept for a person to read, whatever the outcome.
trap '[[ -f "$work/orca-debug.txt" ]] && cp "$work/orca-debug.txt" "$output/"; end_accessibility_session' EXIT

start_orca_session "$launcher" all || exit 1

# --- The program, in English ----------------------------------------------------------------
start_program() {  # start_program <environment...>: starts it in English, waits for its window
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$@" "$binary" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=""
    wait_for 20 find_window || { echo "FAILED: no window appeared"; cat "$work/app.log"; exit 1; }
    find_window
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"
}
start_program

caption='GDI+  TGPMatrix  平行四辺形の描画領域'
x_name='X 成分追加倍率'
y_name='Y 成分追加倍率'
check "opening the window speaks its caption" wait_for 20 said "$caption frame."
check "and the first slider, its name and value 0.00" wait_for 10 said "$x_name slider 0.00."
check "and what the picture shows" wait_for 10 said "Sheared 0.00 across, 0.00 down. Upright. Word drawn."
sleep 1.5  # the window's own first changes settle

# One step speaks the new value; once the keys settle the summary follows, once.
mark=$(spoken | wc -l)
xdotool key --window "$window" Right
check "a step speaks the value 0.01" wait_for 10 said_after "$mark" "0.01"
summary="Sheared 0.01 across, 0.00 down. Leans right. Word drawn."
check "the summary follows once the keys settle" wait_for 10 said_after "$mark" "$summary"
sleep 1.5
check "and is spoken once (got $(times_said_after "$mark" "$summary"))" test "$(times_said_after "$mark" "$summary")" -eq 1

# Quick steps: values as Orca keeps up with them, the summary once, after the last.
mark=$(spoken | wc -l)
xdotool key --window "$window" --delay 20 --repeat 20 Right
summary="Sheared 0.21 across, 0.00 down. Leans right. Word drawn."
check "20 quick steps: the last value is spoken" wait_for 10 said_after "$mark" "0.21"
check "20 quick steps: then the summary" wait_for 10 said_after "$mark" "$summary"
sleep 1.5
check "20 quick steps: the summary once, and no other" \
    test "$(spoken | tail -n +"$((mark + 1))" | grep -ic "^sheared")" -eq 1

# A key held down as a user holds it, under the X server's own auto-repeat: its first repeat
# comes only after the repeat delay, longer than the half-second the summary waits for. The
# values follow the key; the summary is spoken once, only after the key comes up, and tells
# the last value spoken.
hold() {  # hold <key> <delay ms> <repeats a second>
    xset r rate "$2" "$3"
    local before=$(spoken | wc -l)
    xdotool keydown --window "$window" "$1"
    sleep 3
    local up=$(spoken | wc -l)
    xdotool keyup --window "$window" "$1"
    sleep 2
    local during=$(spoken | sed -n "$((before + 1)),${up}p")
    local after=$(spoken | tail -n +"$((up + 1))")
    local last=$(printf '%s\n%s\n' "$during" "$after" | grep -E '^(minus )?[0-9]+\.[0-9]{2}$' | tail -1)
    printf '%s\n' "--- $1 held for 3 s at $2/$3 (key up after line $up of speech.txt)" "$during" "--- key up" \
        "$after" >>"$output/holds.txt"
    check "$1 held at $2/$3: the values follow the key ($(printf '%s\n' "$during" | grep -cE '^(minus )?[0-9.]+$') spoken while it was down)" \
        test "$(printf '%s\n' "$during" | grep -cE '^(minus )?[0-9.]+$')" -ge 10
    check "$1 held at $2/$3: no summary while the key is down" \
        test "$(printf '%s\n' "$during" | grep -ic '^sheared')" -eq 0
    check "$1 held at $2/$3: the summary once after the key comes up" \
        test "$(printf '%s\n' "$after" | grep -ic '^sheared')" -eq 1
    check "$1 held at $2/$3: and it tells the last value spoken, $last" \
        sh -c "printf '%s\n' \"\$1\" | grep -q \"^Sheared $last across\"" - "$after"
}
: >"$output/holds.txt"
hold Right 500 30
hold Left 660 25

# Tab to the other slider speaks its name, value and the summary.
mark=$(spoken | wc -l)
xdotool key --window "$window" Tab
summary=$(spoken | grep '^Sheared' | tail -1)
check "Tab speaks the second slider and its value" wait_for 10 said_after "$mark" "$y_name slider 0.00."
check "and the summary with it" wait_for 10 said_after "$mark" "$summary"

close_and_wait
check "closing the window ends the program with status 0 (got $status)" test "$status" -eq 0

# --- A stock system, without the stand-in "Arial Black": the word is left out, and the
# summary still says so in a few words (why is the panel's description's to say) -------------
mark=$(spoken | wc -l)
start_program FONTCONFIG_FILE="$stock_fonts"
stock="Sheared 0.00 across, 0.00 down. Upright. Word left out."
check "stock system: the window opens and the slider speaks" wait_for 20 said_after "$mark" "$x_name slider 0.00."
check "stock system: the summary says the word is left out, in 10 words" wait_for 10 said_after "$mark" "$stock"
xdotool key --window "$window" Right
check "stock system: a step, then the short summary" \
    wait_for 10 said_after "$mark" "Sheared 0.01 across, 0.00 down. Leans right. Word left out."
check "stock system: no summary longer than 15 words" \
    test "$(spoken | tail -n +"$((mark + 1))" | grep '^Sheared' | awk 'NF > 15' | wc -l)" -eq 0
spoken | tail -n +"$((mark + 1))" >"$output/stock-system.txt"
close_and_wait
check "the stock system's run ends with status 0 (got $status)" test "$status" -eq 0

spoken >"$output/speech.txt"
stop_services
check "every process the test started has ended" all_ended

echo "$passes passed, $failures failed"
((failures == 0))
