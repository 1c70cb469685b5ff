#!/usr/bin/env bash
# The page read by a real screen reader: Debian's Orca reads Chromium under Xvfb on a private
# D-Bus session, and its speech goes to a speech service of the test's own that records it
# (tests/support/ssip_server.py). The reader starts with the focus on its screen; the keys of
# a short walk (Down, Enter, Right) go through the X server, where Orca sees them first: it
# must hand them to the page and say the menu row and the two pages, each as `qrx09-tool play
# --speech` words them.
set -euo pipefail
: "${QRX09_TOOL:?}" "${QRX09_SOURCE_DIR:?}"
here=$(cd "$(dirname "$0")" && pwd)
site=${QRX09_WEB_SITE:-$QRX09_SOURCE_DIR/build/web/site}

if [ "${1:-}" != inside ]; then
    for needed in orca Xvfb dbus-run-session xdotool /usr/bin/chromium /usr/libexec/at-spi-bus-launcher; do
        command -v "$needed" > /dev/null || { echo "FAIL: $needed is missing" >&2; exit 1; }
    done
    [[ -f $site/qrx09.wasm ]] || { echo "FAIL: no page in $site" >&2; exit 1; }
    [[ -d $here/node_modules/playwright-core ]] || { echo "FAIL: run npm ci in $here first" >&2; exit 1; }
    work=$(mktemp -d)
    # shellcheck source=../support/x_session.sh
    . "$QRX09_SOURCE_DIR/tests/support/x_session.sh"
    xvfb_pid=
    finish() {
        [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
        if [ "${keep:-}" = 1 ]; then echo "orca test: files kept in $work" >&2; else rm -rf "$work"; fi
    }
    trap finish EXIT
    start_xvfb "$work" 1280x800x24 || { cat "$work/xvfb.log" >&2; echo "FAIL: no X server" >&2; exit 1; }
    keep=1
    QRX09_WORK=$work QRX09_WEB_SITE=$site dbus-run-session -- bash "$0" inside
    keep=
    exit 0
fi

# Inside the session bus: the speech service, the accessibility bus, Orca, then the walk.
work=$QRX09_WORK
. "$QRX09_SOURCE_DIR/tests/support/x_session.sh"
pids=()
# Orca may not end on the first signal: stop() insists.
cleanup() {
    for p in "${pids[@]}"; do stop "$p"; done
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export SPEECHD_ADDRESS=unix_socket:$work/ssip.sock
export ACCESSIBILITY_ENABLED=1 GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0

/usr/bin/python3 "$QRX09_SOURCE_DIR/tests/support/ssip_server.py" "$work/ssip.sock" "$work/said.jsonl" &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/at-spi.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$work/ssip.sock" ] && break; sleep 0.1; done
orca --replace > "$work/orca.log" 2>&1 &
pids+=($!)
# Orca is ready once it has said that it is on.
for _ in $(seq 300); do grep -qs '"say"' "$work/said.jsonl" && break; sleep 0.1; done
grep -qs '"say"' "$work/said.jsonl" || { cat "$work/orca.log" >&2; echo "FAIL: Orca said nothing" >&2; exit 1; }

# What the reader says for the walk, headless.
mkdir -p "$work/headless"
cp "$QRX09_WEB_SITE/sample/qrx#09.exe" "$work/headless/"
printf 'key Down\nkey Enter\nkey Right\n' > "$work/walk.txt"
(cd "$work/headless" && "$QRX09_TOOL" play "$work/walk.txt" --speech "$work/expected.jsonl" > /dev/null)

node "$here/orca_walk.mjs" "$QRX09_WEB_SITE" "$work/said.jsonl" "$work/expected.jsonl" Down Return Right
