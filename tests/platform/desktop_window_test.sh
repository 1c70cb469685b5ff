#!/usr/bin/env bash
# The reader as a desktop program, in a real window under Xvfb at 1920x1080 with a window
# manager (openbox): the icon, whole-multiple scaling in the window, full screen and after
# resizes, Alt+F11's 4:3 fill, screenshots into the pictures folder against the headless shot,
# the title after a save and a failed save, focus changes that must not end the reader, a
# signal that ends it as a signal (no farewell), and the message box for a missing content file
# when standard error is no terminal.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/../support/x_session.sh"

fail() {
    echo "desktop_window_test: $*" >&2
    exit 1
}
for tool in Xvfb openbox xdotool xprop xwininfo xmessage xdg-user-dir import convert compare timeout; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
: "${QRX09_BUILD_DIR:?}" "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}"
reader=$QRX09_BUILD_DIR/qrx09
[ -x "$reader" ] || fail "no reader at $reader"

work=$(mktemp -d)
pids=()
cleanup() {
    # Readers first, then the window manager, then the X server.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop "${pids[$i]}"; done
    if [ "${keep_work:-0}" = 1 ]; then echo "desktop_window_test: files kept in $work" >&2; else
        chmod -R u+w "$work" 2>/dev/null
        rm -rf "$work"
    fi
}
trap cleanup EXIT

# The user's home: a pictures folder of its own name, and the issue in a folder of its own.
home=$work/home
mkdir -p "$home/Pics" "$home/.config" "$home/issue" "$work/headless" "$work/elsewhere"
echo 'XDG_PICTURES_DIR="$HOME/Pics"' >"$home/.config/user-dirs.dirs"
cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$home/issue/"
cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/headless/"
export HOME=$home XDG_CONFIG_HOME=$home/.config
# Leaks are looked for, but not those of system libraries that the reader cannot free.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")/../support" && pwd)/lsan.supp
# A UTF-8 locale, as a desktop session has: the titles carry a dash and folder names.
export LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY

# The main menu with the pointer in the middle, as the headless runner shows it.
printf 'move 320 240\nshot %s/menu.png\n' "$work" >"$work/script.txt"
(cd "$work/headless" && timeout 120 "$QRX09_TOOL" play "$work/script.txt" >/dev/null 2>&1)
[ -f "$work/menu.png" ] || fail "the headless run gave no shot"
convert "$work/menu.png" -depth 8 "rgb:$work/menu.rgb"
convert "$work/menu.png" -scale 200% -depth 8 "rgb:$work/menu2x.rgb"

