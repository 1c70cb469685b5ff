#!/usr/bin/env bash
# `qrx09-tool play` ended by SIGTERM or SIGINT while it takes shot after shot: every PNG left is
# whole and valid, and no hidden file of an unfinished one is left.
set -uo pipefail
: "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}"
fail() { echo "play_signal_test: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Background jobs keep SIGINT only with job control.
set -m
round=0
for signal in TERM INT TERM INT; do
    round=$((round + 1))
    dir=$work/$round
    mkdir "$dir"
    cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$dir/"
    for i in $(seq 400); do printf 'key Down\nshot s%03d.png\n' "$i"; done >"$dir/shots.script"
    (cd "$dir" && exec "$QRX09_TOOL" play shots.script >/dev/null 2>&1) &
    pid=$!
    # A few more shots each round before the signal comes.
    for _ in $(seq 600); do
        [ "$(ls "$dir" | grep -c '\.png$')" -ge $((round * 3)) ] && break
        sleep 0.05
    done
    kill -s "$signal" "$pid"
    wait "$pid"
    status=$?
    [ $status -ne 0 ] || fail "round $round: play ended before SIG$signal came"
    hidden=$(ls -A "$dir" | grep '^\.' || true)
    [ -z "$hidden" ] || fail "round $round: left behind: $hidden"
    /usr/bin/python3 - "$dir" <<'PY' || fail "round $round (SIG$signal): a PNG is not whole"
import pathlib, sys
from PIL import Image
for p in sorted(pathlib.Path(sys.argv[1]).glob("*.png")):
    with Image.open(p) as im:
        im.load()
        assert im.size == (640, 480), p
PY
done
echo "play_signal_test: every shot left is whole"
