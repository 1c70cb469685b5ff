#!/usr/bin/env bash
# The window program's command line, run for real: each case's exit status, output and errors.
# No case may open a window: there is no display, and the runs that reach the reader use SDL's
# dummy driver and end by themselves (no content file). The folder read last is remembered in a
# configuration folder of the test's own.
set -uo pipefail
: "${QRX09_BUILD_DIR:?}" "${QRX09_SOURCE_DIR:?}" "${QRX09_SAMPLE_DIR:?}"
reader=$QRX09_BUILD_DIR/qrx09
tool=$QRX09_BUILD_DIR/qrx09-tool
[ -x "$reader" ] || { echo "no reader at $reader" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

version=$(sed -n 's/^project(qrx09 VERSION \([0-9.]*\).*/\1/p' "$QRX09_SOURCE_DIR/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"
mkdir "$work/empty" "$work/small"
touch "$work/empty/notes.txt" "$work/no-keys.script"
head -c 1000 "$QRX09_SAMPLE_DIR/qrx#09.exe" >"$work/small/QRX#09.EXE"

# name | arguments | status | stdout must hold | stderr must hold ("-" for empty, "*" for any)
cases=(
    "help|--help|0|usage: qrx09 [--help] [--version] [--speak] [DIR|-"
    "help keys|-h|0|F10                            end the reader|-"
    "help window keys|--help|0|Ctrl+F5, Print Screen          a screenshot|-"
    "help reading aloud|--help|0|Alt+F12                        reading aloud on and off|-"
    "version|--version|0|qrx09 $version|-"
    "tool version|TOOL --version|0|qrx09-tool $version|-"
    "unknown option|--full-screen|2|-|unknown option '--full-screen'"
    "usage on error|-x|2|-|usage: qrx09 [--help]"
    "two folders|a b|2|-|one folder only"
    "missing folder|$work/none|2|-|cannot read the issue in $work/none"
    "folder without content file|$work/empty|0|Vagy nincs meg a QRX#09.EXE|is not in $work/empty"
    "sample hint|$work/empty|0|*|\`qrx09-tool sample DIR\`"
    "tool without adapter|TOOL play $work/no-keys.script --adapter 0|0|unable to identify video card|-"
    "a file means its folder|$work/empty/notes.txt|0|Vagy nincs meg a QRX#09.EXE|is not in $work/empty"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name args want_status want_out want_err <<<"$entry"
    program=$reader
    if [[ $args == TOOL* ]]; then program=$tool args=${args#TOOL }; fi
    # shellcheck disable=SC2086
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
        "$program" $args >"$work/out" 2>"$work/err" </dev/null)
    status=$?
    [ "$status" = "$want_status" ] || fail "$name: status $status, not $want_status: $(cat "$work/err")"
    if [ "$want_out" = "*" ]; then
        :
    elif [ "$want_out" = - ]; then
        [ ! -s "$work/out" ] || fail "$name: unexpected output: $(head -c 200 "$work/out")"
    else
        grep -qF -- "$want_out" "$work/out" || fail "$name: no '$want_out' in: $(head -c 300 "$work/out")"
    fi
    if [ "$want_err" = - ]; then
        [ ! -s "$work/err" ] || fail "$name: unexpected errors: $(head -c 200 "$work/err")"
    else
        grep -qF -- "$want_err" "$work/err" || fail "$name: no '$want_err' in: $(cat "$work/err")"
    fi
done

# A content file of the wrong size gets one line, and the reader still goes on with it: it
# starts and waits for input, and is then stopped. The last case's output goes first, or its
# start-up report would pass for this run's before the run has begun.
: >"$work/out"
: >"$work/err"
(cd "$work" && exec env -u DISPLAY SDL_VIDEODRIVER=dummy \
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$reader" small >"$work/out" 2>"$work/err" </dev/null) &
pid=$!
for _ in $(seq 300); do
    grep -q "card founded!" "$work/out" && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
kill $pid 2>/dev/null
wait $pid
grep -qx "qrx09: QRX#09.EXE has 1000 bytes, not the issue's 958962; \`qrx09-tool check QRX#09.EXE\` says what is wrong with it" \
    "$work/err" || fail "wrong size: $(cat "$work/err")"
[ "$(grep -c . "$work/err")" = 1 ] || fail "wrong size: more than one line: $(cat "$work/err")"
grep -q "card founded!" "$work/out" || fail "wrong size: the reader did not start"

# No display: one line on stderr and status 1 before the reader starts; none of SDL's drivers'
# complaints (Wayland's about XDG_RUNTIME_DIR) on the way.
mkdir "$work/issue"
cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/issue/"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR \
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$reader" issue >"$work/out" 2>"$work/err" </dev/null)
status=$?
[ $status = 1 ] || fail "no display: status $status"
[ ! -s "$work/out" ] || fail "no display: the reader started: $(cat "$work/out")"
[ "$(wc -l <"$work/err")" = 1 ] && grep -q "^qrx09: no display: .*needs a graphical session" "$work/err" ||
    fail "no display: not one line saying why: $(cat "$work/err")"

# Without arguments the reader's console output is exactly as before: only its own lines (and
# with nothing remembered and no message box to show, the run goes on as from a terminal).
(cd "$work/empty" && env -u DISPLAY SDL_VIDEODRIVER=dummy XDG_CONFIG_HOME=$work/nothing-remembered ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    "$reader" >"$work/out" 2>/dev/null </dev/null)
printf 'VESA compatible SuperVGA card founded!\nNem tudom a kepeket kiolvasni a filebol!!!\n     Vagy nincs meg a QRX#09.EXE, vagy nem ilyen neven van!\n' |
    cmp -s - "$work/out" || fail "no arguments: the console output changed: $(cat "$work/out")"

[ $failures -eq 0 ] || exit 1
echo "qrx09_command_line_test: ${#cases[@]} cases and the wrong-size and plain runs passed"
