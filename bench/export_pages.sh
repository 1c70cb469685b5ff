#!/usr/bin/env bash
# The export against the number of pages: the sample, then the sample with its bibliography
# text (information row 6) holding N page breaks, for a few N. Wall time, peak memory and peak
# disk use of the output folder (sampled while it runs), medians of RUNS repetitions.
#   bench/export_pages.sh [BUILD_DIR] [RUNS] [PAGES...]   (defaults: build-bench, then build; 3; 1000 4000 16000)
# With EXPORT_ARGS="--all-pages" every page's screen is written (by default 50 a text).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${2:-3}
source "$here/bench/bench_setup.sh"
bench_setup "${1:-}"
shift $(($# < 2 ? $# : 2))
pages=("$@")
((${#pages[@]})) || pages=(1000 4000 16000)
read -ra extra <<< "${EXPORT_ARGS:-}"

cd "$work"

# FILE: prints "seconds peak_kilobytes peak_disk_kilobytes"
measure() {
    rm -rf out
    /usr/bin/time -f '%e %M' -o time.txt "$tool" export "$1" out "${extra[@]}" > /dev/null 2>&1 &
    local pid=$! peak=0 now
    while kill -0 $pid 2> /dev/null; do
        now=$({ du -sk out 2> /dev/null || true; } | cut -f1 | tail -n 1)
        ((${now:-0} > peak)) && peak=$now || true
        sleep 0.05
    done
    wait $pid || true
    now=$(du -sk out | cut -f1)
    ((now > peak)) && peak=$now || true
    echo "$(tail -n 1 time.txt) $peak" # the last line: a failed run adds one before it
}
report() { # NAME FILE
    : > runs.txt
    for _ in $(seq "$runs"); do measure "$2" >> runs.txt; done
    local t m d
    t=$(cut -d' ' -f1 runs.txt | median); m=$(cut -d' ' -f2 runs.txt | median)
    d=$(cut -d' ' -f3 runs.txt | median)
    printf '%-22s %8s s  peak RSS %6d MB  peak disk %7d MB  output %7d MB\n' "$1" "$t" \
        $((m / 1024)) $((d / 1024)) $(($(du -sk out | cut -f1) / 1024))
}
report sample "$sample"
for n in "${pages[@]}"; do
    /usr/bin/python3 - "$sample" "breaks-$n.exe" "$n" <<'PY'
import sys
b = bytearray(open(sys.argv[1], "rb").read())
n = int(sys.argv[3])
b[45280:45280 + n] = b"\xef" * n  # information row 6 starts at 45280, 50793 bytes long
open(sys.argv[2], "wb").write(b)
PY
    report "$n page breaks" "breaks-$n.exe"
done
