#!/usr/bin/env bash
# The program's command line, read before any display is opened, on the backend it was built
# with: --help and --version on stdout with status 0; an unknown option, an option's value given
# wrongly or an argument refused in one line on stderr with status 2, even beside --help; an
# answer that cannot be written a failure. The Qt backend lets the toolkit's own options through
# (-platform, -display, -style, -reverse...), and the toolkit opens the platform and the display
# they name; the null backend has none.
#
#   command_line_test.sh <shearview binary> <the project's version> <its widget backend: qt or null>
set -uo pipefail
binary="$1"
version="$2"
backend="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failures=0
passes=0

# expect <case> <environment> <arguments> <status> <stdout pattern> <stderr>: runs the program
# with `env <environment>`; stdout must match the extended regular expression (every line of it
# together), stderr must be exactly the text. STDOUT, when set, is where stdout goes instead.
expect() {
    local name="$1" environment="$2" arguments="$3" status="$4" out="$5" err="$6" got
    # shellcheck disable=SC2086  # the environment and the arguments are split as a shell would
    env $environment XDG_RUNTIME_DIR="$work/runtime" timeout --signal=KILL 30 "$binary" $arguments \
        >"${STDOUT:-$work/out}" 2>"$work/err"
    got=$?
    [[ -z "${STDOUT:-}" ]] || : >"$work/out"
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
nl=$'\1'
rest="[^$nl]*"  # the rest of the line
options="Usage: shearview \[options\]${nl}Shows $rest\.${nl}${nl}Options:${nl}"
options+="  -h, --help $rest${nl}  -v, --version $rest${nl}"
if [[ "$backend" == qt ]]; then
    # The toolkit's options worth knowing, and -reverse not among them: it changes nothing.
    help="${options}${nl}The toolkit's own options $rest${nl}  -platform <name> $rest${nl}"
    help+="  -display <display> $rest${nl}  -style <style> $rest${nl}Qt's documentation $rest${nl}"
else
    help="$options"
fi
usage=" (shearview --help lists the options)"
refused="shearview: unknown option '--bogus'$usage"

expect "--help without a display" "$no_display" "--help" 0 "$help" ""
expect "-help, a word with one dash, as the toolkit's options are" "$no_display" "-help" 0 "$help" ""
expect "--version without a display" "$no_display" "--version" 0 "shearview $version$nl" ""
expect "-v" "$no_display" "-v" 0 "shearview $version$nl" ""
expect "an unknown option beside --help is refused, not passed over" "$no_display" "--help --bogus" 2 "" "$refused"
expect "-h beside it, after it" "$no_display" "--bogus -h" 2 "" "$refused"
expect "--version=3: the option takes no value" "$no_display" "--version=3" 2 "" \
    "shearview: option '--version' takes no value$usage"
expect "a file name, without a display" "$no_display" "picture.png" 2 "" \
    "shearview: unexpected argument 'picture.png': the program opens no file$usage"
expect "after --, an option's name is an argument" "$no_display" "-- --help" 2 "" \
    "shearview: unexpected argument '--help': the program opens no file$usage"
STDOUT=/dev/full expect "an answer that cannot be written is a failure" "$no_display" "--version" 1 "" \
    "shearview: cannot write to standard output: No space left on device"

if [[ "$backend" == qt ]]; then
    # The toolkit's options are let through, with their values: the first fault named is the
    # one after them.
    expect "the toolkit's options before an unknown one" "$no_display" \
        "-platform offscreen --style Fusion -style=Fusion -reverse -geometry 300x200 --bogus" 2 "" "$refused"
    expect "an unknown single-dash word" "$no_display" "-stylesheetx" 2 "" \
        "shearview: unknown option '-stylesheetx'$usage"
    expect "-platform without its value" "$no_display" "-platform" 2 "" \
        "shearview: option '-platform' needs a value$usage"
    expect "-platform=offscreen, which the toolkit would not take" "$no_display" "-platform=offscreen" 2 "" \
        "shearview: option '-platform' takes its value as the next argument$usage"
    # ... and taken by the toolkit: the platform and the display named are the ones opened.
    expect "-platform chooses the platform, over QT_QPA_PLATFORM" "-u DISPLAY QT_QPA_PLATFORM=offscreen" \
        "-platform xcb" 1 "" "shearview: cannot open display: no X display available (DISPLAY is not set)"
    expect "-display names the X display to open" "$no_display" "-display :4243" 1 "" \
        "shearview: cannot open display :4243: no X display available"
else
    expect "no toolkit options on this backend" "$no_display" "-platform offscreen" 2 "" \
        "shearview: unknown option '-platform'$usage"
fi

echo "$passes passed, $failures failed"
((failures == 0))
