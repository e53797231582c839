#!/usr/bin/env python3
"""A roster's answers opened in LibreOffice Calc, as a coach would open them.

Runs `tavo --csv --splits --distances ...` on a roster of fast, slow and
unanswerable rows, converts the output with LibreOffice Calc headless (CSV
import, UTF-8, special numbers detected: the setting that reads times, as
other spreadsheets always do) to a flat OpenDocument spreadsheet, and reads
the cells back: every time cell must be a duration equal to the time the
calculator wrote, every number cell a number equal to its text, and every
other result cell text.

Usage: roster_spreadsheet_test.py TAVO"""
import csv
import io
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from decimal import Decimal
from pathlib import Path

TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"

ROSTER = """name,distance,time,target
Ann,5km,20:00,10km
Bob,3.1mi,18:30,
Cy,marathon,3:00:00,half
Di,1500m,3:59.9,mile
Ed,5km,20000:00:00,10km
Fi,10 km,39:59.9,
Gus,1km,5:00,
"""
NUMBER_COLUMNS = {"tavo", "interval_per_400m", "reps_per_400m"}
TEXT_COLUMNS = {"name", "distance", "time", "target", "even_pace", "warnings"}
# Field separator comma, text delimiter ", UTF-8, from line 1, no column
# formats, English (USA), quoted fields not as text, special numbers detected.
CSV_IMPORT = "CSV:44,34,76,1,,1033,false,true"


def seconds_of(text):
    """The duration a calculator time text stands for, in seconds, exactly."""
    match = re.fullmatch(r"(\d+):(\d+):(\d\d(?:\.\d+)?)", text)
    assert match, f"not a time with its hour: {text!r}"
    hours, minutes, seconds = match.groups()
    return Decimal(hours) * 3600 + Decimal(minutes) * 60 + Decimal(seconds)


def seconds_of_duration(value):
    """An OpenDocument duration, PT1H2M3.4S."""
    match = re.fullmatch(r"(-?)PT(\d+)H(\d+)M([\d.]+)S", value)
    assert match, f"not a duration: {value!r}"
    sign, hours, minutes, seconds = match.groups()
    total = Decimal(hours) * 3600 + Decimal(minutes) * 60 + Decimal(seconds)
    return -total if sign else total


def cells_of(fods):
    """The first table's rows, each a list of (value type, value, text)."""
    tree = ET.parse(fods)
    table = tree.getroot().find(f".//{{{TABLE}}}table")
    rows = []
    for row in table.iter(f"{{{TABLE}}}table-row"):
        cells = []
        for cell in row:
            if cell.tag not in (f"{{{TABLE}}}table-cell", f"{{{TABLE}}}covered-table-cell"):
                continue
            kind = cell.get(f"{{{OFFICE}}}value-type", "")
            value = cell.get(f"{{{OFFICE}}}time-value") or cell.get(f"{{{OFFICE}}}value") or ""
            text = "\n".join("".join(p.itertext()) for p in cell.findall(f"{{{TEXT}}}p"))
            repeat = int(cell.get(f"{{{TABLE}}}number-columns-repeated", "1"))
            cells += [(kind, value, text)] * min(repeat, 1000)
        rows.append(cells)
    return rows


def main():
    tavo = sys.argv[1]
    result = subprocess.run([tavo, "--csv", "--splits", "--distances", "3000m,25km"], input=ROSTER.encode(),
                            capture_output=True)
    assert result.returncode == 1, result.stderr.decode()  # Gus's 1 km race is stopped
    written = list(csv.reader(io.StringIO(result.stdout.decode(), newline="")))
    with tempfile.TemporaryDirectory() as work:
        roster = Path(work) / "roster.csv"
        roster.write_bytes(result.stdout)
        conversion = subprocess.run(
            ["soffice", "--headless", "--norestore", f"-env:UserInstallation=file://{work}/profile",
             f"--infilter={CSV_IMPORT}", "--convert-to", "fods", "--outdir", work, str(roster)],
            capture_output=True, timeout=300)
        fods = Path(work) / "roster.fods"
        assert fods.exists(), f"LibreOffice did not convert the roster: {conversion.stderr.decode()}"
        read = cells_of(fods)

    header = written[0]
    failures = []
    times = numbers = beyond_limit = 0
    for number, row in enumerate(written[1:], start=2):
        cells = read[number - 1]
        for column, (name, text) in enumerate(zip(header, row)):
            kind, value, shown = cells[column] if column < len(cells) else ("", "", "")
            where = f"row {number} {name} {text!r}: read as {kind} {value!r}"
            if text == "" or name in TEXT_COLUMNS:
                continue
            if name in NUMBER_COLUMNS:
                numbers += 1
                if kind != "float" or Decimal(value) != Decimal(text):
                    failures.append(where)
            elif text.startswith("--"):
                # A pace the index has none for: text, not a time.
                if kind != "string" or shown != text:
                    failures.append(where)
            elif any(int(part) >= 65536 for part in re.findall(r"\d+", text.split(".")[0])):
                # LibreOffice reads at most 65535 in each part of a time
                # (20000 hours per 5 km, say): not ours to mend.
                beyond_limit += 1
            else:
                times += 1
                # LibreOffice keeps a duration as a double of days: within a microsecond.
                if kind != "time" or abs(seconds_of_duration(value) - seconds_of(text)) > Decimal("0.000001"):
                    failures.append(where)
    for failure in failures:
        print("FAIL:", failure)
    if failures or times < 100:
        print(f"{len(failures)} cells misread ({times} time cells, {numbers} number cells)")
        sys.exit(1)
    print(f"LibreOffice Calc read all {times} time cells as their durations and {numbers} number cells as "
          f"numbers ({beyond_limit} time cells beyond its limit of 65535 hours not checked)")


main()
