#!/usr/bin/env bash
# A whole tour of the sample issue in one run of `qrx09-tool play`: every text of both menus,
# every page there and back, then the farewell. Prints the time and the peak memory.
#   bench/tour.sh [BUILD_DIR]   (default: build-bench, then build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-}
if [[ -z $build ]]; then
    for b in "$here/build-bench" "$here/build"; do [[ -x $b/qrx09-tool ]] && build=$b && break; done
fi
build=$(cd "$build" && pwd)
tool=$build/qrx09-tool
sample=$build/sample-issue/qrx#09.exe
[[ -x $tool && -f $sample ]] || { echo "tour.sh: build the tool and the sample first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$sample" "$work/"

# No text has more than 50 pages, so 49 turns reach the last page of every text; turns past
# it are refused and draw nothing.
there_and_back() {
    for _ in $(seq 49); do echo "key Right"; done
    for _ in $(seq 49); do echo "key Left"; done
}
{
    # Main menu: the chapters on rows 2..11.
    for _ in $(seq 10); do echo "key Down"; echo "key Enter"; there_and_back; echo "key Esc"; done
    # Back to row 0 and into the information submenu: its texts on rows 2..8.
    for _ in $(seq 10); do echo "key Up"; done
    echo "key Enter"
    echo "key Enter"; there_and_back; echo "key Esc"
    for _ in $(seq 6); do echo "key Down"; echo "key Enter"; there_and_back; echo "key Esc"; done
    echo "key Esc"
    echo "key Esc"
} > "$work/tour.script"

cd "$work"
/usr/bin/time -v "$tool" play tour.script > /dev/null 2> time.txt || {
    cat time.txt >&2
    exit 1
}
grep -E 'Elapsed \(wall clock\)|Maximum resident set size|User time|System time' time.txt
