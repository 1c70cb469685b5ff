#!/usr/bin/env bash
# qrx09-tool export on the sample issue: every output is there, the texts match the sample's
# sources, the pages pass tidy and the book epubcheck, a screen equals the play runner's shot;
# a damaged copy exports what it can with status 1, and a folder of other files is refused.
set -euo pipefail
: "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}" "${QRX09_SOURCE_DIR:?}"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
sample="$QRX09_SAMPLE_DIR/qrx#09.exe"

# The sample: status 0, one line of report and nothing of the reader's console.
status=0
"$QRX09_TOOL" export "$sample" out > report.txt 2> errors.txt || status=$?
[[ $status == 0 ]] || { cat errors.txt >&2; fail "export ended with status $status"; }
[[ ! -s errors.txt ]] || { cat errors.txt >&2; fail "problems reported for the sample"; }
[[ $(wc -l < report.txt) == 1 ]] || { cat report.txt >&2; fail "the report is not one line"; }

expected=(index.html style.css manifest.json valtorin-09.epub
          screens/menu.png screens/info-menu.png screens/help.png)
for n in 2 3 4 5 6 7 8; do expected+=("info-$n.txt" "info-$n.html"); done
for n in 2 3 4 5 6 7 8 9 10 11; do expected+=("article-$n.txt" "article-$n.html"); done
for n in 00 01 02 03 04 05 06 07 08 09 10; do expected+=("pictures/$n.png"); done
for f in "${expected[@]}"; do [[ -s out/$f ]] || fail "out/$f is missing"; done
# The manifest lists exactly the files there are, the screens of every page among them.
/usr/bin/python3 - out <<'PY' || fail "the manifest does not match the files"
import json, pathlib, sys
root = pathlib.Path(sys.argv[1])
m = json.loads((root / "manifest.json").read_text(encoding="utf-8"))
on_disk = sorted(str(p.relative_to(root)) for p in root.rglob("*") if p.is_file())
assert sorted(m["files"]) == on_disk, "files listed differ from the files written"
assert m["content_file"]["size"] == 958962 and not m["problems"]
assert len(m["texts"]) == 17 and len(m["pictures"]) == 11
for t in m["texts"]:
    kind = "info" if t["menu"] == "information" else "article"
    screens = [f"screens/{kind}-{t['row']}-{p}.png" for p in range(1, t["pages"] + 1)]
    assert t["files"] == [f"{kind}-{t['row']}.txt", f"{kind}-{t['row']}.html"] + screens, t
tablo = next(t for t in m["texts"] if t["menu"] == "information" and t["row"] == 8)
assert tablo["title"] == "TAVERO tabló" and tablo["pictures"] == [1, 2, 3, 4], tablo
five = m["pictures"][5]
assert (five["width"], five["height"], five["drawn_width"]) == (245, 380, 246), five
PY

/usr/bin/python3 "$here/compare_texts.py" "$QRX09_SOURCE_DIR/apps/qrx09-tool/sample/texts" out > /dev/null

