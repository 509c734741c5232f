#!/usr/bin/env python3
"""Writes the performance table of docs/performance.md from benchmark runs, so that no figure in
it is kept by hand: each figure is a median of a run, each verdict worked out from the budgets
below, and the table says which run it comes from.

    bench/write_performance_table.py [--update FILE] RUN.json...

Each RUN.json is what one of the Google Benchmark programs of bench/ writes with
--benchmark_out=RUN.json --benchmark_out_format=json (scripts/performance-table runs them all).
Without --update the table goes to standard output; with it, it replaces what lies between the
two marker lines of FILE.

To add a benchmark: give its cases rows in SECTIONS (a case, what it shows, the figure, the
budget). A result that no row names is listed at the end anyway, with its counters, so a new
benchmark shows up before it has rows of its own. A program whose output is not Google
Benchmark's JSON gets a reader in READERS.
"""

import argparse
import json
import re
import sys
from dataclasses import dataclass, field
from typing import Callable, Optional

BEGIN_MARKER = "<!-- performance-table begin: written by bench/write_performance_table.py -->"
END_MARKER = "<!-- performance-table end -->"

MICROSECONDS_PER = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


# ---------------------------------------------------------------------------------------------
# Results
# ---------------------------------------------------------------------------------------------

@dataclass
class Result:
    """One case of a run: its median time over its repetitions (or the time of its one run) and
    its counters."""
    name: str
    microseconds: float
    counters: dict = field(default_factory=dict)


@dataclass
class Run:
    source: str
    context: dict
    results: dict  # case name -> Result


# Google Benchmark appends how a case was run to its name; the table names the case itself.
RUN_OPTIONS = re.compile(r"/(?:iterations:\d+|repeats:\d+|threads:\d+|min_time:[\d.]+s?|manual_time|real_time)")

# Entries of a run that are not figures of a case.
NOT_COUNTERS = {
    "name", "run_name", "run_type", "aggregate_name", "aggregate_unit", "family_index",
    "per_family_instance_index", "repetitions", "repetition_index", "threads", "iterations",
    "real_time", "cpu_time", "time_unit", "label", "error_occurred", "error_message",
}


def case_name(run_name):
    return RUN_OPTIONS.sub("", run_name)


def read_google_benchmark_json(path, text):
    """A run written by --benchmark_out_format=json; None for anything else."""
    try:
        document = json.loads(text)
    except json.JSONDecodeError:
        return None
    if not isinstance(document, dict) or "benchmarks" not in document:
        return None
    results = {}
    singles = {}
    for entry in document["benchmarks"]:
        if entry.get("error_occurred"):
            continue
        name = case_name(entry.get("run_name", entry["name"]))
        microseconds = entry["real_time"] * MICROSECONDS_PER[entry.get("time_unit", "ns")]
        counters = {key: value for key, value in entry.items()
                    if key not in NOT_COUNTERS and isinstance(value, (int, float))}
        if entry.get("run_type") == "aggregate":
            if entry.get("aggregate_name") == "median":
                results[name] = Result(name, microseconds, counters)
        else:
            singles.setdefault(name, []).append(Result(name, microseconds, counters))
    # A case run once, without repetitions, has no aggregate: its one run stands for it.
    for name, runs in singles.items():
        if name not in results and len(runs) == 1:
            results[name] = runs[0]
    return Run(path, document.get("context", {}), results)


# Each reader takes a file's path and text and returns a Run, or None when the file is not its
# kind. Google Benchmark's JSON covers every program of bench/ today.
READERS = [read_google_benchmark_json]


def read_run(path):
    with open(path, encoding="utf-8") as file:
        text = file.read()
    for reader in READERS:
        run = reader(path, text)
        if run is not None:
            return run
    raise SystemExit(f"{path}: not a benchmark run that this script reads "
                     "(write it with --benchmark_out=<file> --benchmark_out_format=json)")


