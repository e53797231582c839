#!/usr/bin/env python3
"""Writes the end-to-end replay's own requests, in the batch schema.

Usage: make_requests.py [COUNT] > requests.jsonl

The same seed gives the same lines on every run. The mix: ordinary races in
miles and km with and without targets, the m and h shortcuts, every check's
warning and the order of the checks, targets that are dropped, races so slow
or odd that predictions fail to converge (several warnings in one request)
or come out zero, and field texts a user could paste: signs, exponents with
e and d, commas and colons, leading blanks and tabs, long digit strings,
79 characters and more, control bytes, NULs and bytes above 127.
"""

import json
import random
import sys


def number_text(rng, low, high, decimals):
    return f"{rng.uniform(low, high):.{decimals}f}"


def ordinary_race(rng):
    km = rng.choice([1.5, 3, 5, 8, 10, 15, 21.1, 30, 42.2, 50, rng.uniform(1.5, 50)])
    minutes_per_km = rng.uniform(2.8, 9.0)
    total = km * minutes_per_km
    hours, rest = divmod(total, 60)
    minutes, seconds = divmod(rest, 1)
    in_miles = rng.random() < 0.4
    distance = km / 1.609344 if in_miles else km
    request = {
        "distance": f"{distance:.{rng.choice([0, 1, 2, 3])}f}",
        "distance_unit": "miles" if in_miles else "km",
        "hours": str(int(hours)) if hours or rng.random() < 0.3 else "",
        "minutes": str(int(minutes)),
        "seconds": f"{seconds * 60:.{rng.choice([0, 0, 1])}f}",
    }
    if rng.random() < 0.6:
        request["target"] = rng.choice(["1.5", "1", "3", "5", "10", "13.1", "26.2", "42.195", "50", "m", "h",
                                        number_text(rng, 1.5, 50, 2)])
        request["target_unit"] = rng.choice(["miles", "km"])
    return request


def odd_texts(rng):
    return rng.choice([
        "", " ", "0", "-0", "+5", "--5", "+-5", ".5", "5.", ".", "-.5e1", "5e", "5e+", "5d1", "5D-1",
        "1e308", "1e309", "-1e309", "1e-320", "4.9e-324", "5,5", "1:30", "\t10", " \t 7", "0x10",
        "inf", "nan", "Infinity", "1" * 30, "0." + "0" * 60 + "1", "9" * 79, "7" * 85,
        "12345678901234567890123456789", "\xe9", "5\xa0", "\xff10", "m", "M", "h", "H", " m",
        "mile", "Half", "half marathon", "marathon", "3 miles", "10k", "1.5", "50", "50.000001",
        "5\n7", "\r10", "\x015", "20\x1b", "\x7f", "\x80\x81\x8d\x8f\x90\x9d5", "5\x007", "\x00",
    ])


def odd_request(rng):
    request = {}
    for field in ("distance", "hours", "minutes", "seconds", "target"):
        if rng.random() < 0.7:
            request[field] = odd_texts(rng)
    for unit in ("distance_unit", "target_unit"):
        if rng.random() < 0.7:
            request[unit] = rng.choice(["miles", "km"])
    return request


def slow_or_odd_race(rng):
    # Very slow races: the index falls to 0.1 and predictions struggle; a
    # negative total time: every prediction is zero.
    return rng.choice([
        {"distance": "50", "distance_unit": "km", "hours": str(rng.randint(20, 400))},
        {"distance": number_text(rng, 1.5, 50, 2), "distance_unit": "km", "minutes": "-" + str(rng.randint(1, 300))},
        {"distance": "5", "distance_unit": "km", "seconds": str(rng.randint(1, 400))},
        {"distance": number_text(rng, 1.5, 30, 1), "distance_unit": "miles",
         "hours": str(rng.randint(5, 90)), "target": number_text(rng, 1.5, 30, 1)},
        {"distance": "1.5", "distance_unit": "km", "minutes": number_text(rng, 0.01, 2, 3), "target": "50",
         "target_unit": "km"},
    ])


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 300
    rng = random.Random(20261212)
    makers = [ordinary_race] * 5 + [odd_request] * 3 + [slow_or_odd_race] * 2
    for _ in range(count):
        request = rng.choice(makers)(rng)
        sys.stdout.write(json.dumps(request) + "\n")


if __name__ == "__main__":
    main()
