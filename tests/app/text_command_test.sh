#!/usr/bin/env bash
# qrx09-tool text: a text saved by the reader on the sample issue becomes the Hungarian of its
# UTF-8 source (read here by a small model of the source's brace markup), plain or marked; what
# cannot be a saved text is refused with its reason unless --force is given.
set -euo pipefail
: "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}" "${QRX09_SOURCE_DIR:?}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/"
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The chapter "Bevezetés" (main menu row 2), saved from its first page.
printf 'key Down\nkey Enter\nkey s\n' > save.script
"$QRX09_TOOL" play save.script > /dev/null
[[ -f QRX#9_1.txt ]] || fail "nothing saved"
source_file=$QRX09_SOURCE_DIR/apps/qrx09-tool/sample/texts/article-2-bevezetes.txt

"$QRX09_TOOL" text QRX#9_1.txt > plain.txt || fail "text ended with status $?"
"$QRX09_TOOL" text --marked QRX#9_1.txt > marked.txt || fail "text --marked ended with status $?"
iconv -f UTF-8 -t UTF-8 plain.txt > /dev/null || fail "not UTF-8"
grep -q 'ő' plain.txt && grep -q 'ű' plain.txt || fail "no ő or ű"
grep -q 'ô\|û' plain.txt && fail "code page 437's ô or û instead of ő and ű"

# The model: {h} and {/h} dropped (or *), {pic NN} dropped (or [picture N]), {page} a form
# feed, blanks at line ends dropped. The saved text is the source, then the row's padding:
# blank lines and page breaks only.
/usr/bin/python3 - "$source_file" plain.txt marked.txt <<'PY'
import re, sys
source = open(sys.argv[1], encoding="utf-8").read()
def model(marked):
    t = source.replace("{h}", "*" if marked else "").replace("{/h}", "*" if marked else "")
    t = re.sub(r"\{pic (\d\d)\}", (lambda m: f"[picture {int(m.group(1))}]") if marked else "", t)
    t = t.replace("\n{page}", "\n\f")
    return "\n".join(line.rstrip(" ") for line in t.split("\n"))
for name, marked in ((sys.argv[2], False), (sys.argv[3], True)):
    got = open(name, encoding="utf-8").read()
    want = model(marked).rstrip("\n")
    if not got.startswith(want):
        at = next(i for i in range(min(len(got), len(want))) if got[i] != want[i])
        sys.exit(f"FAIL: {name} differs from the source at {at}: {got[at-40:at+40]!r} / {want[at-40:at+40]!r}")
    if got[len(want):].strip("\n\f") != "":
        sys.exit(f"FAIL: {name} has more than padding after the text: {got[len(want):][:80]!r}")
PY
grep -q '\*' marked.txt || fail "--marked shows no highlight"

# Refused: larger than the text buffer, or a NUL byte; --force converts them.
head -c 58001 /dev/zero | tr '\0' 'a' > big.txt
printf 'a\0b\r\n' > nul.txt
for f in big.txt nul.txt; do
    status=0
    "$QRX09_TOOL" text "$f" > out.txt 2> err.txt || status=$?
    [[ $status == 1 ]] || fail "$f was not refused (status $status)"
    [[ ! -s out.txt ]] || fail "$f: something was written"
    grep -q -- '--force' err.txt || fail "$f: the reason names no --force: $(cat err.txt)"
    "$QRX09_TOOL" text --force "$f" > /dev/null || fail "$f: --force did not convert it"
done
grep -q 'NUL' err.txt || fail "the NUL byte is not named"
[[ $("$QRX09_TOOL" text --force nul.txt) == "a b" ]] || fail "NUL not shown as a blank"
status=0
"$QRX09_TOOL" text > /dev/null 2>&1 || status=$?
[[ $status == 2 ]] || fail "no FILE: status $status"
status=0
"$QRX09_TOOL" text missing.txt > /dev/null 2>&1 || status=$?
[[ $status == 1 ]] || fail "a missing file: status $status"
echo "ok"
