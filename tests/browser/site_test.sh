#!/usr/bin/env bash
# The exported web site of the sample issue in headless Chromium (Debian's, through
# playwright-core), served from 127.0.0.1 by a server that this test starts and stops.
set -euo pipefail
: "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}"
here=$(cd "$(dirname "$0")" && pwd)
[[ -d $here/node_modules/playwright-core ]] || { echo "FAIL: run npm ci in $here first" >&2; exit 1; }
work=$(mktemp -d)
server=
cleanup() {
    if [[ -n $server ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

"$QRX09_TOOL" export "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/site" > /dev/null

# Port 0: the system picks a free port, which the server names on its first line.
/usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/site" \
    > "$work/server.log" 2>&1 &
server=$!
port=
for _ in $(seq 100); do
    port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$work/server.log" | head -1)
    [[ -n $port ]] && break
    sleep 0.1
done
[[ -n $port ]] || { cat "$work/server.log" >&2; echo "FAIL: the server did not start" >&2; exit 1; }

node "$here/site_check.js" "http://127.0.0.1:$port/"
