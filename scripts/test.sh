#!/usr/bin/env bash
# test.sh: installs what is missing, then builds and runs every test: the
# web page's tests in headless Chromium and the Windows program's unit and
# end-to-end tests under Wine first (each on its own), then the
# Linux unit and program tests, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, a bounded run of each fuzzer, a roster's
# answers opened in LibreOffice Calc, the packages (built, installed, run
# from the PATH and removed again), and a check that the web and Windows
# tests ask for every package their builds find.
set -euo pipefail
cd "$(dirname "$0")/.."

# The web page's and the Windows program's tests first: each installs what
# it needs itself, so on a fresh machine this run shows that each of them
# runs alone.
for script in test-web.sh test-windows.sh; do
  echo "== $script"
  scripts/$script
done

scripts/ensure-packages.sh @build @tests
echo "== Linux build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure

echo "== The published examples through tavo --batch"
scripts/check-examples.sh build/cli/tavo tests/data/examples.jsonl

for script in test-sanitizers.sh fuzz.sh test-spreadsheet.sh test-package.sh; do
  echo "== $script"
  scripts/$script
done

echo "== The packages that the web and Windows tests ask for"
scripts/check-standalone-packages.sh
echo "== every test passed"
