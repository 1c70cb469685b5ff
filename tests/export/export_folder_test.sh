#!/usr/bin/env bash
# qrx09-tool export never harms a folder and never fills a disk: a folder that is no export of
# the tool is refused and kept whole, only files the tool wrote and still as it wrote them are
# replaced, a text of page breaks writes a bounded number of screens, an export cut short by a
# signal cleans up (or, after SIGKILL, is replaced by the next), two exports into one folder do
# not mix, a linked folder is that folder, and a read-only or full disk gives one true message.
set -euo pipefail
: "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}" "${QRX09_WRITE_FAULTS:?}"
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill -KILL 2> /dev/null; rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
sample="$QRX09_SAMPLE_DIR/qrx#09.exe"
export_to() { # DIR [ARGS...]: the export's status
    local status=0
    "$QRX09_TOOL" export "$@" > report.txt 2> errors.txt || status=$?
    echo "$status"
}
no_leftovers() {
    [[ -z $(find "$1" -name '*.part*' -o -name '.export-work') ]] || fail "temporary files left in $1"
}
# Whatever the export finds under 50 screens of the text of page breaks, and every other text.
screens_of_breaks() { find "$1/screens" -name 'info-6-*.png' | wc -l; }

# The information text of row 6 (bytes 45280.., 50793 of them) filled with page breaks.
/usr/bin/python3 - "$sample" breaks.exe <<'PY'
import sys
b = bytearray(open(sys.argv[1], "rb").read())
b[45280:45280 + 50793] = b"\xef" * 50793
open(sys.argv[2], "wb").write(b)
PY

# Folders that are no export of this tool are refused, every file kept as it was.
mkdir -p foreign/src old
echo mine > foreign/index.html; echo x > foreign/src/app.js; echo x > foreign/README
echo '{"files":["src/app.js","README"]}' > foreign/manifest.json
"$QRX09_TOOL" export "$sample" old > /dev/null
/usr/bin/python3 - old/manifest.json <<'PY'
import json, sys
m = json.load(open(sys.argv[1]))
del m["generator"], m["checksums"]
json.dump(m, open(sys.argv[1], "w"))
PY
for dir in foreign old; do
    before=$(cd $dir && find . -type f | sort | xargs md5sum)
    [[ $(export_to "$sample" $dir) == 2 ]] || fail "$dir was not refused"
    [[ $(cd $dir && find . -type f | sort | xargs md5sum) == "$before" ]] || fail "$dir was changed"
done
[[ $(export_to "$sample" foreign) == 2 ]] && grep -qF "no export of this tool" errors.txt ||
    fail "the foreign manifest's refusal says: $(cat errors.txt)"
[[ $(export_to "$sample" old) == 2 ]] && grep -qF "new folder" errors.txt ||
    fail "the old export's refusal says: $(cat errors.txt)"

# Over an earlier export: a file the user changed and a file of the user's stay; the rest is
# written again.
"$QRX09_TOOL" export "$sample" again > /dev/null
echo "my notes" > again/info-2.txt
echo mine > again/notes.txt
[[ $(export_to "$sample" again) == 3 ]] || fail "a changed file did not end the export with status 3"
grep -qF "again/info-2.txt is not as an earlier export wrote it" errors.txt || fail "the kept file is not named: $(cat errors.txt)"
[[ $(cat again/info-2.txt) == "my notes" && $(cat again/notes.txt) == mine ]] || fail "the user's files were changed"
[[ -s again/info-3.txt && -s again/manifest.json ]] || fail "the rest was not written"

# A folder given through a link is that folder.
mkdir target && ln -s target linked
[[ $(export_to "$sample" linked) == 0 ]] || fail "the linked folder: $(cat errors.txt)"
[[ -L linked && -s target/manifest.json ]] || fail "the export did not go into the link's folder"
[[ $(export_to "$sample" linked) == 0 ]] || fail "the linked folder's export was not replaced"

