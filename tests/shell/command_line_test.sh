#!/usr/bin/env bash
# The program's command line, as GNU and Qt programs answer theirs: --help and --version on
# stdout with status 0 and no display opened (none is there to open); an unknown option or an
# argument refused in one line on stderr with status 2; the toolkit's own options (-platform,
# -display, -style, -reverse) taken by the toolkit and never refused.
#
#   command_line_test.sh <shearview binary> <the project's version>
set -uo pipefail
binary="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failures=0
passes=0

# expect <case> <environment> <arguments> <status> <stdout pattern> <stderr>: runs the program
# with `env <environment>`; stdout must match the extended regular expression (every line of it
# together), stderr must be exactly the text.
expect() {
    local name="$1" environment="$2" arguments="$3" status="$4" out="$5" err="$6" got
    # shellcheck disable=SC2086  # the environment and the arguments are split as a shell would
    env $environment XDG_RUNTIME_DIR="$work/runtime" timeout --signal=KILL 30 "$binary" $arguments \
        >"$work/out" 2>"$work/err"
    got=$?
    local problems=""
    ((got == status)) || problems+=" status $got, not $status;"
    [[ "$(tr '\n' '\1' <"$work/out")" =~ ^$out$ ]] || problems+=" stdout: $(head -c 300 "$work/out");"
    [[ "$(cat "$work/err")" == "$err" ]] || problems+=" stderr: $(head -c 300 "$work/err");"
    if [[ -z "$problems" ]]; then
        echo "ok: $name"
        passes=$((passes + 1))
    else
        echo "FAILED: $name:$problems"
        failures=$((failures + 1))
    fi
}

no_display="-u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=xcb"
offscreen="-u DISPLAY QT_QPA_PLATFORM=offscreen"
nl=$'\1'
help="Usage: shearview \[options\]${nl}.*${nl}Options:${nl}  -h, --help .*${nl}  -v, --version .*"
help+="toolkit's own options.*${nl}  -platform <name> .*${nl}  -display <display> .*"
refused="shearview: unknown option '--bogus' (shearview --help lists the options)"

expect "--help without a display" "$no_display" "--help" 0 "$help" ""
expect "-h, with an unknown option beside it" "$no_display" "-h --bogus" 0 "$help" ""
expect "--version without a display" "$no_display" "--version" 0 "shearview $version$nl" ""
expect "-v" "$no_display" "-v" 0 "shearview $version$nl" ""
expect "an unknown long option" "$offscreen" "--bogus" 2 "" "$refused"
expect "an unknown single-dash word" "$offscreen" "-stylesheetx" 2 "" \
    "shearview: unknown option '-stylesheetx' (shearview --help lists the options)"
expect "an argument: the program opens no file" "$offscreen" "picture.png" 2 "" \
    "shearview: unexpected argument 'picture.png': the program opens no file (shearview --help lists the options)"
# The toolkit takes its options before the program looks: the platform and the display chosen on
# the command line are the ones opened, and the style and direction options are not refused.
expect "-platform chooses the platform (offscreen, with no display)" "$no_display" \
    "-platform offscreen -style Fusion -reverse --bogus" 2 "" "$refused"
expect "--platform as well" "$no_display" "--platform offscreen --bogus" 2 "" "$refused"
expect "-display names the X display to open" "$no_display" "-display :4243 --bogus" 1 "" \
    "shearview: cannot open display :4243: no X display available"

echo "$passes passed, $failures failed"
((failures == 0))
