# Shared by the tests that run the real program in a real X server: Xvfb under the openbox
# window manager, waiting for things to happen, the program's window, pixels of screenshots
# taken with ImageMagick, and closing the window through the window manager.
#
# Sourced. The sourcing script sets `work` (a scratch folder) first, and `app_pid` to the
# program it starts; stop_x_session ends whatever of them is running. `check` counts passes and
# failures in `passes` and `failures`.

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

start_x_session() {  # start_x_session <width> <height>: exports DISPLAY, or fails with a message
    # With several X servers starting and ending at once (parallel tests, other users), a new
    # Xvfb now and then runs with its lock file gone and answers no client, so openbox cannot
    # open its display: such a start is made again, with a new server.
    local attempt
    for attempt in 1 2 3; do
        start_x_server_and_manager "$1" "$2" && return 0
        stop_x_session
        wait $wm_pid $xvfb_pid 2>/dev/null
    done
    echo "$x_session_failure"
    cat "$work/xvfb.log" "$work/openbox.log" 2>/dev/null
    return 1
}

start_x_server_and_manager() {  # one attempt of start_x_session; sets x_session_failure if it fails
    wm_pid=""
    : >"$work/display"  # emptied here: the server's own redirection comes when it runs
    Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    x_session_failure="FAILED: Xvfb did not start"
    wait_for 10 test -s "$work/display" || return 1
    export DISPLAY=":$(cat "$work/display")"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    x_session_failure="FAILED: openbox did not start"
    # Until openbox answers, or has ended because it could not open the display.
    wait_for 10 sh -c "! kill -0 $wm_pid || xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
    kill -0 "$wm_pid" 2>/dev/null && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

stop_x_session() {
    [[ -n "${app_pid:-}" ]] && kill "$app_pid" 2>/dev/null
    [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null
    [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null
}

find_window() {  # sets `window` to the program's visible window; fails while there is none
    window="$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -1)"
    [[ -n "$window" ]]
}

# The window's icon is sent in more than one step (the toolkit first writes a single image, then
# the whole set), so a test that needs it whole waits for every size of the icon group MAINICON.
icon_sizes() {  # icon_sizes <window>: the sizes of the images in its _NET_WM_ICON, as "WxH WxH ..."
    xprop -id "$1" -len 4000000 -notype 32c _NET_WM_ICON | sed 's/.*= //' | tr ',' '\n' \
        | awk '{ v[n++] = $1 } END { for (p = 0; p + 1 < n; p += 2 + v[p] * v[p + 1]) printf "%dx%d ", v[p], v[p + 1] }'
}

has_whole_icon() {  # has_whole_icon <window>: its icon holds every image, 16 to 256 pixels
    local sizes size
    sizes=" $(icon_sizes "$1") "
    for size in 16x16 24x24 32x32 48x48 256x256; do
        [[ "$sizes" == *" $size "* ]] || return 1
    done
}

pixel() {  # pixel <file> <x> <y>: the colour as rrggbb
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | tr "A-F" "a-f"
}

shot_showing() {  # shot_showing <file> <x> <y> <colour>: shoots `window` until that pixel shows, 5 s at most
    local deadline=$((SECONDS + 5))
    while import -window "$window" "$1" && [[ "$(pixel "$1" "$2" "$3")" != "$4" ]] && ((SECONDS < deadline)); do
        sleep 0.2
    done
}

close_and_wait() {  # closes `window` with its close box; sets `status` to the program's exit status
    wmctrl -i -c "$window"
    status=124
    for _ in $(seq 100); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            wait "$app_pid"
            status=$?
            break
        fi
        sleep 0.1
    done
    app_pid=""
}
