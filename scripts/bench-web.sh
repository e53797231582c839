#!/usr/bin/env bash
# bench-web.sh: builds the web page and measures its budget in headless
# Chromium: the site's size, the time from navigation to the first result,
# the median time of a calculation over 200 clicks and its CPU time on the
# main thread (web/bench/budget.js).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh @web @browser
command -v npm >/dev/null || scripts/ensure-packages.sh npm
scripts/build-web.sh
(cd web/tests && npm ci --no-audit --no-fund >/dev/null)
node web/bench/budget.js