# Page breaks: 50 screens of that text by default, the rest counted and said; every page in
# the texts.
[[ $(export_to breaks.exe capped) == 1 ]] || fail "the text of page breaks: $(cat errors.txt)"
[[ $(screens_of_breaks capped) == 50 ]] || fail "$(screens_of_breaks capped) screens of the text of page breaks"
grep -qF -- "--all-pages" errors.txt || fail "the capped screens are not said"
/usr/bin/python3 - capped/manifest.json <<'PY' || fail "the manifest does not count the pages"
import json, sys
m = json.load(open(sys.argv[1]))
t = next(t for t in m["texts"] if t["menu"] == "information" and t["row"] == 6)
assert t["pages"] > 50000 and len([f for f in t["files"] if f.startswith("screens/")]) == 50, t
assert any("screens of its first 50" in p for p in m["problems"]), m["problems"]
PY
[[ $(du -sm capped | cut -f1) -lt 30 ]] || fail "the capped export takes $(du -sh capped)"
no_leftovers capped

# Every page's screen, cut short: SIGINT and SIGTERM clean up and end by the signal; after a
# SIGKILL the next export replaces what was left. Meanwhile a second export is turned away.
start_long() { # DIR: an export of every page running in the background, once it writes screens
    "$QRX09_TOOL" export breaks.exe "$1" --all-pages > /dev/null 2>&1 &
    long=$!
    for _ in $(seq 600); do
        [[ -e $1/screens/info-6-60.png ]] && return
        kill -0 $long 2> /dev/null || fail "the export of every page ended early"
        sleep 0.1
    done
    fail "the export of every page wrote no screens"
}
start_long busy
busy=$long
[[ $(export_to "$sample" busy) == 2 ]] && grep -qF "another export is writing" errors.txt ||
    fail "a second export into a folder being written: $(cat errors.txt)"
for signal in KILL INT TERM; do
    dir=busy long=$busy
    [[ $signal == KILL ]] || { dir=cut-$signal; start_long $dir; }
    kill -$signal $long
    status=0; wait $long || status=$?
    [[ $status == $((128 + $(kill -l $signal))) ]] || fail "SIG$signal: status $status"
    [[ $signal == KILL ]] || no_leftovers $dir
    [[ $(export_to breaks.exe $dir) == 1 ]] || fail "after SIG$signal the export was refused: $(cat errors.txt)"
    [[ $(screens_of_breaks $dir) == 50 ]] || fail "after SIG$signal $(screens_of_breaks $dir) screens are left"
    no_leftovers $dir
    [[ ! -e $dir/.export-journal ]] || fail "the journal was left after SIG$signal"
done

# A read-only folder and a full disk, injected: one line that says so, status 3, nothing partial.
preload=$QRX09_WRITE_FAULTS
asan=$(ldd "$QRX09_TOOL" | awk '/libasan/ {print $3}')
[[ -n $asan ]] && preload="$asan $preload"
mkdir read-only
for fault in "EROFS $work/read-only|read-only file system" "ENOSPC $work/full 2000000|is full: it took 2.0 MB"; do
    setting=${fault%|*} words=${fault#*|} dir=${setting#* }; dir=${dir%% *}
    status=0
    LD_PRELOAD=$preload QRX09_WRITE_FAULT=$setting "$QRX09_TOOL" export "$sample" "$dir" \
        > report.txt 2> errors.txt || status=$?
    [[ $status == 3 ]] || fail "$setting: status $status"
    [[ $(wc -l < errors.txt) == 1 ]] && grep -qF "$words" errors.txt ||
        { cat errors.txt >&2; fail "$setting: not one true line"; }
    [[ ! -s report.txt ]] || fail "$setting: a success was reported"
    no_leftovers "$dir"
done
[[ -z $(ls -A read-only) ]] || fail "something was written into the read-only folder"
[[ $(export_to "$sample" full) == 0 ]] || fail "the export cut short by a full disk was not replaced"
echo ok
