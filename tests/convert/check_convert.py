#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""lumetra-cli convert read back by an independent reader, Python's csv module.

The acquisition files are the recorder's own (make_acquisition_files); this script reads
each of them with its own small parser and compares every CSV row with its line: the value,
the over-range mark, the time or pulse, the UTC time of a time stamp. Then damaged and
foreign files, each of which must be refused with the line it names and leave no CSV.

    check_convert.py MAKE_ACQUISITION_FILES LUMETRA_CLI
"""
import calendar
import csv
import io
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

MAKER, CLI = sys.argv[1], sys.argv[2]
# The recorder wrote the stamps in this zone; convert reads them back in it. Winter in
# Berlin: UTC+1.
ZONE = "Europe/Berlin"
ISO_UTC = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$")
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]


def environment(**extra):
    env = dict(os.environ)
    env["TZ"] = ZONE
    env.update(extra)
    return env


def run_cli(*args, env=None):
    return subprocess.run([CLI, *args], capture_output=True, env=env or environment(),
                          timeout=60)


def read_acquisition(path):
    """The header's values and the sample lines of an .acq file, as this test reads it."""
    with open(path, "rb") as acquisition:
        text = acquisition.read().decode("latin-1")
    lines = text.split("\r\n")
    header = {}
    for line in lines[:6]:
        key, value = line.split(": ", 1)
        header[key] = value
    assert lines[6] == "_" * 63
    pulse_based = header["Total Duration"].endswith(" pulses")
    samples, report = [], []
    body = lines[7:]
    in_report = False
    for line in body:
        line = line.rstrip("\r")
        if line == "_" * 27:
            in_report = not in_report
            continue
        if in_report:
            report.append(line)
        elif line:
            fields = line.split("\t")
            samples.append(fields)
    return header, pulse_based, samples, report


def stamp_to_utc(stamp):
    """'14:05:09, Monday, December 14, 2026' in ZONE as the ISO UTC text."""
    clock, _weekday, month_day, year = stamp.split(", ")
    month_name, day = month_day.split(" ")
    hour, minute, second = (int(part) for part in clock.split(":"))
    local = (int(year), MONTHS.index(month_name) + 1, int(day), hour, minute, second, 0, 0, -1)
    os.environ["TZ"] = ZONE
    time.tzset()
    epoch = time.mktime(local)
    return time.strftime("%Y-%m-%dT%H:%M:%S.000Z", time.gmtime(epoch))


def split_csv(raw, delimiter):
    """Leading comments, the rows (header row first) and trailing comments."""
    assert raw.endswith("\r\n"), "the last row ends with CR LF"
    assert "\n" not in raw.replace("\r\n", ""), "every line ends with CR LF"
    lines = raw[:-2].split("\r\n")
    leading = []
    while lines and lines[0].startswith("#"):
        leading.append(lines.pop(0))
    trailing = []
    while lines and lines[-1].startswith("#"):
        trailing.insert(0, lines.pop())
    rows = list(csv.reader(io.StringIO("\r\n".join(lines), newline=""), delimiter=delimiter))
    return leading, rows, trailing


