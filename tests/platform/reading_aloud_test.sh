#!/usr/bin/env bash
# Reading aloud in the window under Xvfb, against a speech service of the test's own
# (tests/support/ssip_server.py): with --speak the service is asked to say exactly the
# utterances that `qrx09-tool play --speech` writes for the same keys; without it nothing;
# Alt+F12 turns it on and off; a service that is not there is said once and the reader goes on.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/../support/x_session.sh"

fail() {
    echo "reading_aloud_test: $*" >&2
    exit 1
}

for tool in Xvfb xdotool xwininfo timeout; do
    command -v "$tool" >/dev/null || fail "$tool is missing (install xvfb, xdotool, x11-utils)"
done
[ -x /usr/bin/python3 ] || fail "/usr/bin/python3 is missing"
: "${QRX09_BUILD_DIR:?}" "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}" "${QRX09_SOURCE_DIR:?}"
reader=$QRX09_BUILD_DIR/qrx09
[ -x "$reader" ] || fail "no reader at $reader"

work=$(mktemp -d)
xvfb_pid="" reader_pid="" server_pid="" english_pid=""
cleanup() {
    [ -n "$reader_pid" ] && stop "$reader_pid"
    [ -n "$server_pid" ] && stop "$server_pid"
    [ -n "$english_pid" ] && stop "$english_pid"
    [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
    if [ "${keep_work:-0}" = 1 ]; then
        echo "reading_aloud_test: files kept in $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

# Every run reads its own copy of the issue, with its folder as home, so a save is said alike.
fresh_issue() {
    rm -rf "${work:?}/$1"
    mkdir -p "$work/$1"
    cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/$1/"
}

# Down to the first chapter, into it, a page on, the help page and back, a save, back to the
# menu, and Esc ends the reader.
keys=(Down Enter Right F1 a s Esc Esc)

fresh_issue headless
printf 'key %s\n' "${keys[@]}" >"$work/script.txt"
(cd "$work/headless" && HOME=$work/headless timeout 120 "$QRX09_TOOL" play "$work/script.txt" \
    --speech "$work/expected.jsonl" >/dev/null 2>"$work/headless_stderr") ||
    fail "the headless run failed: $(cat "$work/headless_stderr")"

# The texts, one JSON string a line, of a words file and of what the service was asked to say.
texts() { /usr/bin/python3 -c '
import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    entry = json.loads(line)
    if "text" in entry or "say" in entry:
        print(json.dumps(entry.get("text", entry.get("say")), ensure_ascii=False))' "$1"; }
texts "$work/expected.jsonl" >"$work/expected.txt"
[ "$(wc -l <"$work/expected.txt")" -ge 8 ] || fail "the headless run said too little"

start_xvfb "$work" 800x600x24 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
/usr/bin/python3 "$QRX09_SOURCE_DIR/tests/support/ssip_server.py" "$work/ssip.sock" \
    "$work/said.jsonl" &
server_pid=$!
for _ in $(seq 100); do [ -S "$work/ssip.sock" ] && break; sleep 0.1; done
[ -S "$work/ssip.sock" ] || fail "the speech service did not start"

# run NAME ADDRESS [OPTIONS...]: starts the reader in a window on its own issue, waits for the
# window and focuses it (sets window and reader_pid).
run() {
    local name=$1 address=$2
    shift 2
    fresh_issue "$name"
    : >"$work/said.jsonl"
    # In English, as the test reads the title and stderr; the reader's words are Hungarian in
    # any locale.
    (cd "$work/$name" && unset WAYLAND_DISPLAY LANGUAGE LC_ALL LC_MESSAGES && LANG=C.UTF-8 \
        SDL_VIDEODRIVER=x11 HOME=$work/$name \
        SPEECHD_ADDRESS=$address ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
        exec "$reader" "$@" >"$work/$name.stdout" 2>"$work/$name.stderr" </dev/null) &
    reader_pid=$!
    window=$(reader_window "$reader_pid") ||
        fail "$name: no window appeared: $(cat "$work/$name.stderr")"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
}

# Sends the keys one by one, then waits for the reader to end.
send_keys() {
    local k
    for k in "$@"; do
        case "$k" in
        Esc) xdotool key Escape ;;
        Enter) xdotool key Return ;;
        *) xdotool key "$k" ;;
        esac
        sleep 0.2
    done
}
wait_end() {
    for _ in $(seq 300); do
        kill -0 "$reader_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$reader_pid" 2>/dev/null && fail "$1: the reader did not end"
    wait "$reader_pid"
    local status=$?
    reader_pid=""
    [ $status -eq 0 ] || fail "$1: the reader ended with $status: $(cat "$work/$1.stderr")"
}
# Waits for the window's title to hold a piece of text.
title_says() {
    for _ in $(seq 50); do
        xwininfo -id "$window" 2>/dev/null | grep -F "$1" >/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# Turned on from the start: the same utterances in the same order, in Hungarian, none cut off.
run speaking "unix_socket:$work/ssip.sock" --speak
send_keys "${keys[@]}"
wait_end speaking
texts "$work/said.jsonl" >"$work/spoken.txt"
if ! cmp -s "$work/expected.txt" "$work/spoken.txt"; then
    keep_work=1
    fail "the service was asked to say other words than the headless run's:" \
        "$(diff "$work/expected.txt" "$work/spoken.txt" | head -20)"
fi
grep '"say"' "$work/said.jsonl" | grep -vq '"language": "hu"' && fail "an utterance not in hu"
# Each utterance interrupts the one before: the service is told to stop first.
/usr/bin/python3 -c '
import json, sys
entries = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
sys.exit(any("say" in e and (i == 0 or "cancel" not in entries[i - 1]) for i, e in enumerate(entries)))
' "$work/said.jsonl" || fail "an utterance did not interrupt the one before it"
[ -s "$work/speaking.stderr" ] && grep -q "read aloud" "$work/speaking.stderr" &&
    fail "a working service was said to be missing"

# Off by default: nothing is said. Alt+F12 turns it on (said so), Down is read, so is a
# screenshot (Ctrl+F5, into the home folder here), Alt+F12 turns it off (said so), and the next
# Down is not read. The first words after turning it on name the menu, as entering it does.
run quiet "unix_socket:$work/ssip.sock"
send_keys Down alt+F12
title_says "reading aloud on" || fail "the title does not say reading aloud is on"
send_keys Down ctrl+F5 alt+F12
title_says "reading aloud off" || fail "the title does not say reading aloud is off"
send_keys Down Esc
wait_end quiet
texts "$work/said.jsonl" | sed 's/qrx09-[0-9-]*\.png/qrx09-STAMP.png/' >"$work/toggled.txt"
expected_toggle='"Felolvasás be"
"Főmenü. Fűzfavessző, nevelési módszer, 3/11"
"Képernyőkép: ~/qrx09-STAMP.png"
"Felolvasás ki"'
[ "$(cat "$work/toggled.txt")" = "$expected_toggle" ] ||
    fail "toggling read: $(cat "$work/toggled.txt")"

# A service without a Hungarian voice: the reader says so first, in words that still work.
/usr/bin/python3 "$QRX09_SOURCE_DIR/tests/support/ssip_server.py" "$work/english.sock" \
    "$work/said.jsonl" --no-hungarian &
english_pid=$!
for _ in $(seq 100); do [ -S "$work/english.sock" ] && break; sleep 0.1; done
run voiceless "unix_socket:$work/english.sock" --speak
send_keys Esc
wait_end voiceless
stop "$english_pid"
english_pid=""
texts "$work/said.jsonl" >"$work/voiceless.txt"
[ "$(head -n 1 "$work/voiceless.txt")" = '"Nincs magyar hang; a szöveg így is olvasható."' ] ||
    fail "no Hungarian voice was not said first: $(head -n 2 "$work/voiceless.txt")"

# No service at the address: stderr says so once, the reader goes on and ends as usual.
run missing "unix_socket:$work/nobody.sock" --speak
title_says "speech-dispatcher is not installed or not running" ||
    fail "the title does not say the service is missing"
send_keys alt+F12 Down Enter Esc Esc
wait_end missing
[ "$(grep -c "cannot read aloud" "$work/missing.stderr")" = 1 ] ||
    fail "the missing service was not said once: $(cat "$work/missing.stderr")"
grep -q "Good bye!" "$work/missing.stdout" || fail "without the service the reader did not end in order"
echo "reading_aloud_test: the window said what the headless run says; off, nothing"
