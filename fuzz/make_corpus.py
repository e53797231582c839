#!/usr/bin/env python3
"""Writes the committed seed corpus of each fuzzer into fuzz/corpus/<fuzzer>/.

Each seed is a small input that reaches one behaviour worth mutating from:
the reading rules of number texts, the rounding cases of result texts, the
checks and the slow races of a calculation, the shapes of batch lines.
Run it again after changing a list; the fuzzers add their own finds to a
scratch copy, never here.
"""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent

NUMBER_TEXTS = [
    b"5", b"20", b"-0", b"+0.0", b"1e", b"1e+", b"1d3", b"1D-3", b"  5,5", b"1:30", b".5", b".", b"5.",
    b" m", b"\t\n\v\f\r 7", b"\xa07", b"--1", b"+-1", b"1e999", b"-1e999", b"1e-400", b"-1e-400",
    b"4.9406564584124654e-324", b"2.4703282292062328e-324", b"2.4703282292062327e-324",
    b"1.7976931348623157e308", b"1.797693134862315807e308", b"9007199254740993",
    b"123456789012345678901234567890", b"0.000000000000000000000000000012345678901234567890123e30",
    b"1" + b"0" * 70 + b"e-60", b"0." + b"0" * 70 + b"1e75", b"1e99999999999", b"5\x005",
]

# (value, format index, buffer cut, decimals): the cases where rounding twice,
# half up, matters.
RESULT_VALUES = [
    0.5, 1.5, 2.5, 0.25, 1.45, 0.05, 0.95, 9.95, 59.95, 59.5, -0.04, -0.0, 0.0, -0.5, 99.95,
    1e16 + 2, 123456789012345678.0, 1.7976931348623157e308, 5e-324, 2.2250738585072014e-308,
    float("inf"), float("-inf"), float("nan"), 0.30000000000000004, 1 / 3, 41.466666666666667,
    # The edges of the fast rounding path: 2^-30 and 2^53, and their neighbours.
    2.0 ** -30, 2.0 ** -30 * (1 - 2.0 ** -53), 2.0 ** 53, 2.0 ** 53 - 1, 5.9999999999999995, 0.1,
]

CALCULATIONS = [
    # (start from earlier results, distance in miles, target in miles, distance, hours, minutes, seconds, target)
    (False, False, False, b"5", b"", b"20", b"", b"10"),
    (True, True, True, b"3.1", b"", b"18.5", b"", b""),
    (False, False, True, b"m", b"3", b"", b"", b"h"),
    (False, False, False, b" m", b"3", b"", b"", b""),
    (True, False, False, b"5", b"", b"", b"", b""),
    (False, False, False, b"5", b"1", b"-60", b"", b""),
    (False, False, False, b"5", b"1e400", b"-1e400", b"", b""),
    (False, False, False, b"60", b"4", b"", b"", b""),
    (False, False, False, b"10", b"", b"40", b"", b"51"),
    (False, False, False, b"10", b"", b"40", b"", b"1"),
    (False, False, False, b"5", b"", b"-5", b"", b"10"),
    (True, False, False, b"1.5", b"", b"10000", b"", b"50"),
    (False, False, False, b"1.5", b"", b"4000", b"", b"1"),
    (False, False, False, b"50", b"100", b"", b"", b""),
    (False, False, False, b"5\x000", b"", b"2\x000", b"", b"1\x005"),
    (False, False, False, b"1" * 90, b"", b"2" * 90, b"", b""),
]

BATCH_LINES = [
    b'{"distance": "5", "distance_unit": "km", "minutes": "20", "target": "10", "target_unit": "km"}\n',
    b'{"distance": "m", "hours": "3", "target": "h"}\n{"distance": "5", "distance_unit": "km"}',
    b'{"distance": "1.5", "distance_unit": "km", "minutes": "10000", "target": "50", "target_unit": "km"}\n',
    b'{"distance": "5\\u00000", "minutes": "\\u00ff20", "seconds": "\\t1e1"}\n',
    b'{"minutes": "\\u0100"}\n{"distance": 5}\n{"distnce": "5"}\n[1, 2]\nnull\n\n',
    b'{"distance_unit": "metres"}\r\n{"target_unit": null}\r\n',
    b'{"minutes": "\xff"}\n{"minutes": "\xc3"}\n{"minutes": "\xed\xa0\x80"}\n',
    b'{"minutes": "\\ud800"}\n{"minutes": "\\ud83d\\ude00"}\n',
    b'{"distance": "5"}\x00{"distance": "6"}\n\x00\n',
    b"[" * 2000 + b"]" * 2000 + b"\n" + b'{"a": ' + b"{" * 1000 + b"\n",
    b'{"distance": "' + b"9" * 3000 + b'", "minutes": "20"}\n',
    b'{"distance": "5", "distance_unit": "km", "minutes": "20", "target": "m", "splits": true, "band": true, '
    b'"goal": "3:10:00", "band_every": "1mi", "band_split": "-2", "distances": "3000m,10mi"}\n'
    b'{"minutes": "", "splits": true, "distances": "50km"}\n{"band": false, "goal": "x"}\n',
    b'{"distance": "marathon", "hours": "3", "minutes": "10", "band": true, "temperature": "64F", '
    b'"dew_point": "50F"}\n{"distance": "10", "distance_unit": "km", "minutes": "40", "temperature": "18\\u00b0C", '
    b'"humidity": "60%"}\n{"temperature": "35C", "dew_point": "-70 c"}\n{"dew_point": "1e1C", "humidity": "101"}\n',
]


