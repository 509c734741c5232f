#!/usr/bin/env python3
"""Reads what dbus-monitor printed of the accessibility bus while a screen reader heard a slider
move, and tells what the screen reader asked the program on each value change: the requests it
sent the program between one announcement of a new value and the next, which objects they were
about, and how long the program took to answer them.

    bench/atspi_requests.py objects <dbus-monitor output>
        prints the program's name on the bus (the sender of the value changes) and the path of
        every object the requests were about, one a line
    bench/atspi_requests.py report <dbus-monitor output> [<path>=<role> ...]
        prints the requests a value change, by object (named by role where one is given), and
        the median and 99th percentile of the answer times

The first and last two value changes are left out: the first follow the window and the focus
coming in, the last the keys settling.
"""

import re
import statistics
import sys
from collections import Counter

HEADER = re.compile(
    r"^(method call|method return|error|signal) time=([\d.]+) sender=(\S+) -> "
    r"destination=(\(null destination\)|\S+) serial=(\d+)(?: reply_serial=(\d+))?"
    r"(?: path=([^;]*); interface=([^;]*); member=(\S+))?"
)
FIELDS = ("kind", "time", "sender", "destination", "serial", "reply", "path", "interface", "member")


def messages(lines):
    """Each message dbus-monitor printed: its header's fields and its first argument's line."""
    message = None
    for line in lines:
        header = HEADER.match(line)
        if header:
            if message:
                yield message
            message = dict(zip(FIELDS, header.groups()), argument=None)
        elif message and message["argument"] is None and line.strip():
            message["argument"] = line.strip()
    if message:
        yield message


def is_value_change(message):
    return message["kind"] == "signal" and message["member"] == "PropertyChange" \
        and message["argument"] == 'string "accessible-value"'


def value_changes(path):
    """The program's bus name, and for each value change the requests sent to it, each with the
    time it took to be answered ("answered in", ms) once it was."""
    program, changes, waiting = None, [], {}
    with open(path, encoding="utf-8", errors="replace") as lines:
        for message in messages(lines):
            if is_value_change(message) and program in (None, message["sender"]):
                program = message["sender"]
                changes.append([])
            elif message["kind"] == "method call" and message["destination"] == program and changes:
                waiting[(message["sender"], message["serial"])] = message
                changes[-1].append(message)
            elif message["kind"] in ("method return", "error") and message["sender"] == program:
                request = waiting.pop((message["destination"], message["reply"]), None)
                if request:
                    request["answered in"] = (float(message["time"]) - float(request["time"])) * 1000
    return program, changes[2:-2]


def main():
    command, monitor, *named = sys.argv[1:]
    program, changes = value_changes(monitor)
    if not changes:
        print("no value changes heard")
        return 1
    requests = [request for change in changes for request in change]
    if command == "objects":
        print(program)
        print("\n".join(sorted({request["path"] for request in requests})))
        return 0
    roles = dict(pair.split("=", 1) for pair in named)
    per_object = Counter(roles.get(request["path"], request["path"]) for request in requests)
    times = sorted(request["answered in"] for request in requests if "answered in" in request)
    print(f"{len(requests) / len(changes):.1f} requests a value change ({len(changes)} changes), answered in "
          f"{statistics.median(times):.2f} ms (median), {times[int(len(times) * 0.99)]:.2f} ms (99th percentile)")
    print("  by object: " + ", ".join(f"{obj} {n / len(changes):.1f}" for obj, n in per_object.most_common()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