class Converted(unittest.TestCase):
    """Every file the recorder makes, in both flavours, to a file and to standard output."""

    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        made = subprocess.run([MAKER, cls.dir.name], capture_output=True, text=True,
                              env=environment(), timeout=60)
        assert made.returncode == 0, made.stderr
        cls.files = made.stdout.split()
        assert len(cls.files) == 7, cls.files

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def convert(self, name, spreadsheet):
        source = os.path.join(self.dir.name, name)
        target = os.path.join(self.dir.name, name + (".de.csv" if spreadsheet else ".csv"))
        args = ["convert", source, "-o", target, "--force"]
        env = environment()
        if spreadsheet:
            args.append("--spreadsheet")
            env.update(LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
        run = run_cli(*args, env=env)
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(target, "rb") as converted:
            return run, converted.read()

    def check_file(self, name, spreadsheet):
        header, pulse_based, samples, report = read_acquisition(os.path.join(self.dir.name, name))
        run, raw = self.convert(name, spreadsheet)
        self.assertEqual(run.stdout.decode().splitlines(),
                         [f"file: {os.path.join(self.dir.name, name)}"
                          + (".de.csv" if spreadsheet else ".csv"), f"samples: {len(samples)}"])
        if spreadsheet:
            self.assertTrue(raw.startswith(b"\xef\xbb\xbf"), "a spreadsheet's byte order mark")
            text = raw[3:].decode("utf-8")
        else:
            text = raw.decode("utf-8")
        delimiter = ";" if spreadsheet else ","
        leading, rows, trailing = split_csv(text, delimiter)

        # The header's values in the leading comments, and what the time column is.
        for key in ("Detector Name", "Serial Number", "Unit", "Wavelength", "Sample Rate",
                    "Total Duration"):
            self.assertIn(f"# {key}: {header[key]}", leading)
        stamped = bool(samples) and len(samples[0]) == 3
        self.assertEqual(any("converted to UTC" in line for line in leading), stamped)

        unit = header["Unit"]
        if pulse_based:
            columns = ["pulse"] + (["time_utc"] if stamped else []) + [f"value_{unit}",
                                                                      "over_range"]
        else:
            columns = (["time_utc"] if stamped else []) + ["elapsed_s", f"value_{unit}",
                                                           "over_range"]
        self.assertEqual(rows[0], columns)
        data = rows[1:]
        self.assertEqual(len(data), len(samples))
        self.assertGreater(len(data), 10)
        self.assertTrue(any(line[-1] == "OUT" for line in samples), "the file has OUT lines")

        def number(field):
            if spreadsheet:
                self.assertNotIn(".", field, "the locale's decimal comma only")
                field = field.replace(",", ".")
            return float(field)

        for row, line in zip(data, samples):
            record = dict(zip(columns, row))
            self.assertEqual(len(row), len(columns), row)
            reading = line[-1]
            self.assertEqual(record["over_range"], "1" if reading == "OUT" else "0")
            if reading == "OUT":
                self.assertEqual(record[f"value_{unit}"], "")
            else:
                self.assertEqual(number(record[f"value_{unit}"]), float(reading), line)
                self.assertNotIn("e", record[f"value_{unit}"].lower(), "plain numbers")
            if pulse_based:
                self.assertEqual(int(record["pulse"]), int(line[-2]))
            else:
                self.assertEqual(number(record["elapsed_s"]), float(line[-2]))
            if stamped:
                self.assertRegex(record["time_utc"], ISO_UTC)
                self.assertEqual(record["time_utc"], stamp_to_utc(line[0]))

        # The report, line by line, after the table.
        if report:
            self.assertEqual(trailing[0], "# statistics report of the run:")
            self.assertEqual(trailing[1:], [f"# {line}" for line in report])
        else:
            self.assertEqual(trailing, [])

    def test_every_file_in_both_flavours(self):
        for name in self.files:
            for spreadsheet in (False, True):
                with self.subTest(file=name, spreadsheet=spreadsheet):
                    self.check_file(name, spreadsheet)

    def test_standard_output_holds_the_same_csv(self):
        name = "pulse_stamped_report.acq"
        _, raw = self.convert(name, False)
        run = run_cli("convert", os.path.join(self.dir.name, name))
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout, raw)

    def test_a_file_that_exists_is_replaced_only_with_force(self):
        source = os.path.join(self.dir.name, "time.acq")
        target = os.path.join(self.dir.name, "kept.csv")
        with open(target, "w") as kept:
            kept.write("the lab's own edits")
        run = run_cli("convert", source, "-o", target)
        self.assertEqual(run.returncode, 2)
        self.assertIn("exists", run.stderr.decode())
        with open(target) as kept:
            self.assertEqual(kept.read(), "the lab's own edits")
        run = run_cli("convert", source, "-o", source, "--force")
        self.assertEqual(run.returncode, 2)
        self.assertIn("the acquisition file itself", run.stderr.decode())
        with open(source, "rb") as acquisition:
            self.assertTrue(acquisition.read().startswith(b"Detector Name: "))


