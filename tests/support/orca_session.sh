# Shared by the tests and the benchmarks that listen to the program through Orca, headless: the
# accessibility session (accessibility_session.sh), speech-dispatcher with its dummy voice and
# its sound sent to ALSA's null device (Orca exits when it cannot reach a speech server), and
# Orca under orca_launcher.py, which writes what Orca says to a file line by line.
#
# Sourced, after which start_orca_session <orca_launcher.py> <record> starts it all: the record
# is Orca's whole debug file ("all") or only what Orca says and how long each event took it
# ("speech", Orca as users run it). `debug` is then that file, and spoken, said, said_after and
# times_said_after read what Orca said from it; open_for_orca starts a program for Orca to hear.

source "$(dirname "${BASH_SOURCE[0]}")/accessibility_session.sh"

start_orca_session() {  # start_orca_session <orca_launcher.py> <all|speech>
    # Orca, speech-dispatcher and GLib keep settings and caches under the home folder: the
    # session's own, and the desktop's settings in memory only.
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
    export XDG_CACHE_HOME="$work/home/.cache" GSETTINGS_BACKEND=memory
    mkdir -p "$HOME"

    start_accessibility_session 1280 1024 || return 1

    # speech-dispatcher: its own configuration, socket and logs in the scratch folder
    mkdir -p "$work/speechd/modules"
    cat >"$work/speechd/speechd.conf" <<CONF
LogLevel 3
LogDir "$work"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
    start_service speech-dispatcher speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
        --communication-method unix_socket --socket-path "$work/speechd.sock" --pid-file "$work/speechd.pid"
    wait_for 10 test -S "$work/speechd.sock" || { echo "FAILED: speech-dispatcher did not start"; return 1; }
    export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"

    debug="$work/orca-debug.txt"
    mkdir -p "$work/orca-settings"
    start_service orca /usr/bin/python3 "$1" "$debug" "$work/orca-settings" "$2"
    wait_for 30 said "Screen reader on." || { echo "FAILED: Orca did not start"; cat "$work/orca.log"; return 1; }
}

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

# For the benchmarks: starts the program in English on Qt's X platform, focuses its window and
# gives Orca the time to read the window and its first slider. Sets app_pid and window; fails
# with a message when no window appears.
open_for_orca() {  # open_for_orca <label> <binary>
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$2" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=""
    wait_for 20 find_window || { echo "FAILED: no window of $1 appeared"; cat "$work/app.log"; return 1; }
    find_window
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"
    sleep 3
}
