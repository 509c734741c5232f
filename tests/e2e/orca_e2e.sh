#!/usr/bin/env bash
# End to end with the screen reader Linux users run: Orca itself, headless, listening to the
# real program, and what it says checked from its own record of its speech. The test starts
# everything it needs and stops it again: a private D-Bus session bus, the accessibility bus
# and its registry, a real X server with a window manager, speech-dispatcher (its dummy voice,
# its sound sent to ALSA's null device; Orca exits when it cannot reach a speech server), Orca
# under orca_launcher.py (which writes Orca's debug file line by line), and the program.
#
#   orca_e2e.sh <shearview binary> <orca_launcher.py> <output folder>
#
# Leaves speech.txt (every utterance Orca logged) and orca-debug.txt (its whole debug file) in
# the output folder.
set -uo pipefail

binary="$1"
launcher="$2"
output="$3"
mkdir -p "$output"
source "$(dirname "${BASH_SOURCE[0]}")/../support/accessibility_session.sh"

# Orca's whole record is kept for a person to read, whatever the outcome.
trap '[[ -f "$work/orca-debug.txt" ]] && cp "$work/orca-debug.txt" "$output/"; end_accessibility_session' EXIT

# Orca, speech-dispatcher and GLib keep settings and caches under the home folder: the test's
# own, and the desktop's settings in memory only.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" GSETTINGS_BACKEND=memory
mkdir -p "$HOME"

start_accessibility_session 1280 1024 || exit 1

# --- speech-dispatcher: its own configuration, socket and logs in the scratch folder --------
mkdir -p "$work/speechd/modules"
cat >"$work/speechd/speechd.conf" <<EOF
LogLevel 3
LogDir "$work"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
start_service speech-dispatcher speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
    --communication-method unix_socket --socket-path "$work/speechd.sock" --pid-file "$work/speechd.pid"
wait_for 10 test -S "$work/speechd.sock" || { echo "FAILED: speech-dispatcher did not start"; exit 1; }
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"

# --- Orca -----------------------------------------------------------------------------------
debug="$work/orca-debug.txt"
# What Orca said so far, one utterance a line. Orca logs each as SPEECH OUTPUT: '<text>', with
# the voice it took after it ({...}) where it took one.
spoken() {
    sed -n -e "s/^.*SPEECH OUTPUT: '\(.*\)' *{.*}$/\1/p;t" -e "s/^.*SPEECH OUTPUT: '\(.*\)'$/\1/p" \
        "$debug" 2>/dev/null
}
said() {  # said <text>: Orca has said exactly that
    spoken | grep -qxF -- "$1"
}
said_after() {  # said_after <n> <text>: among the utterances after the first n
    spoken | tail -n +"$(($1 + 1))" | grep -qxF -- "$2"
}
times_said_after() {  # times_said_after <n> <text>: how often, after the first n
    spoken | tail -n +"$(($1 + 1))" | grep -cxF -- "$2"
}
mkdir -p "$work/orca-settings"
start_service orca /usr/bin/python3 "$launcher" "$debug" "$work/orca-settings"
wait_for 30 said "Screen reader on." || { echo "FAILED: Orca did not start"; cat "$work/orca.log"; exit 1; }

# --- The program, in English ----------------------------------------------------------------
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$binary" >"$work/app.log" 2>&1 &
app_pid=$!
window=""
wait_for 20 find_window || { echo "FAILED: no window appeared"; cat "$work/app.log"; exit 1; }
find_window
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"

caption='GDI+  TGPMatrix  平行四辺形の描画領域'
x_name='X 成分追加倍率'
y_name='Y 成分追加倍率'
word='the word KAVRIN is drawn'
check "opening the window speaks its caption" wait_for 20 said "$caption frame."
check "and the first slider, its name and value 0.00" wait_for 10 said "$x_name slider 0.00."
# Orca ends what it reads of an object with a full stop, a pause for the ear.
check "and what the picture shows" wait_for 10 said "sheared 0.00 across and 0.00 down; the rectangle is not sheared; $word."
sleep 1.5  # the window's own first changes settle

# One step speaks the new value; once the keys settle the summary follows, once.
mark=$(spoken | wc -l)
xdotool key --window "$window" Right
check "a step speaks the value 0.01" wait_for 10 said_after "$mark" "0.01"
summary="sheared 0.01 across and 0.00 down; the rectangle leans right; $word"
check "the summary follows once the keys settle" wait_for 10 said_after "$mark" "$summary"
sleep 1.5
check "and is spoken once (got $(times_said_after "$mark" "$summary"))" test "$(times_said_after "$mark" "$summary")" -eq 1

# A held key: values as Orca keeps up with them, the summary once, after the last.
mark=$(spoken | wc -l)
xdotool key --window "$window" --delay 20 --repeat 20 Right
summary="sheared 0.21 across and 0.00 down; the rectangle leans right; $word"
check "20 quick steps: the last value is spoken" wait_for 10 said_after "$mark" "0.21"
check "20 quick steps: then the summary" wait_for 10 said_after "$mark" "$summary"
sleep 1.5
check "20 quick steps: the summary once, and no other" \
    test "$(spoken | tail -n +"$((mark + 1))" | grep -c "^sheared")" -eq 1

# Tab to the other slider speaks its name, value and the summary.
mark=$(spoken | wc -l)
xdotool key --window "$window" Tab
check "Tab speaks the second slider and its value" wait_for 10 said_after "$mark" "$y_name slider 0.00."
check "and the summary with it" wait_for 10 said_after "$mark" "$summary."

spoken >"$output/speech.txt"
close_and_wait
check "closing the window ends the program with status 0 (got $status)" test "$status" -eq 0

stop_services
check "every process the test started has ended" all_ended

echo "$passes passed, $failures failed"
((failures == 0))