# ---------------------------------------------------------------------------------------------
# Figures and budgets
# ---------------------------------------------------------------------------------------------

def duration(microseconds):
    """Three significant figures in the unit that suits: 0.149 us, 8.20 us, 857 us, 37.8 ms."""
    for unit, scale in (("s", 1e6), ("ms", 1e3), ("us", 1.0)):
        if microseconds >= scale or unit == "us":
            value = microseconds / scale
            decimals = 3 if value < 1 else 2 if value < 10 else 1 if value < 100 else 0
            return f"{value:.{decimals}f} {unit}"
    raise AssertionError


@dataclass
class Row:
    """A line of the table. figure and budget read the results of every run together; each
    returns None where a result it needs is missing from them."""
    case: str
    what: str
    figure: Callable[[dict], Optional[str]]
    budget: Callable[[dict], Optional[tuple]] = lambda results: ("", None)  # (text, met or None)
    cases: tuple = ()  # the results it shows, so that they are not listed again at the end


def time_of(case):
    return lambda results: duration(results[case].microseconds) if case in results else None


def times_of(*cases):
    def figure(results):
        if any(case not in results for case in cases):
            return None
        return " / ".join(duration(results[case].microseconds) for case in cases)
    return figure


def times_the(case, reference, reference_text, limit=None):
    """The case's median over another's; a budget when a limit is given."""
    def budget(results):
        if case not in results or reference not in results:
            return None
        ratio = results[case].microseconds / results[reference].microseconds
        if limit is None:
            return f"{ratio:.2f} x {reference_text}", None
        return f"<= {limit:g} x {reference_text}: {ratio:.2f} x", ratio <= limit
    return budget


def at_most(case, limit_microseconds):
    def budget(results):
        if case not in results:
            return None
        return f"<= {duration(limit_microseconds)}", results[case].microseconds <= limit_microseconds
    return budget


def counter_at_most(case, counters, limit):
    """Every named counter of a case at most limit (ratios against a reference program)."""
    def budget(results):
        if case not in results or any(c not in results[case].counters for c in counters):
            return None
        values = [results[case].counters[c] for c in counters]
        shown = ", ".join(f"{c} {v:.3f}" for c, v in zip(counters, values))
        return f"<= {limit:g}: {shown}", all(v <= limit for v in values)
    return budget


def paint_rows():
    rows = []
    shears = ("no shear", "0.75 across", "3 across, 3 down")
    for width, height, limit in ((344, 251, 3.5), (1920, 1080, None), (3840, 2160, 1.5)):
        fill = f"BM_Fill/{width}/{height}"
        for index, shear in enumerate(shears):
            case = f"BM_PanelPaint/{width}/{height}/{index}"
            rows.append(Row(f"`{case}`", f"the panel's whole paint, {width} x {height}, {shear}",
                            time_of(case), times_the(case, fill, "the fill", limit), (case,)))
        rows.append(Row(f"`{fill}`", "the floor: one solid fill of the same buffer", time_of(fill),
                        cases=(fill,)))
    scales = tuple(f"BM_PanelPaintAtScale/{scale}" for scale in (100, 150, 200))
    rows.append(Row("`BM_PanelPaintAtScale/100`, `/150`, `/200`",
                    "the window's panel at display scale 1, 1.5 and 2 (the buffer in device pixels)",
                    times_of(*scales), times_the(scales[2], scales[0], "scale 1 (4 x the pixels)", 4), scales))
    steps = tuple(f"BM_PaintStep/{step}" for step in range(7))
    rows.append(Row("`BM_PaintStep/0..6`",
                    "the paint's steps at 344 x 251, 0.75 across: objects, rectangle and ellipse, "
                    "word, shear, hatched fill, outline, axes", times_of(*steps), cases=steps))
    rows.append(Row("`BM_KeyToPaint`", "a slider's key press to the end of the panel's repaint "
                    "(offscreen platform)", time_of("BM_KeyToPaint"),
                    at_most("BM_KeyToPaint", 1000), ("BM_KeyToPaint",)))
    return rows


