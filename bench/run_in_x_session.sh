#!/bin/bash
# run_in_x_session.sh <command> [args...]: runs a whole-process benchmark on an X server of its
# own (Xvfb, with a screen that holds a 7680 x 4320 window in its frame) under the openbox
# window manager, as the end-to-end tests run the program, and ends both afterwards. The
# command learns the X server's process from XSERVER_PID. Its exit status is the script's.
set -u
work="$(mktemp -d)"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/x_session.sh"
trap 'stop_x_session; wait 2>/dev/null; rm -rf "$work"' EXIT
start_x_session 7800 4500 || exit 1
XSERVER_PID="$xvfb_pid" QT_QPA_PLATFORM=xcb "$@"
