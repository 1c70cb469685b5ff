#!/usr/bin/env bash
# The whole export of the sample issue (texts, pictures, screens, site, e-book, manifest):
# wall time and peak memory, medians of RUNS repetitions, interleaved with a peer run of the
# reader alone that opens every text and turns every page as the export's screen run does.
#   bench/export.sh [BUILD_DIR] [RUNS]   (default: build-bench, then build; 7 runs)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${2:-7}
source "$here/bench/bench_setup.sh"
bench_setup "${1:-}"

cd "$work"

# The peer: the keys of the export's screen run, from the pages its manifest counts.
"$tool" export "qrx#09.exe" first > /dev/null
/usr/bin/python3 - first/manifest.json > peer.script <<'PY'
import json, sys
m = json.load(open(sys.argv[1]))
info = [t for t in m["texts"] if t["menu"] == "information"]
main = [t for t in m["texts"] if t["menu"] == "main"]
print("key Enter")
for i, t in enumerate(info):
    if i: print("key Down")
    print("key Enter"); print("key Right\n" * (t["pages"] - 1), end=""); print("key Esc")
print("key Esc")
for t in main:
    print("key Down"); print("key Enter"); print("key Right\n" * (t["pages"] - 1), end="")
    print("key Esc")
print("key Esc")
PY

measure() { # prints "seconds kilobytes"
    /usr/bin/time -f '%e %M' -o time.txt "$@" > /dev/null 2>&1 || { cat time.txt >&2; exit 1; }
    cat time.txt
}
: > export.txt
: > peer.txt
for i in $(seq "$runs"); do
    rm -rf "out"
    measure "$tool" export "qrx#09.exe" out >> export.txt
    measure "$tool" play peer.script --no-mouse >> peer.txt
done
et=$(cut -d' ' -f1 export.txt | median); em=$(cut -d' ' -f2 export.txt | median)
pt=$(cut -d' ' -f1 peer.txt | median); pm=$(cut -d' ' -f2 peer.txt | median)
echo "export of the sample ($runs runs, medians): $et s, peak $((em / 1024)) MB ($(ls -R out | wc -l) entries)"
echo "reader alone on the same pages:          $pt s, peak $((pm / 1024)) MB"
awk -v et="$et" -v pt="$pt" -v em="$em" -v pm="$pm" 'BEGIN {
    printf "export / reader alone: time %.2f, memory %.2f\n", (pt > 0 ? et / pt : 0), em / pm
    printf "export against its goal (2 s, 64 MB): time %.2f, memory %.2f\n", et / 2, em / 65536 }'
