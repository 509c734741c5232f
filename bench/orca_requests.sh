#!/usr/bin/env bash
# What Orca asks the program, and the same window written plainly in Qt (plain_qt_window), on
# each value change of a slider: Orca, headless (tests/support/orca_session.sh), hears each
# program's first slider take 20 presses of Right 150 ms apart (slow enough that Orca never falls
# behind), while dbus-monitor reads the accessibility bus; atspi_requests.py then counts the
# requests Orca sent the program after each value change, by the object they were about, and
# how long the program took to answer them. Unlike Orca's time per change (orca_keeping_up.sh),
# these counts do not move with the machine's load: a change to what the program shows a screen
# reader shows here as requests gained or saved.
#
#   orca_requests.sh <shearview> <plain_qt_window> <orca_launcher.py> [speech|all]
#
# speech: Orca as users run it (the default); all: with its whole debug output, which asks the
# program for every event's details too. Prints two lines for each program.
set -uo pipefail

program="$1"
plain="$2"
launcher="$3"
record="${4:-speech}"
requests="$(dirname "${BASH_SOURCE[0]}")/atspi_requests.py"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/orca_session.sh"

start_orca_session "$launcher" "$record" || exit 1

turn() {  # turn <label> <binary>
    open_for_orca "$1" "$2" || exit 1
    dbus-monitor --address "$a11y_address" >"$work/bus.txt" 2>&1 &
    local monitor=$!
    sleep 0.5
    xdotool key --window "$window" --delay 150 --repeat 20 Right
    sleep 2
    kill "$monitor"
    wait "$monitor" 2>/dev/null
    # Each object by its role, asked of the program now that it is idle.
    local objects name path roles=()
    objects="$(python3 "$requests" objects "$work/bus.txt")" || { echo "$1: $objects"; close_and_wait; return; }
    name="$(head -1 <<<"$objects")"
    for path in $(tail -n +2 <<<"$objects"); do
        roles+=("$path=$(dbus-send --bus="$a11y_address" --print-reply=literal --dest="$name" "$path" \
            org.a11y.atspi.Accessible.GetRoleName 2>/dev/null | tr -d ' ')")
    done
    printf '%-10s %s\n' "$1" "$(python3 "$requests" report "$work/bus.txt" "${roles[@]}")"
    close_and_wait
}

echo "What Orca ($record) asks on each value change, 20 presses of Right 150 ms apart:"
turn program "$program"
turn plain-Qt "$plain"
stop_services
