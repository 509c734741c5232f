#!/usr/bin/env bash
# End to end: the display goes away under the running program, as in a crashed session. The
# program must end as a plain Qt program does: the toolkit's one line on stderr and status 1, no
# crash. Once with the X server (Xvfb under openbox) killed, once with the Wayland compositor
# (weston on its headless backend) killed.
#
#   lost_display_e2e.sh <shearview binary>
set -uo pipefail

binary="$1"
work="$(mktemp -d)"
failures=0
passes=0
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

weston_pid=""
cleanup() {
    stop_x_session
    [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A session's own runtime folder, so that the toolkit has nothing else to say on stderr.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# check_end <what> <the toolkit's words> <stderr file>: the program has ended by itself with
# status 1 (a crash gives 128 and the signal's number), and its first line is the toolkit's. Its
# wording, and what follows it, depend on which of the toolkit's threads notices first, as with a
# plain Qt window: "The X11 connection broke", or "The X11
# connection broke: I/O error (code 1)" followed by Xlib's "XIO: fatal IO error"; on Wayland the
# line sometimes comes twice.
check_end() {
    local status=124
    if wait_for 10 program_ended; then
        wait "$app_pid"
        status=$?
    fi
    app_pid=""
    check "$1: the program ends with status 1 (got $status; 139 is a crash)" test "$status" -eq 1
    local first
    first="$(head -1 "$3")"
    check "$1: stderr starts with \"$2\" (got: $(head -c 600 "$3"))" test "${first#"$2"}" != "$first"
}

# --- The X server killed ------------------------------------------------------------------------
start_x_session 640 480 || exit 1
QT_QPA_PLATFORM=xcb "$binary" 2>"$work/x.err" &
app_pid=$!
window=""
wait_for 20 find_window || { echo "FAILED: no window appeared"; cat "$work/x.err"; exit 1; }
# Settled: the window has its whole icon, which it gets after its first frame. Killed while the
# icon is still on its way, the toolkit would first warn that it could not send it.
wait_for 10 has_whole_icon "$window" || { echo "FAILED: the window got no icon"; exit 1; }
kill "$xvfb_pid"
xvfb_pid=""
check_end "X server killed" "The X11 connection broke" "$work/x.err"
stop_x_session

# --- The Wayland compositor killed --------------------------------------------------------------
weston --backend=headless-backend.so --socket=shearview-test --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
wait_for 10 test -S "$XDG_RUNTIME_DIR/shearview-test" \
    || { echo "FAILED: weston did not start"; cat "$work/weston.log"; exit 1; }
# The client's side of the protocol goes to a log of its own (WAYLAND_DEBUG writes to stderr, so
# stderr is split by its time-stamped lines): the window is up once its surface has been committed
# with a buffer.
WAYLAND_DISPLAY=shearview-test WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland "$binary" 2>"$work/wayland.all" &
app_pid=$!
wait_for 20 grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/wayland.all" \
    || { echo "FAILED: no window appeared on Wayland"; grep -v '^\[' "$work/wayland.all"; exit 1; }
kill "$weston_pid"
weston_pid=""
if wait_for 10 program_ended; then :; fi
grep -v '^\[[0-9 .]*\]' "$work/wayland.all" >"$work/wayland.err"
check_end "Wayland compositor killed" "The Wayland connection broke. Did the Wayland compositor die?" "$work/wayland.err"

echo "$passes passed, $failures failed"
((failures == 0))
