#!/usr/bin/env bash
# What the screens say on a tour of the sample issue (every row of both menus, pages with their
# pictures and drawings, keys that change nothing, a save, the help page, the farewell): the
# words file of `qrx09-tool play --speech` against the fixed utterances of words_tour.jsonl.
# Writing them changes nothing else: the same screens, console bytes and saved text.
set -euo pipefail
: "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Each run in a folder of its own that is also its home, so the save is said as ~/QRX#9_1.txt.
for side in quiet speaking; do
    mkdir "$work/$side"
    cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/$side/"
done
(cd "$work/quiet" && HOME=$PWD "$QRX09_TOOL" play "$here/words_tour.script" >stdout) ||
    fail "the tour without words failed"
(cd "$work/speaking" && HOME=$PWD "$QRX09_TOOL" play "$here/words_tour.script" \
    --speech words.jsonl >stdout) || fail "the tour with words failed"

if ! cmp -s "$here/words_tour.jsonl" "$work/speaking/words.jsonl"; then
    diff <(tr ',' '\n' <"$here/words_tour.jsonl") <(tr ',' '\n' <"$work/speaking/words.jsonl") |
        head -20 >&2
    fail "the utterances differ from words_tour.jsonl"
fi
for f in stdout menu.raw saved.raw help.raw 'QRX#9_1.txt'; do
    cmp -s "$work/quiet/$f" "$work/speaking/$f" || fail "$f differs with the words written"
done

# A words file that cannot be written is said before anything runs.
status=0
(cd "$work/quiet" && "$QRX09_TOOL" play "$here/words_tour.script" --speech "$work/none/w.jsonl" \
    >/dev/null 2>err) || status=$?
[[ $status == 2 ]] && grep -q "cannot write" "$work/quiet/err" || fail "an unwritable words file gave $status"

# A missing content file: the report, then the two missing-file lines as one utterance.
mkdir "$work/empty"
(cd "$work/empty" && printf 'key Esc\n' >s && "$QRX09_TOOL" play s --speech w.jsonl >/dev/null)
expected='{"kind":"console","text":"VESA compatible SuperVGA card founded!"}
{"kind":"console","text":"Nem tudom a kepeket kiolvasni a filebol!!!\nVagy nincs meg a QRX#09.EXE, vagy nem ilyen neven van!"}'
[[ "$(cat "$work/empty/w.jsonl")" == "$expected" ]] ||
    fail "a missing content file said: $(cat "$work/empty/w.jsonl")"
echo ok
