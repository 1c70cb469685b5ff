#!/usr/bin/env bash
# The exported site's search box, in headless Chromium from the disk and from a server
# (site_search_check.mjs says what), and the site exported where the search engine is missing:
# complete but for the box, with the reason in the manifest and once on stderr, status unchanged.
set -euo pipefail
: "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}"
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -d $here/node_modules/playwright-core ]] || fail "run npm ci in $here first"
# The engine is made by the web build, which the test run makes first: missing, it is a fault.
[[ -f ${QRX09_SEARCH_SCRIPT:-} ]] || fail "no search engine at '${QRX09_SEARCH_SCRIPT:-}' (build the web page)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
issue="$QRX09_SAMPLE_DIR/qrx#09.exe"

"$QRX09_TOOL" export "$issue" "$work/site" > /dev/null 2> "$work/err.txt" ||
    fail "the export ends with status $?: $(cat "$work/err.txt")"
[[ ! -s $work/err.txt ]] || fail "the export with its search engine says: $(cat "$work/err.txt")"
for f in qrx09-search.js search.js search.css search-index.js; do
    [[ -f $work/site/$f ]] || fail "the site lacks $f"
done
cmp -s "$QRX09_SEARCH_SCRIPT" "$work/site/qrx09-search.js" || fail "qrx09-search.js is not the web build's"

status=0
QRX09_SEARCH_SCRIPT="$work/none/qrx09-search.js" "$QRX09_TOOL" export "$issue" "$work/bare" \
    > /dev/null 2> "$work/err.txt" || status=$?
[[ $status -eq 0 ]] || fail "without the search engine the export ends with status $status"
[[ $(grep -c 'no search' "$work/err.txt") -eq 1 ]] ||
    fail "without the search engine stderr says: $(cat "$work/err.txt")"
/usr/bin/python3 - "$work/bare/manifest.json" "$work/none/qrx09-search.js" <<'PY' || exit 1
import json, sys
m = json.load(open(sys.argv[1]))
why = [p for p in m["problems"] if "no search" in p]
if len(why) != 1 or sys.argv[2] not in why[0]:
    sys.exit("FAIL: the manifest's problems are %r" % m["problems"])
if any(f.startswith("search") or f == "qrx09-search.js" for f in m["files"]):
    sys.exit("FAIL: the site without search lists %r" % m["files"])
PY
! grep -l 'search' "$work/bare/"*.html || fail "pages of the site without search name it"

# What the search needs, where the user looks for it.
"$QRX09_TOOL" --help | grep -q QRX09_SEARCH_SCRIPT || fail "--help does not say what the search needs"
for doc in "$QRX09_SOURCE_DIR/README.md" "$QRX09_BUILD_DIR/generated/man/qrx09-tool.1"; do
    grep -q QRX09_SEARCH_SCRIPT "$doc" || fail "$doc does not say what the search needs"
done

node "$here/site_search_check.mjs" "$work/site" "$work/bare"
