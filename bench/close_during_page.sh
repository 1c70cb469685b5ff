#!/usr/bin/env bash
# How soon a close request ends the reader while it draws a long page: qrx09 under Xvfb on the
# sample issue whose bibliography text is made of picture references at ever new places (each is
# drawn; about 12700 of them), SIGTERM a second after the text is opened, and the time until the
# reader has ended (goal: under 200 ms). The same request in the idle main menu for comparison.
# Usage: bench/close_during_page.sh [BUILD_DIR] [RUNS]   (a Release build gives the figures)
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/../tests/support/x_session.sh"

build=$(cd "${1:-${QRX09_BUILD_DIR:-build}}" && pwd)
runs=${2:-5}
reader=$build/qrx09
[ -x "$reader" ] || { echo "close_during_page: no reader at $reader" >&2; exit 2; }
for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "close_during_page: $tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
# The reader remembers the folder it read; not in the user's own configuration.
export XDG_CONFIG_HOME=$work/config
xvfb_pid="" reader_pid=""
cleanup() {
    [ -n "$reader_pid" ] && kill -9 "$reader_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The bibliography (information row 6: 50793 bytes at 34549 + 10731) as 0xF9 "08" "W" again and
# again: every letter moves the pen on, so every picture stands somewhere new.
/usr/bin/python3 - "$build/sample-issue/qrx#09.exe" "$work/qrx#09.exe" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
at, length = 34549 + 10731, 50793
text = (b"\xF908W" * (length // 4 + 1))[:length - 1] + b"\n"
data[at:at + length] = text
open(sys.argv[2], "wb").write(data)
PY

start_xvfb "$work" 800x600x24 || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0

now_ms() { date +%s%3N; }

# One run: start the reader, optionally open the bibliography, send SIGTERM, time the end.
close_after() {
    local open_text=$1 window="" start end status=0
    (cd "$work" && exec "$reader" >"$work/stdout" 2>"$work/stderr" </dev/null) &
    reader_pid=$!
    window=$(reader_window "$reader_pid") || { echo "close_during_page: no window" >&2; exit 1; }
    sleep 1
    if [ "$open_text" = 1 ]; then
        xdotool windowfocus "$window"
        xdotool key Return Down Down Down Down Return
        sleep 1
    fi
    start=$(now_ms)
    kill -TERM "$reader_pid"
    wait "$reader_pid" || status=$?
    end=$(now_ms)
    reader_pid=""
    grep -q "Good bye!" "$work/stdout" || { echo "close_during_page: no farewell (status $status)" >&2; exit 1; }
    echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

page=() idle=()
for _ in $(seq "$runs"); do
    page+=("$(close_after 1)")
    idle+=("$(close_after 0)")
done
echo "close request during the long page: median $(printf '%s\n' "${page[@]}" | median) ms (runs: ${page[*]})"
echo "close request in the idle main menu: median $(printf '%s\n' "${idle[@]}" | median) ms (runs: ${idle[*]})"
