#!/usr/bin/env bash
# bench-web.sh: builds the web page and measures its budget in headless
# Chromium: the site's size, the time from navigation to the first result,
# the median time of a calculation over 200 clicks and its CPU time on the
# main thread (web/bench/budget.js); then the team view on a 100,000-row
# roster against the native tavo --csv, and the longest main-thread task
# while it runs (web/bench/team.js).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh @build @web @browser
command -v npm >/dev/null || scripts/ensure-packages.sh npm
scripts/build-web.sh
if [ ! -x build/cli/tavo ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build -j2 --target tavo >&2
(cd web/tests && npm ci --no-audit --no-fund >/dev/null)
status=0
node web/bench/budget.js || status=1
node web/bench/team.js || status=1
exit $status
