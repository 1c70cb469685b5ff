#!/usr/bin/env bash
# Window figures under Xvfb: CPU time of qrx09 idling 10 s (goal: under 0.1 s, 1% of one core)
# and the time from the window's mapping to its first shown frame (goal: under 50 ms).
# Usage: bench/window_idle.sh [BUILD_DIR]   (a Release build gives the figures that count)
set -euo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/../tests/support/x_session.sh"

build=$(cd "${1:-${QRX09_BUILD_DIR:-build}}" && pwd)
reader=$build/qrx09
[ -x "$reader" ] || { echo "window_idle: no reader at $reader" >&2; exit 2; }
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "window_idle: $tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
# The reader remembers the folder it read; not in the user's own configuration.
export XDG_CONFIG_HOME=$work/config
xvfb_pid="" reader_pid=""
cleanup() {
    [ -n "$reader_pid" ] && stop "$reader_pid"
    [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
cp "$build"/sample-issue/qrx* "$work"/ 2>/dev/null || true

start_xvfb "$work" 800x600x24 || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0

start_reader() {
    (cd "$work" && QRX09_REPORT_FIRST_FRAME=1 exec "$reader" >/dev/null 2>"$work/stderr" </dev/null) &
    reader_pid=$!
    window=$(reader_window "$reader_pid") || { echo "window_idle: no window" >&2; exit 1; }
}

stop_reader() {
    kill "$reader_pid" # SDL turns the signal into a close request: the orderly farewell
    wait "$reader_pid" || true
    reader_pid=""
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

frames=()
for _ in 1 2 3 4 5; do
    start_reader
    for _ in $(seq 50); do grep -q 'first frame' "$work/stderr" && break; sleep 0.1; done
    frames+=("$(grep -o '[0-9]* ms' "$work/stderr" | head -n1)")
    stop_reader
done
echo "first frame after mapping (5 starts): ${frames[*]}"

start_reader
xdotool mousemove --window "$window" 320 240
sleep 2
ticks_per_s=$(getconf CLK_TCK)
before=$(cpu_ticks "$reader_pid")
sleep 10
after=$(cpu_ticks "$reader_pid")
awk -v t=$((after - before)) -v hz="$ticks_per_s" \
    'BEGIN { printf "CPU time idling 10 s: %.2f s (%.2f%% of one core)\n", t / hz, t / hz * 10 }'
stop_reader