# The first byte, when even, puts the header name,distance,time,target first.
RESULT_COLUMNS = [
    b"tavo", b"pace_per_mile", b"pace_per_km", b"easy_per_mile", b"easy_per_km", b"threshold_per_mile",
    b"threshold_per_km", b"interval_per_400m", b"reps_per_400m", b"target_time", b"1500m", b"1mi", b"5km",
    b"8km", b"10km", b"15km", b"half", b"marathon",
]
ROSTERS = [
    b'\x00Ann,5km,20:00,10km\n"Smith, Ann",3.1mi,18:30,\nBob,5km,,\n',
    b'\x01\xEF\xBB\xBFTime,Distance\r\n20:00,5km\r\n"a\r\nb",marathon\r\n',
    b'\x00"Ann"Smith,5km,20:00\nBob,5km,20:00\n',
    b'\x00Smith, Ann,5km,20:00,,\nCy,10 km,40:00,3000m\n',
    b'\x00"Lee ""Q"" Jo",half,1:30:00,marathon\n"unclosed,5km,20:00\n',
    b'\x01distance,time\rx,y\r\r"5km","20:00"',
    b'\x01tavo,distance,time\n5km,20:00\n',
    # A roster answered before, its old results to be left out.
    b'\x01name,distance,time,' + b",".join(RESULT_COLUMNS) + b',warnings\n'
    b'Ann,5km,19:30,49.8,0:06:26.2,0:04:00.0,0:08:15,0:05:08,0:06:53,0:04:17,94.2,88.2,,0:05:24.9,0:05:51.0,'
    b'0:20:00,0:32:47,0:41:28,1:03:46,1:31:50,3:11:17,\nBob,5km,20:00\n',
]


# The first byte picks exp, the model's exp arguments, pow with +-1.055 or
# any pow; then the doubles, little-endian.
def doubles(kind, *values):
    return bytes([kind]) + b"".join(struct.pack("<d", value) for value in values)


CORRECTLY_ROUNDED = [
    doubles(0, 1.0), doubles(0, 2.0**-26), doubles(0, -745.1332191019411), doubles(0, 709.782712893384),
    doubles(0, float("nan")), doubles(0, -708.3964185322642), doubles(1, 20.0), doubles(5, 180.0),
    doubles(1, 1e300), doubles(2, 10.0), doubles(2, 42.195), doubles(2, 1 + 2**-30), doubles(2, 5e-324),
    doubles(3, 10.0, 1.055), doubles(3, 2.0, 0.5), doubles(3, 0.0, -1.055), doubles(3, 3.0, 1 + 2**-12),
]


def write(fuzzer, seeds):
    folder = HERE / "corpus" / fuzzer
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    for number, seed in enumerate(seeds):
        (folder / f"seed-{number:02d}").write_bytes(seed)


# Course files: the shapes of GPX that watches, planners and race sites write,
# and broken ones.
GPX_FILES = [
    b'<?xml version="1.0"?><gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1"><trk><trkseg>'
    b'<trkpt lat="52.5163" lon="13.3777"><ele>34.2</ele><time>2024-09-29T07:15:00Z</time></trkpt>'
    b'<trkpt lat="52.5170" lon="13.3880"><ele>35</ele></trkpt><trkpt lat="52.5200" lon="13.3990"><ele>38.5</ele>'
    b'</trkpt></trkseg><trkseg><trkpt lat="52.5230" lon="13.4100"><ele>36</ele></trkpt></trkseg></trk></gpx>',
    b'<g:gpx xmlns:g="http://www.topografix.com/GPX/1/0"><g:rte><g:rtept lat="-33.86" lon="151.21"><g:ele>5'
    b'</g:ele></g:rtept><g:rtept lat="-33.87" lon="151.20"><g:ele>48</g:ele></g:rtept></g:rte></g:gpx>',
    b'<gpx><trk><trkseg><trkpt lat="0" lon="179.9999"><ele>1</ele></trkpt><trkpt lat="0" lon="-179.9999">'
    b'<ele>2</ele></trkpt><trkpt lat="90" lon="0"><ele>3</ele></trkpt></trkseg></trk></gpx>',
    b'<gpx><trk><trkseg><trkpt lat="1" lon="1"/><trkpt lat="1.001" lon="1"/></trkseg></trk></gpx>',
    b'<gpx><trk><trkseg><trkpt lat="1" lon="1"><ele>9000</ele></trkpt><trkpt lat="1.0001" lon="1"><ele>-500'
    b'</ele></trkpt></trkseg></trk></gpx>',
    b'<gpx><trk><trkseg><trkpt lat="1" lon="1"></trkseg></trk></gpx>',
    b'<kml></kml>',
    b'',
]


def provider_string(text):
    """A string as FuzzedDataProvider's ConsumeRandomLengthString reads it."""
    return text.replace(b"\\", b"\\\\") + b"\\x"


def calculation_seed(case):
    from_results, distance_miles, target_miles, *fields = case
    body = b"".join(provider_string(field) for field in fields)
    # The provider takes its booleans from the end, last byte first.
    return body + bytes([target_miles, distance_miles, from_results])


write("text_to_number_fuzzer", NUMBER_TEXTS)
write("result_text_fuzzer",
      [struct.pack("<d", value) + bytes([choice, cut, choice % 20])
       for choice, value in enumerate(RESULT_VALUES) for cut in (255,)])
write("calculation_fuzzer", [calculation_seed(case) for case in CALCULATIONS])
write("batch_fuzzer", BATCH_LINES)
write("roster_fuzzer", ROSTERS)
write("gpx_course_fuzzer", GPX_FILES)
write("correctly_rounded_fuzzer", CORRECTLY_ROUNDED)
