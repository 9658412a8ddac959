#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pages' CSV tables (File > Export Data) read back by Python's csv module.

make_page_tables writes the Scope, Averaging, Histogram and Statistics tables from the
program's own models, in the standard flavour and in the spreadsheet flavour of a German
locale, and expected.json with the readings given and what the tables must say. Each file
is read as a user's script would read it: '#' comment rows skipped, the spreadsheet's byte
order mark, ';' and decimal comma taken into account. Every value is compared, every numeric
field must parse as a number (or be empty where the table says it may), and the header must
name every column, with its unit where the column has one.

    check_page_csv.py MAKE_PAGE_TABLES
"""
import csv
import datetime
import io
import json
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest

MAKER = sys.argv[1]
BOM = b"\xef\xbb\xbf"
FLAVOURS = {
    # flavour: (delimiter, decimal separator, byte order mark)
    "standard": (",", ".", False),
    "spreadsheet": (";", ",", True),
}


def f32(x):
    """x rounded to single precision, as the pages hold their values."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def iso_utc(epoch_ms):
    moment = datetime.datetime.fromtimestamp(epoch_ms / 1000, datetime.timezone.utc)
    return moment.strftime("%Y-%m-%dT%H:%M:%S.") + "%03dZ" % (epoch_ms % 1000)


class Folder:
    path = None
    expected = None


def setUpModule():
    Folder.temp = tempfile.TemporaryDirectory()
    Folder.path = Folder.temp.name
    subprocess.run([MAKER, Folder.path], check=True, timeout=60)
    with open(os.path.join(Folder.path, "expected.json"), encoding="utf-8") as f:
        Folder.expected = json.load(f)


def tearDownModule():
    Folder.temp.cleanup()


class Table:
    """One CSV file as its reader sees it: the header and the rows as dicts."""

    def __init__(self, test, page, flavour):
        delimiter, self.decimal, bom = FLAVOURS[flavour]
        self.test = test
        self.name = "%s_%s.csv" % (page, flavour)
        with open(os.path.join(Folder.path, self.name), "rb") as f:
            raw = f.read()
        test.assertEqual(raw.startswith(BOM), bom, self.name + ": byte order mark")
        text = raw.decode("utf-8-sig" if bom else "utf-8")
        test.assertFalse(text.startswith("\ufeff"), self.name + ": a second byte order mark")
        # RFC 4180: CR LF after every row, the last included.
        test.assertTrue(text.endswith("\r\n"), self.name)
        test.assertNotIn("\n", text.replace("\r\n", ""), self.name + ": a bare line feed")
        lines = io.StringIO(text, newline="")
        comments = []
        body = []
        for line in lines:
            (comments if line.startswith("#") else body).append(line)
        test.assertTrue(comments, self.name + ": the comment rows saying what the table is")
        rows = list(csv.reader(body, delimiter=delimiter, strict=True))
        self.header = rows[0]
        for row in rows[1:]:
            test.assertEqual(len(row), len(self.header), "%s: %r" % (self.name, row))
        self.rows = [dict(zip(self.header, row)) for row in rows[1:]]

    def number(self, field, where):
        """A numeric field as a float; its decimal separator must be the flavour's."""
        # Plain digits with the flavour's separator: no exponent, no grouping, no other
        # separator, nothing float() would take that a spreadsheet would not ("1_0", "nan").
        plain = r"^-?\d+(" + re.escape(self.decimal) + r"\d+)?$"
        self.test.assertRegex(field, plain, "%s %s: %r is no plain number"
                              % (self.name, where, field))
        return float(field.replace(self.decimal, "."))

    def optional(self, field, where):
        return None if field == "" else self.number(field, where)

    def integer(self, field, where):
        self.test.assertRegex(field, r"^-?\d+$", "%s %s" % (self.name, where))
        return int(field)