started=0
start_xvfb "$work" 1920x1080x24 && started=1
pids+=("$xvfb_pid")
[ $started = 1 ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
# The window manager closes windows on Alt+F4 and, unlike its default set-up, leaves Print
# Screen to the program.
cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
</openbox_config>
XML
openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -c 'window id' >/dev/null && break
    sleep 0.1
done

# Starts a reader; sets reader_pid and (once it shows) window.
start_reader() { # folder-to-run-in stdout stderr args...
    local cwd=$1 out=$2 err=$3
    shift 3
    (cd "$cwd" && SDL_VIDEODRIVER=x11 exec "$reader" "$@" >"$out" 2>"$err" </dev/null) &
    reader_pid=$!
    pids+=("$reader_pid")
}
# Finds a shown (mapped) window by its exact title (xdotool cannot read titles stored as UTF-8).
find_window() { # title
    window=""
    for _ in $(seq 200); do
        window=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\": (" | awk '{print $1}' | head -n1)
        [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -c IsViewable >/dev/null && return 0
        kill -0 "$reader_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
size_of() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'; }
# Waits until the area (WxH+X+Y) of the window (or "root") shows the expected raw RGB.
shows() { # what area expected.rgb
    local what=$1 area=$2 expected=$3
    for _ in $(seq 100); do
        if [ "$what" = root ]; then import -window root "$work/grab.png" 2>/dev/null; else
            import -window "$what" "$work/grab.png" 2>/dev/null
        fi
        convert "$work/grab.png" -crop "$area" +repage -depth 8 "rgb:$work/shown.rgb" 2>/dev/null &&
            cmp -s "$expected" "$work/shown.rgb" && return 0
        sleep 0.2
    done
    keep_work=1
    return 1
}
brightest() { convert "$work/grab.png" -crop "$1" +repage -format '%[max]' info:; }
# The title as the window manager shows it (UTF-8).
title() { LC_ALL=C.UTF-8 xprop -id "$window" -notype _NET_WM_NAME 2>/dev/null | sed 's/^_NET_WM_NAME = "//; s/"$//'; }
title_is() { # regex
    for _ in $(seq 100); do
        title | grep -cE "$1" >/dev/null && return 0
        sleep 0.1
    done
    return 1
}

start_reader "$work/elsewhere" "$work/stdout" "$work/stderr" "$home/issue"
find_window 'Valtorin #09' || fail "no window appeared: $(cat "$work/stderr")"
for _ in $(seq 50); do
    xprop -id "$window" _NET_WM_ICON 2>&1 | grep -c 'Icon (64 x 64)' >/dev/null && break
    sleep 0.1
done
xprop -id "$window" _NET_WM_ICON 2>&1 | grep -c 'Icon (64 x 64)' >/dev/null ||
    fail "the window has no 64x64 icon: $(xprop -id "$window" _NET_WM_ICON 2>&1 | head -c 300)"

# Opening at 1920x1080: twice 640x480, every screen pixel a 2x2 square.
[ "$(size_of "$window")" = 1280x960 ] || fail "the window opened at $(size_of "$window")"
xdotool windowactivate --sync "$window" mousemove --window "$window" 640 480
shows "$window" 1280x960+0+0 "$work/menu2x.rgb" || fail "the window does not show the menu at 2x"

# Screenshots: Ctrl+F5 and Print Screen write the screen itself, as the headless shot has it.
xdotool key ctrl+F5
title_is '^Valtorin #09 — screenshot qrx09-[0-9]{8}-[0-9]{6}\.png in ~/Pics$' ||
    fail "the title does not tell the screenshot: $(title); $(ls "$home/Pics" "$home"); $(cat "$work/stderr")"
xdotool key Print
for _ in $(seq 100); do [ "$(ls "$home/Pics" | wc -l)" -ge 2 ] && break; sleep 0.1; done
shots=$(ls "$home/Pics" | grep -cE '^qrx09-[0-9]{8}-[0-9]{6}(-[0-9]+)?\.png$')
[ "$shots" = 2 ] || fail "two screenshots expected in ~/Pics: $(ls "$home/Pics")"
for shot in "$home/Pics"/*.png; do
    [ "$(identify -format %wx%h "$shot")" = 640x480 ] || fail "$shot is not 640x480"
    differing=$(compare -metric AE "$shot" "$work/menu.png" null: 2>&1)
    [ "$differing" = 0 ] || { keep_work=1; cp "$shot" "$work/"; fail "$shot differs from the headless shot in $differing pixels"; }
done
[ -z "$(ls "$home" | grep '^qrx09-')" ] || fail "a screenshot went to the home folder"

# Full screen at 1920x1080: 2x, 1280x960 at 320,60 between black bars; Alt+F11 fills 4:3.
xdotool key alt+Return
for _ in $(seq 100); do [ "$(size_of "$window")" = 1920x1080 ] && break; sleep 0.1; done
[ "$(size_of "$window")" = 1920x1080 ] || fail "full screen is $(size_of "$window")"
xdotool mousemove 960 540
shows root 1280x960+320+60 "$work/menu2x.rgb" || fail "full screen does not show the menu at 2x"
for bar in 320x1080+0+0 320x1080+1600+0 1280x60+320+0 1280x60+320+1020; do
    [ "$(brightest $bar)" = 0 ] || fail "the bar $bar is not black"
done
xdotool key alt+F11
for _ in $(seq 100); do
    import -window root "$work/grab.png" 2>/dev/null
    [ "$(brightest 240x1080+0+0)" = 0 ] && [ "$(brightest 1x1080+240+0)" != 0 ] && break
    sleep 0.2
done
[ "$(brightest 240x1080+0+0)" = 0 ] && [ "$(brightest 240x1080+1680+0)" = 0 ] &&
    [ "$(brightest 1x1080+240+0)" != 0 ] && [ "$(brightest 1x1080+1679+0)" != 0 ] ||
    fail "Alt+F11 does not fill 1440x1080 at 240,0"
xdotool key alt+F11
shows root 1280x960+320+60 "$work/menu2x.rgb" || fail "Alt+F11 again does not give 2x back"
xdotool key alt+Return
for _ in $(seq 100); do [ "$(size_of "$window")" != 1920x1080 ] && break; sleep 0.1; done

# Resized windows keep whole multiples: 1x in 1000x700, 2x in 1300x1000.
xdotool windowsize --sync "$window" 1000 700
xdotool mousemove --window "$window" 500 350
shows "$window" 640x480+180+110 "$work/menu.rgb" || fail "a 1000x700 window does not show 1x at 180,110"
xdotool windowsize --sync "$window" 1300 1000
xdotool mousemove --window "$window" 650 500
shows "$window" 1280x960+10+20 "$work/menu2x.rgb" || fail "a 1300x1000 window does not show 2x at 10,20"

# Focus going elsewhere and coming back, and the window minimized and restored, end nothing.
xmessage -name other "another window" 2>/dev/null &
pids+=($!)
sleep 1
xdotool windowminimize --sync "$window"
xdotool windowactivate --sync "$window"
sleep 1
kill -0 "$reader_pid" 2>/dev/null || fail "focus changes ended the reader"
grep -q "Good bye!" "$work/stdout" && fail "focus changes brought the farewell"

# A save: its file in the issue's folder, and the title saying so for a few seconds.
xdotool windowactivate --sync "$window" key Down key Return
sleep 1
xdotool key s
title_is '^Valtorin #09 — saved QRX#9_1\.txt in ~/issue$' ||
    fail "the title does not tell the save: $(title)"
[ -f "$home/issue/QRX#9_1.txt" ] || fail "the save is not in the issue's folder"
[ -z "$(ls "$work/elsewhere")" ] || fail "something was saved in the folder the reader started in"
for _ in $(seq 150); do [ "$(title)" = "Valtorin #09" ] && break; sleep 0.1; done
[ "$(title)" = "Valtorin #09" ] || fail "the note stays in the title"

# A failed save: a read-only folder (for root, who may write there anyway, a folder that is gone).
chmod a-w "$home/issue"
if touch "$home/issue/.probe" 2>/dev/null; then
    rm -f "$home/issue/.probe"
    chmod u+w "$home/issue"
    rm -rf "$home/issue"
fi
xdotool key s
title_is '^Valtorin #09 — QRX#9_2\.txt not saved: (Permission denied|No such file or directory)$' ||
    fail "the title does not tell the failed save: $(title)"

# Closing the window by the window manager (Alt+F4): the farewell, status 0.
xdotool windowactivate --sync "$window" key alt+F4
for _ in $(seq 200); do kill -0 "$reader_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$reader_pid" 2>/dev/null && fail "the reader did not end when its window was closed"
wait "$reader_pid"
status=$?
[ $status = 0 ] || fail "closed, the reader ended with $status: $(cat "$work/stderr")"
grep -q "Good bye!" "$work/stdout" || fail "closed, the reader showed no farewell"

# SIGTERM is a request to close, as a session that logs out sends it: the farewell, status 0.
mkdir "$work/signal"
cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/signal/"
start_reader "$work/signal" "$work/signal_stdout" "$work/signal_stderr"
find_window 'Valtorin #09' || fail "no second window: $(cat "$work/signal_stderr")"
kill -TERM "$reader_pid"
wait "$reader_pid"
status=$?
[ $status = 0 ] || fail "after SIGTERM the reader ended with $status"
grep -q "Good bye!" "$work/signal_stdout" || fail "SIGTERM brought no farewell"

# No content file and no terminal: the English lines on stderr, and a message box.
mkdir "$work/empty"
start_reader "$work/empty" "$work/empty_stdout" "$work/empty_stderr"
find_window 'Valtorin #09: no content file' || fail "no message box: $(cat "$work/empty_stderr")"
grep -q "is not in $work/empty" "$work/empty_stderr" || fail "no English line: $(cat "$work/empty_stderr")"
xdotool windowactivate --sync "$window" key Return
for _ in $(seq 100); do kill -0 "$reader_pid" 2>/dev/null || break; sleep 0.1; done
wait "$reader_pid"
status=$?
[ $status = 0 ] || fail "after the message box the reader ended with $status"

echo "desktop_window_test: icon, scaling, screenshots, title notes, focus, signal and message box as they should be"