def startup_rows():
    whole = "BM_WholeProcessStartup/41"

    def program_against_plain_qt(results):
        counters = results[whole].counters if whole in results else {}
        if not {"program_ms", "program_MB", "plain_qt_ms", "plain_qt_MB"} <= counters.keys():
            return None
        return ("{program_ms:.1f} ms, {program_MB:.2f} MB against {plain_qt_ms:.1f} ms, "
                "{plain_qt_MB:.2f} MB").format(**counters)

    return [
        Row("`BM_WholeProcessStartup`", "the program from process start to its first painted frame "
            "on the X server, and its resident size then, against the same window in plain Qt "
            "(41 pairs, started by turns)", program_against_plain_qt,
            counter_at_most(whole, ("time_ratio", "memory_ratio"), 1.05), (whole,)),
        Row("`BM_StartupToFirstPaint`", "in process, from the application object to the first paint",
            time_of("BM_StartupToFirstPaint"), cases=("BM_StartupToFirstPaint",)),
        Row("`BM_EmptyQtWindowStartup`", "an empty Qt 6 window, the same way",
            time_of("BM_EmptyQtWindowStartup"), cases=("BM_EmptyQtWindowStartup",)),
        Row("`BM_QtLabelWindowStartup`", "the same labels and sliders in plain Qt, the same way",
            time_of("BM_QtLabelWindowStartup"), cases=("BM_QtLabelWindowStartup",)),
    ]


def ratios_within(case, bounds):
    """Each named ratio of a case on the right side of its bound: (counter, "<=" or ">=", limit)."""
    def budget(results):
        counters = results[case].counters if case in results else {}
        if any(counter not in counters for counter, _, _ in bounds):
            return None
        met = all(counters[c] <= limit if side == "<=" else counters[c] >= limit for c, side, limit in bounds)
        return ", ".join(f"{c} {counters[c]:.3f} {side} {limit:g}" for c, side, limit in bounds), met
    return budget


def counters_text(case, template):
    def figure(results):
        if case not in results:
            return None
        try:
            return template.format(**results[case].counters)
        except KeyError:
            return None
    return figure


# The whole-process benchmark against plain Qt, each case a client size and the key presses
# measured there. The budgets are those of the Budgets table: at 3840 x 2160 the program well
# ahead of plain Qt, at the window's own size ahead, and its memory close at every size.
def whole_process_rows():
    rows = []
    sizes = ((354, 326, 200, "ahead"), (1920, 1080, 20, None), (3840, 2160, 200, "well ahead"),
             (7680, 4320, 20, None))
    for width, height, presses, lead in sizes:
        case = f"BM_WholeProcessResponse/{width}/{height}/{presses}"
        size = f"{width} x {height}"
        key_bounds = {"ahead": (("x_key", "<=", 1), ("x_key_p99", "<=", 1)),
                      "well ahead": (("x_key", "<=", 0.8), ("x_key_p99", "<=", 0.8))}.get(lead, ())
        cpu_bounds = {"ahead": (("x_cpu", "<=", 1),), "well ahead": (("x_cpu", "<=", 0.8),)}.get(lead, ())
        drag_bounds = (("x_drag_fps", ">=", 1.2),) if lead == "well ahead" else ()

        def budget(bounds):
            return ratios_within(case, bounds) if bounds else (lambda results: ("", None))

        rows += [
            Row(f"`{case}`", f"{size}: a key press to the new picture on the X server, median and 99th "
                f"percentile of {presses} presses a round, against plain Qt",
                counters_text(case, "{key_ms:.2f} / {key_p99_ms:.2f} ms against {plain_key_ms:.2f} / "
                              "{plain_key_p99_ms:.2f} ms"),
                budget(key_bounds), (case,)),
            Row("", f"{size}: processor time a key press costs the program (and the X server)",
                counters_text(case, "{cpu_ms:.2f} ms ({server_cpu_ms:.2f}) against {plain_cpu_ms:.2f} ms "
                              "({plain_server_cpu_ms:.2f})"),
                budget(cpu_bounds)),
            Row("", f"{size}: pictures a second while a thumb is dragged a pixel a millisecond, and the "
                "longest gap between them",
                counters_text(case, "{drag_fps:.0f}, {gap_ms:.1f} ms against {plain_drag_fps:.0f}, "
                              "{plain_gap_ms:.1f} ms"),
                budget(drag_bounds)),
            Row("", f"{size}: resident memory",
                counters_text(case, "{MB:.1f} MB against {plain_MB:.1f} MB"),
                budget((("x_MB", "<=", 1.05),))),
        ]
    return rows


