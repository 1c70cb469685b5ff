#!/usr/bin/env bash
# qrx09.exe under wine on an Xvfb of its own: its window shows the sample's first screen as
# the Linux qrx09-tool's headless shot does, pixel for pixel; its own screenshot (Ctrl+F5) is
# the same picture, in the user's Pictures folder; a close request from the window manager ends
# it with status 0. The program carries its icon and manifest, and as it has no console, --help
# and a folder without the content file put up message boxes.
#
#   tests/windows/window_under_wine.sh LINUX_QRX09_TOOL WINDOWS_BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
linux_tool=$(realpath "${1:?the Linux qrx09-tool}")
reader=$(realpath "${2:?the Windows build folder}")/qrx09.exe
wine=/usr/lib/wine/wine64
export WINEPREFIX=${QRX09_WINEPREFIX:-$here/build/windows/wine} WINEARCH=win64
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY
source "$here/tests/support/x_session.sh"
work=$(mktemp -d)
xvfb_pid=
reader_pid=
cleanup() {
    [ -z "$reader_pid" ] || stop "$reader_pid"
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$WINEPREFIX/system.reg" ] || { "$wine" wineboot --init >/dev/null 2>&1 </dev/null; /usr/lib/wine/wineserver -w; }

# The resources: icons, their group and the manifest, declaring per-monitor DPI awareness.
resources=$(x86_64-w64-mingw32-objdump -p "$reader" | sed -n '/Resource Directory section/,$p')
for type in 0x000003 0x00000e 0x000018; do
    grep -q "^0[0-9a-f]*   Entry: ID: $type," <<<"$resources" || fail "no resource of type $type"
done
grep -aq '<dpiAwareness[^>]*>PerMonitorV2' "$reader" || fail "the manifest declares no DPI awareness"

start_xvfb "$work" 800x600x24 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"

# Wine links the Pictures folder to the Unix home: here it is a folder of the test's prefix.
home=$("$wine" cmd /c echo %USERPROFILE% 2>/dev/null </dev/null | tr -d '\r')
home_unix=$("$wine" winepath -u "$home" 2>/dev/null </dev/null | tr -d '\r')
[ -d "$home_unix" ] || fail "no home folder for the shot ($home)"
pictures=$home_unix/Pictures
if [ -L "$pictures" ]; then rm "$pictures"; fi
mkdir -p "$pictures"

# box TITLE ARGUMENT...: qrx09.exe puts up a message box of that title, which closed ends it.
box() {
    local title=$1 pid box= status=0
    shift
    (cd "$work" && exec "$wine" "$reader" "$@" >"$work/box.out" 2>&1 </dev/null) &
    pid=$!
    for _ in $(seq 300); do
        box=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1 || true)
        [ -n "$box" ] && break
        kill -0 "$pid" 2>/dev/null || fail "qrx09.exe $* ended without a box \"$title\": $(cat "$work/box.out")"
        sleep 0.1
    done
    [ -n "$box" ] || fail "qrx09.exe $*: no box \"$title\""
    ask_to_close "$box" || fail "could not close the box \"$title\""
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && { stop "$pid"; fail "qrx09.exe $* did not end with its box"; }
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "qrx09.exe $* ended with $status after its box"
}
box 'Valtorin #09: qrx09 --help' --help
mkdir "$work/empty"
box 'Valtorin #09: no content file' empty

mkdir "$work/issue"
"$linux_tool" sample "$work/issue" >/dev/null
printf 'shot %s/expected.png\n' "$work" >"$work/script.txt"
(cd "$work/issue" && "$linux_tool" play "$work/script.txt" >/dev/null)
convert "$work/expected.png" -depth 8 "rgb:$work/expected.rgb"

(cd "$work/issue" && WINEDEBUG=-all exec "$wine" "$reader" . >"$work/stdout" 2>"$work/stderr" </dev/null) &
reader_pid=$!

window=
for _ in $(seq 300); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Valtorin #09/ && / 640x480\+/ {print $1; exit}')
    [ -n "$window" ] && break
    kill -0 "$reader_pid" 2>/dev/null || fail "qrx09.exe ended: $(cat "$work/stderr")"
    sleep 0.1
done
[ -n "$window" ] || fail "no 640x480 window appeared"

shown() {
    for _ in $(seq 100); do
        import -window "$window" -depth 8 "rgb:$work/shown.rgb" 2>/dev/null &&
            cmp -s "$work/expected.rgb" "$work/shown.rgb" && return 0
        sleep 0.2
    done
    return 1
}
shown || fail "the window differs from the headless shot"

# The shot lands in the Windows user's Pictures folder, named for the time.
touch "$work/before"
xdotool windowfocus "$window"
xdotool key --window "$window" ctrl+F5
shot=
for _ in $(seq 100); do
    shot=$(find "$pictures" -maxdepth 1 -name 'qrx09-*.png' -newer "$work/before" | head -n 1)
    [ -n "$shot" ] && break
    sleep 0.1
done
[ -n "$shot" ] || fail "Ctrl+F5 wrote no screenshot into $pictures"
convert "$shot" -depth 8 "rgb:$work/shot.rgb"
rm -f "$shot"
cmp -s "$work/expected.rgb" "$work/shot.rgb" || fail "the screenshot differs from the headless shot"

# Closing the window as a window manager does: WM_DELETE_WINDOW.
ask_to_close "$window" || fail "could not ask the window to close"
status=0
for _ in $(seq 100); do kill -0 "$reader_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$reader_pid" 2>/dev/null && fail "qrx09.exe did not end on the close request"
wait "$reader_pid" || status=$?
reader_pid=
[ $status -eq 0 ] || fail "qrx09.exe ended with $status on the close request"
echo "wine: the resources, the boxes, the window, its screenshot and its close are right"
