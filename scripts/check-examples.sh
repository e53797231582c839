#!/usr/bin/env bash
# check-examples.sh TAVO EXAMPLES: feeds each example's request to
# `TAVO --batch` and compares each answer line with the example's answer,
# byte for byte (an example's null marks a text that is ours to choose and
# matches any string).
set -euo pipefail
tavo=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 -c '
import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    if line.strip():
        print(json.dumps(json.loads(line)["in"]))
' "$examples" >"$work/requests.jsonl"
"$tavo" --batch <"$work/requests.jsonl" >"$work/answers.jsonl"
python3 "$(dirname "$0")/../tests/e2e/compare_answers.py" "$work/answers.jsonl" "$examples" "tavo --batch"
