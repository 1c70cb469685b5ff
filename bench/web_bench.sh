#!/usr/bin/env bash
# The page's figures: builds the page and its benchmark with emscripten into BUILD-web (the
# sample written by BUILD's qrx09-tool), then measures in headless Chromium against BUILD's
# native page benchmark. BUILD is a Release build with -DQRX09_BENCH=ON.
#   bench/web_bench.sh BUILD [ROUNDS] [extra cmake options for the web build]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
native=$(cd "${1:?usage: web_bench.sh BUILD [ROUNDS]}" && pwd)
rounds=${2:-5}
shift $(($# < 2 ? $# : 2))
web="$native-web"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S "$here" -B "$web" -DCMAKE_BUILD_TYPE=Release -DQRX09_BENCH=ON \
    -DQRX09_SAMPLE_TOOL="$native/qrx09-tool" "$@" >/dev/null
cmake --build "$web" -j 4 >/dev/null
[ -d "$here/tests/browser/node_modules" ] ||
    (cd "$here/tests/browser" && npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
exec node "$here/bench/web/web_bench.mjs" "$web" "$native/bench/page_bench" "$rounds"