class Damaged(unittest.TestCase):
    """Files that are no acquisition file, or a damaged one: the line named, exit code 2, and
    no CSV file left behind, not even a temporary one."""

    HEADER = ("Detector Name: PE-50\r\nSerial Number: 77\r\nUnit: W\r\nWavelength: 1064 nm\r\n"
              "Sample Rate: 10/second\r\nTotal Duration: 0:0:0:3 (DD:HH:MM:SS)\r\n"
              + "_" * 63 + "\r\n")
    LINES = "".join(f"{i / 10:.1f}\t1.000e-003\r\n" for i in range(1, 31))

    def cases(self):
        good = (self.HEADER + self.LINES).encode("latin-1")
        return [
            # name, bytes, the line named, what the message says
            ("a letter in a number", good.replace(b"2.5\t1.000e-003", b"2.5\t1.0x0e-003"), 32,
             "is not a number"),
            ("a letter in a time", good.replace(b"1.2\t", b"1.z\t"), 19,
             "is not a number of seconds"),
            ("a missing header line", good.replace(b"Unit: W\r\n", b""), 3, "\"Unit: \""),
            ("a truncated header", good[:good.index(b"Wavelength") + 5], 4, "\"Wavelength: \""),
            ("a header that ends early", good[:good.index(b"Sample Rate")], 5,
             "ends within its header"),
            ("an unknown unit", good.replace(b"Unit: W", b"Unit: mW"), 3, "none of W, J and dBm"),
            ("a binary file", bytes(range(256)) * 64, 1, "control character"),
            ("an empty file", b"", 1, "empty"),
            ("times that go back", good.replace(b"0.4\t", b"0.2\t"), 11, "not after"),
            ("a line without a reading", good.replace(b"0.5\t1.000e-003", b"0.5"), 12,
             "no sample line"),
            ("a stamp among lines without", good.replace(
                b"0.6\t", b"14:05:09, Monday, December 14, 2026\t0.6\t"), 13, "time stamp"),
            ("a cut statistics report", good + b"\r\r\n" + b"_" * 27 + b"\r\nAverage Value: 1 W",
             41, "ends within a statistics report"),
        ]

    def test_each_is_refused_with_its_line(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, content, line, words in self.cases():
                with self.subTest(case=name):
                    source = os.path.join(folder, "damaged.acq")
                    target = os.path.join(folder, "damaged.csv")
                    with open(source, "wb") as damaged:
                        damaged.write(content)
                    run = run_cli("convert", source, "-o", target)
                    message = run.stderr.decode()
                    self.assertEqual(run.returncode, 2, message)
                    self.assertIn(f"line {line:,}:", message)
                    self.assertIn(words, message)
                    self.assertIn("no CSV file was made", message)
                    self.assertEqual(sorted(os.listdir(folder)), ["damaged.acq"])
                    self.assertEqual(run.stdout, b"")

    def test_on_standard_output_the_table_ends_marked_incomplete(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "damaged.acq")
            good = (self.HEADER + self.LINES).encode("latin-1")
            with open(source, "wb") as damaged:
                damaged.write(good.replace(b"2.5\t1.000e-003", b"2.5\tl.000e-003"))
            run = run_cli("convert", source)
            self.assertEqual(run.returncode, 2)
            lines = run.stdout.decode().split("\r\n")
            self.assertEqual(lines[-1], "")
            self.assertTrue(lines[-2].startswith("# INCOMPLETE: the conversion stopped at "
                                                 "line 32:"), lines[-2])
            self.assertEqual(sum(1 for line in lines if line[:1].isdigit()), 24)
            self.assertIn("incomplete", run.stderr.decode())

    def test_a_line_number_is_grouped_in_thousands(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "long.acq")
            lines = "".join(f"{i / 10:.1f}\t1.000e-003\r\n" for i in range(1, 4000))
            content = (self.HEADER + lines).encode("latin-1").replace(b"303.4\t1.000e-003",
                                                                     b"303.4\t1.000e-0O3")
            with open(source, "wb") as damaged:
                damaged.write(content)
            run = run_cli("convert", source, "-o", os.path.join(folder, "long.csv"))
            self.assertEqual(run.returncode, 2)
            self.assertIn("line 3,041: the reading \"1.000e-0O3\" is not a number",
                          run.stderr.decode())

    def test_a_file_that_is_not_there(self):
        run = run_cli("convert", "/nonexistent-folder/run.acq")
        self.assertEqual(run.returncode, 2)
        self.assertIn("cannot be read", run.stderr.decode())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
