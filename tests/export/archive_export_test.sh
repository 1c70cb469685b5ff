#!/usr/bin/env bash
# qrx09-tool export as an archive keeps it: the manifest proves every file and the content
# file, two exports with one SOURCE_DATE_EPOCH are the same bytes, --bag makes a bag that
# sha256sum verifies, README.txt and valtorin-09.txt are there, the book carries its metadata,
# page list and landmarks and passes epubcheck and DAISY Ace, and --narrate reads every line
# of a small issue aloud as media overlays that epubcheck and Ace accept.
set -euo pipefail
: "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}"
here=$(cd "$(dirname "$0")" && pwd)
ace=$here/ace/node_modules/.bin/ace-puppeteer
[[ -x $ace ]] || { echo "FAIL: run npm ci in $here/ace first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
sample="$QRX09_SAMPLE_DIR/qrx#09.exe"
export SOURCE_DATE_EPOCH=841017600 # 1996-08-26

epubcheck() { # BOOK
    java -jar /usr/share/java/epubcheck.jar "$1" > epubcheck.txt 2>&1 &&
        grep -q "No errors or warnings detected" epubcheck.txt ||
        { cat epubcheck.txt >&2; fail "epubcheck finds fault with $1"; }
}
ace_check() { # BOOK: no violation at all
    rm -rf ace-report
    PUPPETEER_EXECUTABLE_PATH=/usr/bin/chromium "$ace" -s -o ace-report "$1" > ace.txt 2>&1 ||
        { cat ace.txt >&2; fail "Ace did not check $1"; }
    /usr/bin/python3 - ace-report/report.json <<'PY' || fail "Ace reports violations in $1"
import json, sys
r = json.load(open(sys.argv[1]))
bad = [(t["earl:test"]["dct:title"], a.get("earl:testSubject", {}).get("url"))
       for a in r["assertions"] for t in a.get("assertions", [])
       if t["earl:result"]["earl:outcome"] == "fail"]
assert r["earl:result"]["earl:outcome"] == "pass" and not bad, bad
PY
}

"$QRX09_TOOL" export "$sample" out > /dev/null
"$QRX09_TOOL" export "$sample" again > /dev/null
TZ=America/New_York "$QRX09_TOOL" export "$sample" elsewhere > /dev/null
diff -r out again > /dev/null && diff -r out elsewhere > /dev/null ||
    fail "two exports with one SOURCE_DATE_EPOCH differ"

# The manifest: the content file's checksum and the date; README, all texts, and the book's
# metadata.
/usr/bin/python3 - out "$sample" <<'PY' || fail "the manifest, README or book are not right"
import hashlib, json, pathlib, re, sys, zipfile
root, sample = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
m = json.loads((root / "manifest.json").read_text(encoding="utf-8"))
sha = hashlib.sha256(sample.read_bytes()).hexdigest()
assert m["content_file"] == {"size": 958962, "sha256": sha}, m["content_file"]
assert m["date"] == "1996-08-26T00:00:00Z", m["date"]
for f, s in m["checksums"].items():
    assert hashlib.sha256((root / f).read_bytes()).hexdigest() == s, f
readme = (root / "README.txt").read_text(encoding="utf-8")
for name in ("index.html", "valtorin-09.epub", "valtorin-09.txt", "pictures/", "screens/",
             "manifest.json", "info-8  ", "TAVERO tabló"):
    assert name in readme, name
# Every text in menu order, each under its title.
every = (root / "valtorin-09.txt").read_text(encoding="utf-8")
at = 0
for t in m["texts"]:
    kind = "info" if t["menu"] == "information" else "article"
    own = (root / f"{kind}-{t['row']}.txt").read_text(encoding="utf-8")
    block = f"{t['title']}\n{'=' * len(t['title'])}\n\n{own}"
    found = every.find(block, at)
    assert found >= at, t["title"]
    at = found + len(block)
index = (root / "index.html").read_text(encoding="utf-8")
assert 'href="README.txt"' in index and 'href="valtorin-09.txt"' in index
assert ">TAVERO tabló</a>" in index
book = zipfile.ZipFile(root / "valtorin-09.epub")
assert {i.date_time for i in book.infolist()} == {(1996, 8, 26, 0, 0, 0)}
opf = book.read("EPUB/package.opf").decode()
for want in ("<dc:creator>TAVERO</dc:creator>", "<dc:publisher>TAVERO</dc:publisher>",
             "<dc:date>1996</dc:date>", "<dc:language>hu</dc:language>",
             f"<dc:identifier id=\"book-id\">urn:sha256:{sha}</dc:identifier>",
             "qrx09-tool export ", 'properties="cover-image"', 'property="source-of">pagination',
             "<dc:description xml:lang=\"en\">", "schema:accessibilitySummary"):
    assert want in opf, want
assert "damaged" not in opf and "not the issue" not in opf
nav = book.read("EPUB/nav.xhtml").decode()
assert 'epub:type="page-list"' in nav and 'epub:type="landmarks"' in nav
pages = sum(t["pages"] for t in m["texts"])
assert nav.count("#print-") == pages, (nav.count("#print-"), pages)
# Each page's break carries the reader's page number; headings; drawings named, not read.
zaro = book.read("EPUB/text/article-9.xhtml").decode()
assert '<h1 id="title">Zárószó</h1>' in zaro
assert re.search(r'epub:type="pagebreak" role="doc-pagebreak" id="print-2" aria-label="2"', zaro)
assert '<pre class="drawing" role="img" aria-label="rajz"' in zaro
assert '<span role="img" aria-label="rajz">║</span> Zárószó <span role="img" aria-label="rajz">║</span>' in zaro
tablo = book.read("EPUB/text/info-8.xhtml").decode()
assert re.search(r'alt="01\. kép a\(z\) „TAVERO tabló” című szöveg \d+\. oldalán: '
                 r'portréfénykép, \d+ × \d+ képpont"', tablo), "picture 1's alternative text"
PY
epubcheck out/valtorin-09.epub
ace_check out/valtorin-09.epub

# A copy that is not the issue says so in the book's description.
head -c 450000 "$sample" > short.exe
"$QRX09_TOOL" export short.exe short > /dev/null 2>&1 || true
# grep reads it all: with -q it may stop first, and the writer's broken pipe fails the pipeline.
/usr/bin/python3 -c "import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).read(\"EPUB/package.opf\").decode())" short/valtorin-09.epub | grep "450000 bytes long.*damaged" > /dev/null ||
    fail "the description of a cut copy does not say so"

# The bag: verified by sha256sum in the bag, and replaced by a plain export and back.
"$QRX09_TOOL" export --bag "$sample" bag > /dev/null
for f in bagit.txt bag-info.txt manifest-sha256.txt tagmanifest-sha256.txt data/manifest.json; do
    [[ -s bag/$f ]] || fail "the bag has no $f"
done
(cd bag && sha256sum -c --quiet manifest-sha256.txt && sha256sum -c --quiet tagmanifest-sha256.txt) ||
    fail "the bag does not verify"
[[ $(grep -c '  data/' bag/manifest-sha256.txt) == $(find bag/data -type f | wc -l) ]] ||
    fail "the bag's manifest does not list every file of data/"
diff -r -x README.txt -x manifest.json out bag/data > /dev/null || fail "the bag's data/ is not the export"
grep -q "^Payload-Oxum: $(find bag/data -type f -printf '%s\n' | awk '{n += $1} END {print n}')\.$(find bag/data -type f | wc -l)$" \
    bag/bag-info.txt || fail "the bag's Payload-Oxum is wrong"
"$QRX09_TOOL" export "$sample" bag > /dev/null || fail "a plain export over a bag was refused"
[[ ! -e bag/data && ! -e bag/bagit.txt ]] || fail "the bag's files were left"
diff -r out bag > /dev/null || fail "the plain export over a bag differs"
"$QRX09_TOOL" export --bag "$sample" bag > /dev/null || fail "a bag over a plain export was refused"
(cd bag && sha256sum -c --quiet manifest-sha256.txt) || fail "the bag made again does not verify"

# The narrated edition of a small issue: a clip for every line with words, audio that decodes.
"$QRX09_TOOL" sample fixture --texts "$here/fixture" 2> /dev/null
"$QRX09_TOOL" export --narrate "fixture/qrx#09.exe" narrated > /dev/null
"$QRX09_TOOL" export --narrate "fixture/qrx#09.exe" narrated-again > /dev/null
diff -r narrated narrated-again > /dev/null || fail "two narrated exports differ"
PYTHONPATH=$here /usr/bin/python3 - narrated <<'PY' || fail "the narration does not cover every line"
import pathlib, re, sys, zipfile
from spoken_lines import spoken_lines
root = pathlib.Path(sys.argv[1])
book = zipfile.ZipFile(root / "valtorin-09.epub")
opf = book.read("EPUB/package.opf").decode()
assert "synchronizedAudioText" in opf and "auditory" in opf
texts = [n for n in book.namelist() if re.fullmatch(r"EPUB/text/[a-z]+-\d+\.xhtml", n)]
assert len(texts) == 17
for name in texts:
    spoken = list(spoken_lines(book.read(name).decode()))
    smil = book.read(name[:-5] + "smil").decode()
    clips = re.findall(r'src="[^#"]+#([^"]+)"/><audio src="../(audio/[^"]+)" '
                       r'clipBegin="0:(\d\d):(\d\d\.\d+)" clipEnd="0:(\d\d):(\d\d\.\d+)"', smil)
    assert clips and [c[0] for c in clips] == spoken, name
    assert all(60 * int(c[4]) + float(c[5]) > 60 * int(c[2]) + float(c[3]) for c in clips)
    assert f'media-overlay="smil-{pathlib.Path(name).stem}"' in opf
    site = (root / f"{pathlib.Path(name).stem}.html").read_text(encoding="utf-8")
    assert f'<audio controls="controls" preload="none" src="{clips[0][1]}"' in site, name
PY
lame --quiet --decode narrated/audio/article-2.mp3 spoken.wav
[[ $(stat -c %s spoken.wav) -gt 44100 ]] || fail "the narration decodes to nothing"
epubcheck narrated/valtorin-09.epub
ace_check narrated/valtorin-09.epub

# A narrated text of page breaks (the information text of row 6 filled with them) stays within
# the bounds of the export without narration: the same disk and nearly the same memory.
/usr/bin/python3 - "fixture/qrx#09.exe" breaks.exe <<'PY'
import sys
b = bytearray(open(sys.argv[1], "rb").read())
b[45280:45280 + 50793] = b"\xef" * 50793
open(sys.argv[2], "wb").write(b)
PY
for how in plain narrate; do
    status=0
    args=(); [[ $how == narrate ]] && args=(--narrate)
    /usr/bin/time -f %M -o $how.rss "$QRX09_TOOL" export "${args[@]}" breaks.exe breaks-$how \
        > /dev/null 2> errors.txt || status=$?
    [[ $status == 1 ]] || { cat errors.txt >&2; fail "the $how text of page breaks: status $status"; }
    [[ -z $(find breaks-$how -name '*.part*' -o -name '.export-work') ]] || fail "temporary files left"
done
[[ ! -e breaks-narrate/audio/info-6.mp3 && -s breaks-narrate/audio/info-2.mp3 ]] ||
    fail "the narrated page breaks: $(ls breaks-narrate/audio)"
[[ $(du -sm breaks-narrate | cut -f1) -lt 30 ]] || fail "the narrated page breaks take $(du -sh breaks-narrate)"
(( $(tail -1 narrate.rss) * 4 <= $(tail -1 plain.rss) * 5 )) ||
    fail "narrating the page breaks takes $(tail -1 narrate.rss) KB against $(tail -1 plain.rss) KB"
echo ok
