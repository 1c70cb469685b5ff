#!/usr/bin/env bash
# The reader through `qrx09-tool play` on a copy of the sample issue: the main menu, a chapter,
# a page turn, a save and the ways out, checked on raw dumps, saved bytes and exit statuses.
set -euo pipefail
: "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/"
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# How many pixels of colour C a dump holds in the rectangle x1..x2, y1..y2.
count() {
    local file=$1 c=$2 x1=$3 y1=$4 x2=$5 y2=$6 y n=0 row
    for ((y = y1; y <= y2; y++)); do
        row=$(od -An -v -tu1 -j $((y * 640 + x1)) -N $((x2 - x1 + 1)) "$file" |
              tr -s ' ' '\n' | grep -cx "$c" || true)
        n=$((n + row))
    done
    echo "$n"
}

cat > walk.script <<'SCRIPT'
dump main.raw
key Down
key Enter
key Right
key s
dump page2.raw
click 568 454
SCRIPT
status=0
"$QRX09_TOOL" play walk.script > console.txt || status=$?
[[ $status == 0 ]] || fail "the walk ended with status $status"
grep -q "Good bye!" console.txt || fail "no farewell screen"

# Main menu: row 0 marked in colour 2, row 2 in colour 1; the counter's digits in colour 3.
(( $(count main.raw 2 52 150 300 165) > 0 )) || fail "row 0 is not marked"
(( $(count main.raw 2 52 182 300 197) == 0 )) || fail "row 2 is marked"
(( $(count main.raw 1 52 182 300 197) > 0 )) || fail "row 2 is not drawn"
(( $(count main.raw 3 308 454 315 467) > 0 )) || fail "no page number"
(( $(count main.raw 3 324 454 331 467) > 0 )) || fail "no total"
(( $(count main.raw 0 350 50 595 429) < 246 * 380 / 2 )) || fail "no menu picture"

# The chapter "Bevezetés" (9 bytes) centred on x 334: its title starts at x 298.
(( $(count page2.raw 1 298 10 369 24) > 0 )) || fail "no title"
(( $(count page2.raw 1 202 10 297 24) == 0 )) || fail "the title is not centred"
(( $(count page2.raw 4 15 40 623 438) > 0 )) || fail "no text on page 2"

# The save on page 2 holds the whole text without its last byte, CR as CR LF, LF dropped.
[[ -f QRX#9_1.txt ]] || fail "nothing saved"
dd if=qrx#09.exe bs=1 skip=$((34549 + 69271)) count=$((16408 - 1)) status=none |
    perl -0777 -pe 's/\n//g; s/\r/\r\n/g' > expected.txt
cmp -s expected.txt QRX#9_1.txt || fail "the saved text differs"

# Esc in the main menu, F10 in a text and the letter D all end with status 0.
for keys in "Esc" "Down Enter F10" "Enter Enter D"; do
    : > out.script
    for k in $keys; do echo "key $k" >> out.script; done
    status=0
    "$QRX09_TOOL" play out.script > console.txt || status=$?
    [[ $status == 0 ]] || fail "'$keys' ended with status $status"
    grep -q "Good bye!" console.txt || fail "'$keys' gave no farewell"
done
echo "ok"