for f in out/*.html; do
    tidy -e -q "$f" > tidy.txt 2>&1 || { cat tidy.txt >&2; fail "tidy finds faults in $f"; }
    [[ ! -s tidy.txt ]] || { cat tidy.txt >&2; fail "tidy warns about $f"; }
done
java -jar /usr/share/java/epubcheck.jar out/valtorin-09.epub > epubcheck.txt 2>&1 ||
    { cat epubcheck.txt >&2; fail "epubcheck finds errors"; }
grep -q "No errors or warnings detected" epubcheck.txt || { cat epubcheck.txt >&2; fail "epubcheck warns"; }
# The mimetype entry comes first and is stored.
/usr/bin/python3 - out/valtorin-09.epub <<'PY' || fail "the book's mimetype entry is wrong"
import sys, zipfile
first = zipfile.ZipFile(sys.argv[1]).infolist()[0]
assert first.filename == "mimetype" and first.compress_type == zipfile.ZIP_STORED
PY

# Screens against the play runner's shots without a mouse: the main menu, and page 2 of the
# first chapter.
cp "$sample" .
printf 'shot menu.png\nkey Down\nkey Enter\nkey Right\nshot page.png\n' > walk.script
"$QRX09_TOOL" play walk.script --no-mouse > /dev/null
/usr/bin/python3 - <<'PY' || fail "a screen differs from the play runner's shot"
from PIL import Image
for shot, screen in (("menu.png", "out/screens/menu.png"),
                     ("page.png", "out/screens/article-2-2.png")):
    a = Image.open(shot).convert("RGB")
    b = Image.open(screen).convert("RGB")
    assert a.size == b.size == (640, 480) and a.tobytes() == b.tobytes(), screen
PY

# Without FILE the content file of the current folder is taken, whatever its letter case;
# an earlier export may be written over, and what it wrote that is not written again goes,
# but only inside the folder.
mkdir upper && cp "$sample" "upper/QRX#09.EXE"
(cd upper && "$QRX09_TOOL" export ../out > /dev/null) || fail "export by the default name failed"
touch out/pictures/stale.png
echo keep > outside.txt
/usr/bin/python3 - out <<'PY'
import hashlib, json, pathlib, sys
root = pathlib.Path(sys.argv[1])
p = root / "manifest.json"
m = json.loads(p.read_text())
for f in ("pictures/stale.png", "../outside.txt"):
    m["files"].append(f)
    m["checksums"][f] = hashlib.sha256((root / f).read_bytes()).hexdigest()
p.write_text(json.dumps(m))
PY
"$QRX09_TOOL" export "$sample" out > /dev/null
[[ ! -e out/pictures/stale.png ]] || fail "a file of the earlier export was left"
[[ -f outside.txt ]] || fail "a file outside the folder was removed"

# A link in an earlier export leads nowhere outside: nothing is written or removed through it.
mkdir elsewhere && touch elsewhere/stale.png
rm -rf out/pictures && ln -s ../elsewhere out/pictures
/usr/bin/python3 - out <<'PY'
import json, pathlib, sys
p = pathlib.Path(sys.argv[1]) / "manifest.json"
m = json.loads(p.read_text())
m["files"].append("pictures/stale.png")
m["checksums"]["pictures/stale.png"] = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"
p.write_text(json.dumps(m))
PY
status=0
"$QRX09_TOOL" export "$sample" out > /dev/null 2> linked.txt || status=$?
[[ $status == 3 ]] || fail "writing through a linked folder ended with status $status"
[[ $(grep -cF "out/pictures is in the way" linked.txt) == 1 ]] || { cat linked.txt >&2; fail "the linked folder is not named once"; }
[[ $(ls elsewhere) == stale.png ]] || fail "the export wrote or removed through a link"

# A folder that holds other files is refused and left alone.
mkdir mine && echo mine > mine/notes.txt
status=0
"$QRX09_TOOL" export "$sample" mine > /dev/null 2> refused.txt || status=$?
[[ $status == 2 ]] || fail "a folder of other files was not refused (status $status)"
grep -q "no earlier export" refused.txt || fail "the refusal does not say why"
[[ $(ls mine) == notes.txt ]] || fail "the refused folder was changed"

# A content file that is not there is a wrong command line: the folder is not even made.
status=0
"$QRX09_TOOL" export missing.exe nowhere > /dev/null 2> missing.txt || status=$?
[[ $status == 2 && ! -e nowhere ]] || fail "a missing content file: status $status"
[[ $(cat missing.txt) == "qrx09-tool export: there is no content file missing.exe" ]] ||
    { cat missing.txt >&2; fail "a missing content file is not said once"; }

# A damaged copy, cut short in picture 7: what lies before is exported, the rest is named.
mkdir damaged && head -c 450000 "$sample" > damaged/copy.exe
before=$(ls -l --full-time damaged; md5sum damaged/copy.exe)
status=0
"$QRX09_TOOL" export damaged/copy.exe damaged-out > /dev/null 2> damaged.txt || status=$?
[[ $status == 1 ]] || fail "the damaged copy exported with status $status"
[[ $(ls -l --full-time damaged; md5sum damaged/copy.exe) == "$before" ]] || fail "the damaged copy's folder was changed"
for words in "450000 bytes long" "picture 7 (" "picture 10 (" "its palette is missing"; do
    grep -qF "$words" damaged.txt || { cat damaged.txt >&2; fail "no word of '$words'"; }
done
grep -qF "picture 6 (" damaged.txt && fail "picture 6 is reported although it is whole"
for f in pictures/06.png info-8.txt article-11.txt index.html valtorin-09.epub manifest.json; do
    [[ -s damaged-out/$f ]] || fail "damaged-out/$f is missing"
done
[[ ! -e damaged-out/pictures/07.png ]] || fail "picture 7 was written"
[[ -z $(find damaged-out -name '*.part*' -o -name '.export-work') ]] || fail "temporary files left"
tidy -e -q damaged-out/article-3.html > /dev/null 2>&1 || fail "the damaged site does not pass tidy"
echo ok
