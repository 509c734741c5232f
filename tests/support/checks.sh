# Sourced by the test scripts that make a list of checks: `check <description> <command...>` runs
# the command and says "ok: <description>" or "FAILED: <description>", counting in `passes` and
# `failures`.

passes="${passes:-0}"
failures="${failures:-0}"

check() {  # check <description> <command...>
    local description="$1"
    shift
    if "$@"; then
        echo "ok: $description"
        passes=$((passes + 1))
    else
        echo "FAILED: $description"
        failures=$((failures + 1))
    fi
}
