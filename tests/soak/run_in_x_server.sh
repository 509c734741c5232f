#!/bin/bash
# run_in_x_server.sh <program> [args...]: runs the program on an X server of its own (Xvfb, with
# a screen large enough for a 2400 x 1800 window) through Qt's X11 platform, and ends the server
# afterwards. The program's exit status is the script's.
set -u
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 2560x1920x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
    echo "FAILED: Xvfb did not start"
    cat "$work/xvfb.log"
    exit 1
fi
DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb "$@"