SECTIONS = [
    ("Paint", paint_rows),
    ("Start-up", startup_rows),
    ("The whole process against plain Qt", whole_process_rows),
]


# ---------------------------------------------------------------------------------------------
# The table
# ---------------------------------------------------------------------------------------------

def provenance(runs):
    lines = []
    for run in runs:
        c = run.context
        facts = [c.get("date", "no date"), f"{c.get('num_cpus', '?')} CPUs at {c.get('mhz_per_cpu', '?')} MHz"]
        if "load_avg" in c:
            facts.append("load " + " ".join(f"{load:.1f}" for load in c["load_avg"]))
        if "word" in c:
            facts.append(f"word {c['word']}")
        lines.append(f"`{c.get('executable', run.source).split('/')[-1]}`: " + ", ".join(facts))
    return lines


def verdict(met):
    return "" if met is None else ("met" if met else "**not met**")


def table(runs):
    results = {}
    for run in runs:
        results.update(run.results)
    shown = set()
    out = [BEGIN_MARKER, "",
           "Written by `bench/write_performance_table.py` from these runs (medians of their "
           "repetitions; figures move by 10 % or more between runs on a shared machine):", ""]
    out += [f"- {line}" for line in provenance(runs)]
    for title, rows in SECTIONS:
        lines = []
        for row in rows():
            figure = row.figure(results)
            if figure is None:
                continue
            budget = row.budget(results) or ("", None)
            lines.append(f"| {row.case} | {row.what} | {figure} | {budget[0]} | {verdict(budget[1])} |")
            shown.update(row.cases)
        if lines:
            out += ["", f"**{title}**", "", "| case | what it shows | median | budget | |",
                    "|---|---|---|---|---|"] + lines
    others = [name for name in sorted(results) if name not in shown]
    if others:
        out += ["", "**Other results**", "", "| case | median | counters |", "|---|---|---|"]
        for name in others:
            r = results[name]
            counters = ", ".join(f"{key} {value:.4g}" for key, value in sorted(r.counters.items()))
            out.append(f"| `{name}` | {duration(r.microseconds)} | {counters} |")
    out += ["", END_MARKER]
    return "\n".join(out) + "\n"


def update(path, written):
    with open(path, encoding="utf-8") as file:
        text = file.read()
    begin, end = text.find(BEGIN_MARKER), text.find(END_MARKER)
    if begin < 0 or end < begin:
        raise SystemExit(f"{path}: no table to replace: it needs the lines\n{BEGIN_MARKER}\n{END_MARKER}")
    text = text[:begin] + written.rstrip("\n") + text[end + len(END_MARKER):]
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("runs", nargs="+", metavar="RUN.json", help="a benchmark program's JSON output")
    parser.add_argument("--update", metavar="FILE", help="replace the table between the markers of FILE")
    options = parser.parse_args(arguments)
    written = table([read_run(path) for path in options.runs])
    if options.update:
        update(options.update, written)
    else:
        sys.stdout.write(written)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
