#!/usr/bin/env python3
"""bench/write_performance_table.py on small runs made up here: it must show the median (not the
mean) of each case in its own unit, work each budget out from the run's own figures, list what no
row names, and replace only the table in a document.

    performance_table_test.py <bench/write_performance_table.py>
"""

import importlib.util
import json
import os
import sys
import tempfile
import unittest


def load_writer(path):
    spec = importlib.util.spec_from_file_location("write_performance_table", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


writer = None


def aggregates(run_name, unit, median, mean, counters=None):
    """A case repeated, as Google Benchmark reports it with ReportAggregatesOnly."""
    entries = []
    for aggregate, time in (("mean", mean), ("median", median), ("stddev", 0.1)):
        entries.append(dict({"name": f"{run_name}_{aggregate}", "run_name": run_name,
                             "run_type": "aggregate", "aggregate_name": aggregate, "real_time": time,
                             "cpu_time": time, "time_unit": unit, "iterations": 9}, **(counters or {})))
    return entries


def write_run(folder, name, benchmarks):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as file:
        json.dump({"context": {"date": "2027-01-01T00:00:00+00:00", "executable": f"bench/{name}",
                               "num_cpus": 2, "mhz_per_cpu": 2600, "load_avg": [1.0, 0.5, 0.25]},
                   "benchmarks": benchmarks}, file)
    return path


class PerformanceTable(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        paint = write_run(self.folder.name, "shear_bench.json",
                          aggregates("BM_PanelPaint/344/251/1/repeats:9", "us", median=9.0, mean=50.0)
                          + aggregates("BM_Fill/344/251/repeats:9", "ns", median=3000.0, mean=3100.0)
                          + aggregates("BM_PanelPaint/3840/2160/1/repeats:9", "ms", median=1.6, mean=1.6)
                          + aggregates("BM_Fill/3840/2160/repeats:9", "us", median=1000.0, mean=1000.0)
                          + aggregates("BM_Whatever/7/repeats:9", "us", median=4.0, mean=4.0,
                                       counters={"presses": 12.0}))
        startup = write_run(self.folder.name, "shear_startup_bench.json", [{
            "name": "BM_WholeProcessStartup/41/iterations:1/manual_time",
            "run_name": "BM_WholeProcessStartup/41/iterations:1/manual_time", "run_type": "iteration",
            "real_time": 40.0, "cpu_time": 1.0, "time_unit": "ms", "iterations": 1,
            "program_ms": 40.0, "plain_qt_ms": 44.0, "time_ratio": 40.0 / 44.0,
            "program_MB": 31.8, "plain_qt_MB": 30.0, "memory_ratio": 31.8 / 30.0}])
        self.table = writer.table([writer.read_run(paint), writer.read_run(startup)])

    def tearDown(self):
        self.folder.cleanup()

    def row(self, case):
        rows = [line for line in self.table.splitlines() if line.startswith(f"| `{case}`")]
        self.assertEqual(len(rows), 1, f"one row for {case} in\n{self.table}")
        return rows[0]

    def test_medians_in_their_units_and_budgets_from_the_same_run(self):
        self.assertIn("| 9.00 us |", self.row("BM_PanelPaint/344/251/1"), "the median, not the mean of 50 us")
        self.assertIn("<= 3.5 x the fill: 3.00 x | met |", self.row("BM_PanelPaint/344/251/1"))
        self.assertIn("| 3.00 us |", self.row("BM_Fill/344/251"), "3000 ns")
        self.assertIn("| 1.60 ms |", self.row("BM_PanelPaint/3840/2160/1"))
        self.assertIn("<= 1.5 x the fill: 1.60 x | **not met** |", self.row("BM_PanelPaint/3840/2160/1"))
        whole = self.row("BM_WholeProcessStartup")
        self.assertIn("40.0 ms, 31.80 MB against 44.0 ms, 30.00 MB", whole)
        self.assertIn("time_ratio 0.909, memory_ratio 1.060 | **not met** |", whole)

    def test_cases_without_rows_are_listed_and_rows_without_results_left_out(self):
        self.assertIn("**Other results**", self.table)
        self.assertIn("| `BM_Whatever/7` | 4.00 us | presses 12 |", self.table)
        self.assertNotIn("BM_KeyToPaint", self.table, "no run measured it")
        self.assertIn("`shear_startup_bench.json`: 2027-01-01T00:00:00+00:00, 2 CPUs at 2600 MHz, "
                      "load 1.0 0.5 0.2", self.table)

    def test_update_replaces_the_table_and_nothing_else(self):
        document = os.path.join(self.folder.name, "performance.md")
        with open(document, "w", encoding="utf-8") as file:
            file.write(f"# Before\n\n{writer.BEGIN_MARKER}\nold figures\n{writer.END_MARKER}\n\n## After\n")
        writer.update(document, self.table)
        with open(document, encoding="utf-8") as file:
            text = file.read()
        self.assertEqual(text, "# Before\n\n" + self.table + "\n## After\n")
        self.assertNotIn("old figures", text)
        with open(document, "w", encoding="utf-8") as file:
            file.write("no markers here\n")
        with self.assertRaises(SystemExit) as refused:
            writer.update(document, self.table)
        self.assertIn(writer.BEGIN_MARKER, str(refused.exception))


if __name__ == "__main__":
    writer = load_writer(sys.argv.pop(1))
    unittest.main()
