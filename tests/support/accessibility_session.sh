# Shared by the tests that read the real program over a private accessibility bus: a D-Bus
# session bus of the test's own, at-spi2-core's accessibility bus (at-spi-bus-launcher) and
# registry (at-spi2-registryd), and the bookkeeping that ends every process the test started.
#
# Sourced: it makes the scratch folder `work`, sets the `passes` and `failures` that `check`
# counts, brings x_session.sh along and ends everything, scratch folder included, when the test
# exits (end_accessibility_session; KEEP_E2E_WORK keeps the folder). A test that checks that
# every process it started has ended runs stop_services and then all_ended itself.

work="$(mktemp -d)"
failures=0
passes=0
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# Every process started here, stopped in reverse order at the end, and the accessibility bus's
# own daemon, which the launcher starts as its child.
service_pids=()
start_service() {  # start_service <log name> <command...>: runs it in the background
    "${@:2}" >"$work/$1.log" 2>&1 &
    service_pids+=($!)
}
stopped_pids=()
stop_services() {
    local pid i child
    stopped_pids+=(${app_pid:-} ${wm_pid:-} ${xvfb_pid:-})
    stop_x_session
    for ((i = ${#service_pids[@]} - 1; i >= 0; i--)); do
        pid="${service_pids[i]}"
        # The launcher's children (the accessibility bus) go first: they outlive it otherwise.
        for child in $(pgrep -P "$pid" 2>/dev/null); do
            kill "$child" 2>/dev/null
            stopped_pids+=("$child")
        done
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        stopped_pids+=("$pid")
    done
    service_pids=()
}
ended() {  # ended <pid>: the process is gone (or a zombie no one has reaped yet)
    local state
    state="$(ps -o stat= -p "$1" 2>/dev/null)"
    [[ -z "$state" || "$state" == Z* ]]
}
all_ended() {  # all_ended: every process the test started has ended, within 5 s
    local pid
    for pid in "${stopped_pids[@]}"; do
        wait_for 5 ended "$pid" || { echo "still running: $(ps -o pid=,args= -p "$pid")"; return 1; }
    done
}

# A session bus of our own: nothing is started on demand, nothing reaches the user's. Exports
# DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR.
start_session_bus() {
    cat >"$work/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    start_service session-bus dbus-daemon --nofork --config-file="$work/session.conf" --print-address=3 \
        3>"$work/session-address"
    wait_for 10 test -s "$work/session-address" || { echo "FAILED: the session bus did not start"; return 1; }
    export DBUS_SESSION_BUS_ADDRESS="$(head -1 "$work/session-address")"
    # The launcher puts the accessibility bus's socket in the runtime folder: ours, not the
    # user's; and nothing may find the user's accessibility bus another way.
    export XDG_RUNTIME_DIR="$work/runtime"
    unset AT_SPI_BUS_ADDRESS
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

owned() {  # owned <bus address> <name>
    dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        "string:$2" 2>/dev/null | grep -q 'boolean true'
}

# The accessibility bus and its registry, on the session bus, for the X display. Sets
# a11y_address.
start_accessibility_bus() {
    start_service bus-launcher /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1
    wait_for 10 owned "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus || { echo "FAILED: no accessibility bus"; return 1; }
    a11y_address="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' ')"
    # Started before the program, so the accessibility bus never starts one of its own.
    start_service registry /usr/libexec/at-spi2-registryd
    wait_for 10 owned "$a11y_address" org.a11y.atspi.Registry || { echo "FAILED: no accessibility registry"; return 1; }
}

# The session bus, an X server of the given size with its window manager, and the accessibility
# bus on them.
start_accessibility_session() {  # start_accessibility_session <width> <height>
    start_session_bus && start_x_session "$1" "$2" && start_accessibility_bus
}

end_accessibility_session() {
    stop_services
    [[ -n "${KEEP_E2E_WORK:-}" ]] || rm -rf "$work"
}
trap end_accessibility_session EXIT