class PageCsvTest(unittest.TestCase):
    def test_scope_rows_exact_and_summarised_with_over_range(self):
        expected = Folder.expected["scope"]
        unit = expected["unit"]
        for flavour in FLAVOURS:
            with self.subTest(flavour=flavour):
                table = Table(self, "scope", flavour)
                self.assertEqual(table.header,
                                 ["time_utc", "elapsed_s", "kind", "value_" + unit, "min_" + unit,
                                  "max_" + unit, "count", "over_range"])
                self.assertEqual(len(table.rows), len(expected["rows"]))
                kinds = {row["kind"] for row in table.rows}
                self.assertEqual(kinds, {"reading", "summary"}, "both kinds of row are checked")
                for i, (row, want) in enumerate(zip(table.rows, expected["rows"])):
                    where = "row %d" % i
                    out = table.integer(row["over_range"], where)
                    self.assertIn(out, (0, 1), where)
                    self.assertEqual(out, want["over_range"], where)
                    self.assertEqual(row["kind"], want["kind"], where)
                    elapsed = table.number(row["elapsed_s"], where)
                    self.assertEqual(elapsed, want["elapsed_s"], where)
                    self.assertEqual(row["time_utc"],
                                     iso_utc(expected["start_epoch_ms"] + round(elapsed * 1000)),
                                     where)
                    self.assertEqual(table.integer(row["count"], where), want["count"], where)
                    fields = [("value_" + unit, "value"), ("min_" + unit, "min"),
                              ("max_" + unit, "max")]
                    for column, key in fields:
                        value = table.optional(row[column], where + " " + column)
                        if value is None:
                            # Empty only for an over-range reading, and for a summary's single
                            # value, which a span of readings does not have.
                            self.assertTrue(out == 1 and row["kind"] == "reading"
                                            or row["kind"] == "summary" and key == "value",
                                            "%s: %s empty" % (where, column))
                            self.assertIsNone(want[key], where + " " + column)
                        else:
                            self.assertEqual(f32(value), want[key], where + " " + column)
                # The fixture holds a summary with an over-range reading in it, whose
                # maximum (compared above) is the top of the graph it was drawn at.
                over_summaries = [r for r in table.rows
                                  if r["kind"] == "summary" and r["over_range"] == "1"]
                self.assertTrue(over_summaries)

    def test_averaging_periods(self):
        expected = Folder.expected["averaging"]
        unit = expected["unit"]
        for flavour in FLAVOURS:
            with self.subTest(flavour=flavour):
                table = Table(self, "averaging", flavour)
                self.assertEqual(table.header,
                                 ["start_utc", "start_elapsed_s", "end_elapsed_s",
                                  "minimum_" + unit, "average_" + unit, "maximum_" + unit])
                self.assertEqual(len(table.rows), len(expected["rows"]))
                for i, (row, want) in enumerate(zip(table.rows, expected["rows"])):
                    where = "period %d" % i
                    start = table.number(row["start_elapsed_s"], where)
                    self.assertEqual(start, want["start_elapsed_s"], where)
                    self.assertEqual(table.number(row["end_elapsed_s"], where),
                                     want["end_elapsed_s"], where)
                    self.assertEqual(row["start_utc"],
                                     iso_utc(expected["start_epoch_ms"] + round(start * 1000)),
                                     where)
                    for key in ("minimum", "maximum"):
                        self.assertEqual(f32(table.number(row[key + "_" + unit], where)), want[key],
                                         where + " " + key)
                    # The mean of five floats, in single precision: the model sums in its own
                    # order, so the last bit may differ.
                    self.assertTrue(math.isclose(table.number(row["average_" + unit], where),
                                                 want["average"], rel_tol=2e-7), where)

    def test_histogram_bars_hold_the_readings(self):
        expected = Folder.expected["histogram"]
        unit = expected["unit"]
        readings = expected["readings"]
        for flavour in FLAVOURS:
            with self.subTest(flavour=flavour):
                table = Table(self, "histogram", flavour)
                self.assertEqual(table.header, ["low_" + unit, "high_" + unit, "count"])
                self.assertEqual(len(table.rows), len(expected["counts"]))
                bars = []
                for i, (row, edges) in enumerate(zip(table.rows, expected["edges"])):
                    low = table.number(row["low_" + unit], "bar %d" % i)
                    high = table.number(row["high_" + unit], "bar %d" % i)
                    self.assertEqual([f32(low), f32(high)], edges, "bar %d" % i)
                    bars.append((f32(low), f32(high), table.integer(row["count"], "bar %d" % i)))
                # The range: the smallest reading less 1e-4 of it to the largest plus 1e-4 of it.
                self.assertTrue(math.isclose(bars[0][0], min(readings) * (1 - 1e-4), rel_tol=1e-6))
                self.assertTrue(math.isclose(bars[-1][1], max(readings) * (1 + 1e-4), rel_tol=1e-6))
                for (_, high, _), (low, _, _) in zip(bars, bars[1:]):
                    self.assertEqual(high, low, "bars follow each other without a gap")
                # Counted here from the readings and the bars' edges as read.
                counts = [sum(1 for r in readings if low <= r < high) for low, high, _ in bars]
                self.assertEqual([b[2] for b in bars], counts)
                self.assertEqual(counts, expected["counts"])
                self.assertEqual(sum(counts), len(readings))

    def check_statistics(self, page, run, values):
        """The rows of a Statistics table against `values`: name -> (value or None, unit)."""
        for flavour in FLAVOURS:
            with self.subTest(flavour=flavour):
                table = Table(self, page, flavour)
                self.assertEqual(table.header,
                                 ["name", "value", "unit", "run_start_utc", "run_elapsed_s"])
                self.assertEqual([row["name"] for row in table.rows], list(values))
                for row in table.rows:
                    name = row["name"]
                    want, unit = values[name]
                    self.assertEqual(row["unit"], unit, name)
                    self.assertEqual(row["run_start_utc"], iso_utc(run["start_epoch_ms"]), name)
                    self.assertEqual(table.number(row["run_elapsed_s"], name), run["elapsed_s"],
                                     name)
                    value = table.optional(row["value"], name)
                    if want is None:
                        self.assertIsNone(value, name)
                    elif unit == "":
                        self.assertEqual(table.integer(row["value"], name), want, name)
                    else:
                        self.assertIsNotNone(value, name)
                        # Written in single precision, as the page shows them.
                        self.assertTrue(math.isclose(value, want, rel_tol=1e-6),
                                        "%s: %r, not %r" % (name, value, want))

    def test_statistics_of_an_energy_run(self):
        run = Folder.expected["statistics"]["run"]
        samples, unit = run["samples"], run["unit"]
        n = len(samples)
        mean = sum(samples) / n
        deviation = math.sqrt(sum((s - mean) ** 2 for s in samples) / n)
        rate = (n + run["over_range"]) / run["elapsed_s"]
        self.check_statistics("statistics", run, {
            "samples": (n, ""),
            "over_range": (run["over_range"], ""),
            "average": (mean, unit),
            "maximum": (max(samples), unit),
            "minimum": (min(samples), unit),
            "std_deviation": (deviation, unit),
            "rms_stability": (abs(deviation / mean) * 100, "%"),
            "ptp_stability": (abs((max(samples) - min(samples)) / mean) * 100, "%"),
            "repetition_rate": (rate, "Hz"),
            "average_power": (rate * mean, "W"),
        })

    def test_statistics_of_a_run_without_a_sample(self):
        run = Folder.expected["statistics"]["empty"]
        unit = run["unit"]
        self.check_statistics("statistics_empty", run, {
            "samples": (0, ""),
            "over_range": (0, ""),
            "average": (None, unit),
            "maximum": (None, unit),
            "minimum": (None, unit),
            "std_deviation": (None, unit),
            "rms_stability": (None, "%"),
            "ptp_stability": (None, "%"),
        })


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
