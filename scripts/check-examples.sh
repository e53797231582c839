#!/usr/bin/env bash
# check-examples.sh TAVO EXAMPLES: feeds each example's request to
# `TAVO --batch` and compares each answer line with the example's answer,
# byte for byte. An example's null marks a text that is ours to choose; it
# matches any string there.
set -euo pipefail
tavo=$1
examples=$2
python3 - "$tavo" "$examples" <<'PY'
import json, subprocess, sys
tavo, path = sys.argv[1], sys.argv[2]
lines = [l.rstrip("\n") for l in open(path, encoding="utf-8") if l.strip()]
examples = [json.loads(l) for l in lines]
requests = "".join(json.dumps(e["in"]) + "\n" for e in examples)
answers = subprocess.run([tavo, "--batch"], input=requests.encode(), capture_output=True, check=True).stdout.decode().splitlines()
def matches(actual, expected):
    if expected is None:
        return isinstance(actual, str)
    if isinstance(expected, (list, dict)):
        if type(actual) is not type(expected) or len(actual) != len(expected):
            return False
        pairs = zip(actual, expected) if isinstance(expected, list) else ((actual.get(k), v) for k, v in expected.items())
        return all(matches(a, e) for a, e in pairs)
    return actual == expected
failed = 0
for number, (example, answer) in enumerate(zip(examples, answers), 1):
    written = json.dumps(example["out"])
    same = answer == written if "null" not in written else matches(json.loads(answer), example["out"])
    if not same:
        failed += 1
        print(f"example {number} differs:\n  got      {answer}\n  expected {written}")
if len(answers) != len(examples):
    failed += 1
    print(f"{len(answers)} answers for {len(examples)} requests")
print(f"{len(examples) - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
PY
