# Sourced by the test scripts that wait for another process to get somewhere.

wait_for() {  # wait_for <seconds> <command...>: polls until the command succeeds
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
