#!/usr/bin/env bash
# The reader in a real window under Xvfb, driven with xdotool, against the headless runner:
# after every step of the same input the window must show exactly the pixels of
# `qrx09-tool play`'s shot, and closing the window must end the reader as the runner ends.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/../support/x_session.sh"

fail() {
    echo "real_window_test: $*" >&2
    exit 1
}

for tool in Xvfb xdotool import convert compare cmp timeout; do
    command -v "$tool" >/dev/null || fail "$tool is missing (install xvfb, xdotool, imagemagick)"
done
[ -x /usr/bin/python3 ] || fail "/usr/bin/python3 is missing"
: "${QRX09_BUILD_DIR:?}" "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}"
reader=$QRX09_BUILD_DIR/qrx09
[ -x "$reader" ] || fail "no reader at $reader"

work=$(mktemp -d)
# The reader remembers the folder it read; not in the user's own configuration.
export XDG_CONFIG_HOME=$work/config
xvfb_pid="" reader_pid=""
cleanup() {
    [ -n "$reader_pid" ] && stop "$reader_pid"
    [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
    if [ "${keep_work:-0}" = 1 ]; then
        echo "real_window_test: files kept in $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

# Both readers run on their own copy of the issue, so files they write do not meet.
for side in window headless; do
    mkdir -p "$work/$side"
    for f in "$QRX09_SAMPLE_DIR"/*; do
        case "$f" in *.stamp) ;; *) [ -f "$f" ] && cp "$f" "$work/$side/" ;; esac
    done
done

# Every step is one line of the headless script's input; the window gets the same input
# through xdotool.
steps=("move 320 240" "key Down" "key Up" "key Enter" "key Right" "key M" "click 85 455"
    "key ;" "key Esc" "move 300 200" "key Left" "click 62 300" "move 630 250")

# The runner takes each shot once the reader waits again with its pointer drawn, as the window
# shows it.
: >"$work/script.txt"
for i in "${!steps[@]}"; do
    printf '%s\nshot %s/expected_%d.png\n' "${steps[$i]}" "$work" "$i" >>"$work/script.txt"
done
(cd "$work/headless" && timeout 120 "$QRX09_TOOL" play "$work/script.txt" \
    >"$work/headless_stdout" 2>"$work/headless_stderr")
headless_status=$?
[ $headless_status -eq 0 ] || fail "qrx09-tool play ended with $headless_status: $(cat "$work/headless_stderr")"
for i in "${!steps[@]}"; do
    [ -f "$work/expected_$i.png" ] || fail "the headless run ended before step $i (${steps[$i]})"
done

# A small screen makes 1x the largest fit, so the window shows the screen pixel for pixel.
start_xvfb "$work" 800x600x24 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"

# Leaks are looked for, but not those of system libraries that the reader cannot free.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")/../support" && pwd)/lsan.supp
start_reader() { # folder stdout stderr
    (cd "$1" && unset WAYLAND_DISPLAY && SDL_VIDEODRIVER=x11 exec "$reader" >"$2" 2>"$3" </dev/null) &
    reader_pid=$!
}
start_reader "$work/window" "$work/window_stdout" "$work/window_stderr"

window=$(reader_window "$reader_pid") || fail "no window appeared: $(cat "$work/window_stderr")"
size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$size" = 640x480 ] || fail "the window is $size, not 640x480"
xdotool windowfocus "$window"

send() {
    set -- $1
    case "$1" in
    move) xdotool mousemove --window "$window" "$2" "$3" ;;
    click) xdotool mousemove --window "$window" "$2" "$3" mousedown 1 mouseup 1 ;;
    key)
        case "$2" in
        Down | Up | Left | Right | Home | End) xdotool key "$2" ;;
        Esc) xdotool key Escape ;;
        Enter) xdotool key Return ;;
        *) xdotool type -- "$2" ;;
        esac
        ;;
    esac
}

# Waits until the window shows the expected picture; the reader draws in its own time.
matches() {
    local expected=$1 shot=$2
    convert "$expected" -depth 8 "rgb:$work/expected.rgb" || return 1
    for _ in $(seq 100); do
        import -window "$window" -depth 8 "rgb:$work/shown.rgb" 2>/dev/null &&
            cmp -s "$work/expected.rgb" "$work/shown.rgb" && return 0
        kill -0 "$reader_pid" 2>/dev/null || return 1
        sleep 0.2
    done
    import -window "$window" "$shot" 2>/dev/null
    return 1
}

for i in "${!steps[@]}"; do
    send "${steps[$i]}"
    if ! matches "$work/expected_$i.png" "$work/shown_$i.png"; then
        keep_work=1
        differing=$(compare -metric AE "$work/expected_$i.png" "$work/shown_$i.png" null: 2>&1)
        fail "after step $i (${steps[$i]}) the window differs from the headless shot" \
            "in $differing pixels: $work/shown_$i.png against $work/expected_$i.png"
    fi
done

# Closing the window as a window manager does: WM_DELETE_WINDOW.
ask_to_close "$window" || fail "could not ask the window to close"

# Waits for the reader to end once its window is gone (closed, destroyed); sets status.
ended() { # how-the-window-went
    for _ in $(seq 200); do
        kill -0 "$reader_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$reader_pid" 2>/dev/null && fail "the reader did not end when its window was $1"
    wait "$reader_pid"
    status=$?
    reader_pid=""
}
ended closed
[ $status -eq 0 ] || fail "the reader ended with $status: $(cat "$work/window_stderr")"
if ! cmp -s "$work/headless_stdout" "$work/window_stdout"; then
    keep_work=1
    fail "the console output differs from the headless run's"
fi

# A window destroyed rather than asked to close is lost all the same: the farewell, status 0.
start_reader "$work/headless" "$work/lost_stdout" "$work/lost_stderr"
# Once it is shown: the window SDL first makes for a GL renderer is replaced by another.
for _ in $(seq 200); do
    xdotool search --onlyvisible --class qrx09 >/dev/null 2>&1 && break
    kill -0 "$reader_pid" 2>/dev/null || break
    sleep 0.1
done
xdotool search --onlyvisible --class qrx09 windowclose || fail "no second window: $(cat "$work/lost_stderr")"
ended destroyed
[ $status -eq 0 ] || fail "with its window destroyed the reader ended with $status: $(cat "$work/lost_stderr")"
grep -q "Good bye!" "$work/lost_stdout" || fail "with its window destroyed the reader gave no farewell"
echo "real_window_test: ${#steps[@]} steps shown alike, closed in order, a destroyed window closed too"
