#!/usr/bin/env bash
# The narrated export of the whole sample issue against the export without narration and
# against the bare synthesis and encoding of the same words (espeak-ng's program into LAME's,
# with the export's voice and bit rate): wall time, peak memory and disk, medians of RUNS
# interleaved repetitions. Narrating costs the narrated export's time less the plain one's; its
# goal is at most twice the bare synthesis and encoding.
#   bench/narrate.sh [BUILD_DIR] [RUNS]   (default: build-bench, then build; 3 runs)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${2:-3}
source "$here/bench/bench_setup.sh"
bench_setup "${1:-}"
for program in espeak-ng lame /usr/bin/time; do
    command -v "$program" > /dev/null || { echo "narrate.sh: $program is missing" >&2; exit 2; }
done

cd "$work"

# The words the export speaks: each narrated line of the site's pages, drawings left out.
"$tool" export --narrate "$sample" first > /dev/null
/usr/bin/python3 - first "$here/tests/export" > words.txt <<'PY'
import json, pathlib, sys
sys.path.insert(0, sys.argv[2])
from spoken_lines import spoken_lines
root = pathlib.Path(sys.argv[1])
for t in json.load(open(root / "manifest.json"))["texts"]:
    name = ("info" if t["menu"] == "information" else "article") + f"-{t['row']}"
    for words in spoken_lines((root / f"{name}.html").read_text(encoding="utf-8")).values():
        print(words)
PY
echo "words: $(wc -l < words.txt) lines, $(wc -w < words.txt) words," \
    "$(du -sm first/audio | cut -f1) MB of MP3"

measure() { # FILE COMMAND...: appends "seconds kilobytes"
    local file=$1; shift
    /usr/bin/time -f '%e %M' -o time.txt "$@" > /dev/null 2>&1 || { cat time.txt >&2; exit 1; }
    cat time.txt >> "$file"
}
: > narrated.txt; : > plain.txt; : > bare.txt
for i in $(seq "$runs"); do
    rm -rf narrated plain bare.mp3
    measure narrated.txt "$tool" export --narrate "$sample" narrated
    measure plain.txt "$tool" export "$sample" plain
    measure bare.txt sh -c 'espeak-ng -v hu --stdout -f words.txt | lame --quiet --cbr -b 48 -m m -q 5 - bare.mp3'
done
nt=$(cut -d' ' -f1 narrated.txt | median); nm=$(cut -d' ' -f2 narrated.txt | median)
pt=$(cut -d' ' -f1 plain.txt | median); pm=$(cut -d' ' -f2 plain.txt | median)
bt=$(cut -d' ' -f1 bare.txt | median)
echo "export --narrate of the sample ($runs runs, medians): $nt s, peak $((nm / 1024)) MB, $(du -sm narrated | cut -f1) MB on disk"
echo "export of the sample:                             $pt s, peak $((pm / 1024)) MB, $(du -sm plain | cut -f1) MB on disk"
echo "bare espeak-ng | lame of the same words:          $bt s ($(du -sm bare.mp3 | cut -f1) MB of MP3)"
awk -v nt="$nt" -v pt="$pt" -v bt="$bt" 'BEGIN {
    printf "narration cost (narrated - plain) / bare: %.2f (goal at most 2)\n", (nt - pt) / bt }'
