#!/usr/bin/env bash
# test-web.sh: builds the web page and the native tavo, then runs the web
# tests: the page in headless Chromium through its real fields and buttons
# (the fresh page, the examples, a replay of our own requests against
# tavo --batch, keyboard use, the link, offline, screenshots into docs/),
# the team view (downloads against tavo --csv, bad files, sort, Stop,
# progress, cards, screenshots), 20,000 requests through the module under
# node against tavo --batch, and the module's roster against tavo --csv on
# hand-made rosters and the roster fuzzer's corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh @build @tests @web @browser
command -v npm >/dev/null || scripts/ensure-packages.sh npm

scripts/build-web.sh
if [ ! -x build/cli/tavo ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build -j2 --target tavo

cd web/tests
npm ci --no-audit --no-fund
node --test --test-timeout=600000
