#!/usr/bin/env bash
# run-web.sh [PORT]: builds the web page and serves it on 127.0.0.1 (port
# 8080 unless given; 0 picks a free one), printing its address. The built
# folder, build-web/web/site/, is a static site any web server can host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
exec node web/serve.js build-web/web/site "${1:-8080}"
