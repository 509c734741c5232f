#!/usr/bin/env bash
# Whether Orca keeps up with the program's sliders: Orca, headless (tests/support/orca_session.sh),
# hears the program and the same window written plainly in Qt (plain_qt_window) by turns, each
# given 75 presses of Right 20 ms apart on its first slider, and counts what it spoke of them:
# the values (Orca speaks a value only when it is still the slider's as Orca gets to the change,
# so a value is lost whenever Orca falls behind), and how long Orca took over each value change,
# the median and the fastest.
#
#   orca_keeping_up.sh <shearview> <plain_qt_window> <orca_launcher.py> [rounds] [speech|all]
#
# rounds: how many turns each program gets (3 by default). speech: Orca as users run it, with
# only its log of utterances (the default); all: with its whole debug output, as the Orca
# end-to-end test runs it, which costs Orca about a third of its time. Prints one line a turn.
set -uo pipefail

program="$1"
plain="$2"
launcher="$3"
rounds="${4:-3}"
record="${5:-speech}"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/orca_session.sh"

start_orca_session "$launcher" "$record" || exit 1

# Orca's milliseconds over each value change in its record from line <first> on: the median
# and the fastest.
event_times() {  # event_times <first line>
    tail -n +"$1" "$debug" | awk '
        /^vvvvv PROCESS OBJECT EVENT object:property-change:accessible-value/ { value = 1; next }
        /^TOTAL PROCESSING TIME:/ { if (value) print $4 * 1000; value = 0 }' |
        sort -n | awk '{ t[NR] = $1 } END {
            if (NR) printf "median %.1f ms, fastest %.1f ms", (NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2), t[1] }'
}

turn() {  # turn <label> <binary>
    open_for_orca "$1" "$2" || exit 1
    local line=$(($(wc -l <"$debug") + 1))
    local mark=$(spoken | wc -l)
    xdotool key --window "$window" --delay 20 --repeat 75 Right
    sleep 5
    local values=$(spoken | tail -n +"$((mark + 1))" | grep -cE '^[0-9]+(\.[0-9]+)?$')
    printf '%-10s %2d of 75 values spoken; Orca per value change: %s\n' "$1" "$values" "$(event_times "$line")"
    close_and_wait
}

echo "Orca ($record), 75 presses of Right 20 ms apart, by turns:"
for ((round = 1; round <= rounds; round++)); do
    turn program "$program"
    turn plain-Qt "$plain"
done
stop_services
