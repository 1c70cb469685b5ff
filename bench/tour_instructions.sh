#!/usr/bin/env bash
# The tours of bench/tour.sh counted in instructions under callgrind, which the machine's load
# does not move: for each size the tour without its words, with them (--speech), and the ratio.
#   bench/tour_instructions.sh [BUILD_DIR]   (default: build-bench, then build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/tour_scripts.sh"
command -v valgrind >/dev/null || { echo "tour_instructions.sh: needs valgrind" >&2; exit 2; }
bench_setup "${1:-}"
cd "$work"
# The instructions of one tour, from callgrind's summary.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$tool" play "$@" \
        2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
for turns in 5 12 25 49; do
    tour "$turns" >tour.script
    without=$(instructions tour.script)
    rm -f words.jsonl
    with=$(instructions tour.script --speech words.jsonl)
    awk -v t="$turns" -v a="$without" -v b="$with" 'BEGIN {
        printf "%3d turns a text: %d instructions, with words %d, x%.4f\n", t, a, b, b / a }'
done
