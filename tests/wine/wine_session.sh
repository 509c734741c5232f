#!/usr/bin/env bash
# The session the Windows tests run in: a private Wine prefix inside the build tree, created
# once per build tree, an X server (Xvfb) for the windows and one persistent wineserver, started
# once before the tests and stopped after them, so no process outlives the test run.
#
#   wine_session.sh start <session folder> <fonts.conf> [no-font-links]   (a CTest setup fixture)
#   wine_session.sh stop <session folder>     (its cleanup fixture)
#   wine_session.sh run <session folder> <program.exe> [arguments...]   (the tests' emulator)
#
# Wine lists the machine's fonts through fontconfig: the session's configuration (the test
# fonts' "wine", tests/fixtures/fonts) pins them, so that every machine's prefix has the same
# faces. A session started with no-font-links leaves the prefix as wineboot makes it, without
# the font link below.
#
# The session folder holds the prefix (prefix/), the display number (display), the font
# configuration's path (fonts), Xvfb's process id (xvfb.pid) and the logs.
set -uo pipefail

command="$1"
session="$2"
shift 2

export WINEPREFIX="$session/prefix"
export WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko installer dialogs: nothing here needs .NET or HTML.
export WINEDLLOVERRIDES="mscoree,mshtml="

source "$(dirname "${BASH_SOURCE[0]}")/../support/wait_for.sh"

start() {
    local fonts="$1" links="${2:-}"
    mkdir -p "$session"
    stop >/dev/null 2>&1
    echo "$fonts" >"$session/fonts"
    export FONTCONFIG_FILE="$fonts"
    rm -f "$session/display"
    # The server's output goes to files: a test's output pipe left open would keep CTest waiting.
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session/display" \
        </dev/null >"$session/xvfb.log" 2>&1 &
    echo $! >"$session/xvfb.pid"
    if ! wait_for 10 test -s "$session/display"; then
        echo "Xvfb did not start:"
        cat "$session/xvfb.log"
        return 1
    fi
    export DISPLAY=":$(cat "$session/display")"
    if [[ ! -f "$session/prefix/system.reg" ]]; then
        echo "creating the Wine prefix $WINEPREFIX (once per build tree)"
        wineboot --init </dev/null >"$session/wineboot.log" 2>&1 || { cat "$session/wineboot.log"; return 1; }
        # There is no window manager: Wine draws the windows' frames itself, as Windows does,
        # and does not wait for a window manager to take a closed window away.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >>"$session/wineboot.log" 2>&1
        # Japanese text in the frame's caption: the caption's face falls back to IPA P Gothic, as
        # Windows falls back to its own Japanese face.
        [[ "$links" == no-font-links ]] \
            || wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
                /v Tahoma /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic' /f </dev/null >>"$session/wineboot.log" 2>&1
    fi
    # The word's font: the free bold face that the Linux tests' font configuration names "Arial
    # Black" (tests/fixtures/fonts), DejaVu Sans Bold, copied under that family name, so that
    # both builds draw the word with the same outlines.
    local stand_in="$WINEPREFIX/drive_c/windows/Fonts/arial-black-stand-in.ttf"
    [[ -f "$stand_in" ]] || python3 "$(dirname "${BASH_SOURCE[0]}")/rename_font.py" \
        /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$stand_in" "Arial Black" || return 1
    # One wineserver for all tests, kept alive between them (-p) until stop.
    wineserver -p </dev/null >"$session/wineserver.log" 2>&1
    wineboot </dev/null >>"$session/wineboot.log" 2>&1
    echo "Wine session on display $DISPLAY, prefix $WINEPREFIX"
}

stop() {
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
    if [[ -f "$session/xvfb.pid" ]]; then
        local pid
        pid="$(cat "$session/xvfb.pid")"
        kill "$pid" 2>/dev/null && wait_for 10 bash -c "! kill -0 $pid"
        rm -f "$session/xvfb.pid"
    fi
    return 0
}

run() {
    if [[ ! -s "$session/display" ]]; then
        echo "no Wine session in $session: run the tests through CTest, which starts it"
        return 1
    fi
    export DISPLAY=":$(cat "$session/display")"
    export FONTCONFIG_FILE="$(cat "$session/fonts")"
    exec wine "$@"
}

case "$command" in
start | stop | run) "$command" "$@" ;;
*)
    echo "usage: wine_session.sh start <session folder> <fonts.conf> [no-font-links]"
    echo "       wine_session.sh stop <session folder>"
    echo "       wine_session.sh run <session folder> <program.exe> [arguments...]"
    exit 2
    ;;
esac
