#!/usr/bin/env bash
# The exported site and book on a 320 CSS pixel screen, opened from file:// in headless
# Chromium (Debian's, through the browser tests' playwright-core): reflow_check.js says what.
set -euo pipefail
: "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}"
here=$(cd "$(dirname "$0")" && pwd)
[[ -d $here/../browser/node_modules/playwright-core ]] ||
    { echo "FAIL: run npm ci in $here/../browser first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$QRX09_TOOL" export "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/site" > /dev/null
mkdir "$work/book"
/usr/bin/python3 -m zipfile -e "$work/site/valtorin-09.epub" "$work/book"
node "$here/reflow_check.js" "$work/site" "$work/book"
