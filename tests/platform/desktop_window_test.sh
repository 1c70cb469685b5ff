#!/usr/bin/env bash
# The reader as a desktop program, in a real window under Xvfb at 1920x1080 with a window
# manager (openbox): the icon, whole-multiple scaling in the window, full screen and after
# resizes, Alt+F11's 4:3 fill, screenshots into the pictures folder against the headless shot,
# the title after a save and a failed save and after Alt+F11, focus changes that must not end the
# reader, a signal that ends it as a signal (no farewell), and the message box for a missing
# content file when standard error is no terminal. Then the start from the desktop (no terminal,
# no DIR, the home folder holding no content file): the choice of an issue, a content file
# chosen in a stand-in file chooser (zenity, and the desktop portal), files dropped onto the
# window, the folder read last read at once on the next start, the installed sample, and close
# requests while the choice or the chooser is shown.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/../support/x_session.sh"

fail() {
    echo "desktop_window_test: $*" >&2
    exit 1
}
for tool in Xvfb openbox xdotool xprop xwininfo xmessage xdg-user-dir import convert compare timeout dbus-daemon; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
: "${QRX09_BUILD_DIR:?}" "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}"
/usr/bin/python3 -c 'import dbus, gi, Xlib' 2>/dev/null || fail "python3-dbus, python3-gi or python3-xlib is missing"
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
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
# Files are written with the mode a user normally has.
umask 022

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
    [ "$(stat -c %a "$shot")" = 644 ] || fail "$shot has the mode $(stat -c %a "$shot"), not 644"
    differing=$(compare -metric AE "$shot" "$work/menu.png" null: 2>&1)
    [ "$differing" = 0 ] || { keep_work=1; cp "$shot" "$work/"; fail "$shot differs from the headless shot in $differing pixels"; }
done
[ -z "$(ls "$home" | grep '^qrx09-')" ] || fail "a screenshot went to the home folder"

# Full screen at 1920x1080: 2x, 1280x960 at 320,60 between black bars; Alt+F11 fills 4:3.
# On a busy machine the key can reach the window before it has the focus again: the key is sent
# anew (to the focused window) while the window is still at its own size.
for _ in 1 2 3; do
    xdotool windowactivate --sync "$window" key alt+Return
    for _ in $(seq 100); do [ "$(size_of "$window")" = 1920x1080 ] && break; sleep 0.1; done
    [ "$(size_of "$window")" = 1280x960 ] || break
done
[ "$(size_of "$window")" = 1920x1080 ] || fail "full screen is $(size_of "$window")"
xdotool mousemove 960 540
shows root 1280x960+320+60 "$work/menu2x.rgb" || fail "full screen does not show the menu at 2x"
for bar in 320x1080+0+0 320x1080+1600+0 1280x60+320+0 1280x60+320+1020; do
    [ "$(brightest $bar)" = 0 ] || fail "the bar $bar is not black"
done
xdotool key alt+F11
title_is '^Valtorin #09 — scaling that fills 4:3$' || fail "Alt+F11 does not say the fill: $(title)"
for _ in $(seq 100); do
    import -window root "$work/grab.png" 2>/dev/null
    [ "$(brightest 240x1080+0+0)" = 0 ] && [ "$(brightest 1x1080+240+0)" != 0 ] && break
    sleep 0.2
done
[ "$(brightest 240x1080+0+0)" = 0 ] && [ "$(brightest 240x1080+1680+0)" = 0 ] &&
    [ "$(brightest 1x1080+240+0)" != 0 ] && [ "$(brightest 1x1080+1679+0)" != 0 ] ||
    fail "Alt+F11 does not fill 1440x1080 at 240,0"
xdotool key alt+F11
title_is '^Valtorin #09 — sharp scaling by whole multiples$' ||
    fail "Alt+F11 again does not say the sharp scaling: $(title)"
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

# A folder given without a content file, and no terminal: the English lines on stderr, and a
# message box.
mkdir "$work/empty"
start_reader "$work/empty" "$work/empty_stdout" "$work/empty_stderr" "$work/empty"
find_window 'Valtorin #09: no content file' || fail "no message box: $(cat "$work/empty_stderr")"
grep -q "is not in $work/empty" "$work/empty_stderr" || fail "no English line: $(cat "$work/empty_stderr")"
xdotool windowactivate --sync "$window" key Return
for _ in $(seq 100); do kill -0 "$reader_pid" 2>/dev/null || break; sleep 0.1; done
wait "$reader_pid"
status=$?
[ $status = 0 ] || fail "after the message box the reader ended with $status"

# Started as the desktop starts it: in the home folder, which holds no content file, with no
# terminal and nothing remembered. The first button of the choice opens the file chooser: a
# stand-in zenity of this test's own answers with a content file elsewhere.
mkdir -p "$work/bin" "$work/chosen" "$work/desktop-config"
cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/chosen/QRX#09.EXE"
cat >"$work/bin/zenity" <<ZENITY
#!/bin/sh
printf '%s\n' "\$*" >>"$work/zenity.log"
echo "$work/chosen/QRX#09.EXE"
ZENITY
chmod +x "$work/bin/zenity"
export PATH=$work/bin:$PATH XDG_CONFIG_HOME=$work/desktop-config
start_reader "$home" "$work/desktop_stdout" "$work/desktop_stderr"
find_window 'Valtorin #09: which issue?' || fail "no choice from the desktop: $(cat "$work/desktop_stderr")"
xdotool windowactivate --sync "$window" key Return
find_window 'Valtorin #09' || fail "the chosen issue is not read: $(cat "$work/desktop_stderr")"
grep -q -- "--file-selection" "$work/zenity.log" || fail "the chooser was not asked: $(cat "$work/zenity.log")"
[ "$(cat "$work/desktop-config/qrx09/last-folder")" = "$work/chosen" ] ||
    fail "the folder read is not remembered: $(cat "$work/desktop-config/qrx09/last-folder")"

# Files dropped onto the window (by the XDND protocol, as a file manager drops them): one that is
# no content file gets a note in the title; a content file is read at once, in a new run.
cat >"$work/xdnd_drop.py" <<'XDND'
import sys, time
from Xlib import X, display, protocol

target_id, uri = int(sys.argv[1], 0), sys.argv[2]
d = display.Display()
atom = lambda name: d.intern_atom(name)
target = d.create_resource_object("window", target_id)
source = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
uri_list = atom("text/uri-list")

def send(kind, data):
    event = protocol.event.ClientMessage(window=target, client_type=atom(kind),
                                         data=(32, data + [0] * (5 - len(data))))
    target.send_event(event)
    d.flush()

source.set_selection_owner(atom("XdndSelection"), X.CurrentTime)
send("XdndEnter", [source.id, 5 << 24, uri_list, 0, 0])
send("XdndPosition", [source.id, 0, (10 << 16) | 10, X.CurrentTime, atom("XdndActionCopy")])
deadline = time.time() + 20
dropped = False
while time.time() < deadline:
    if not d.pending_events():
        time.sleep(0.02)
        continue
    e = d.next_event()
    if e.type == X.ClientMessage and e.client_type == atom("XdndStatus") and not dropped:
        send("XdndDrop", [source.id, 0, X.CurrentTime])
        dropped = True
    elif e.type == X.SelectionRequest:
        e.requestor.change_property(e.property, e.target, 8, (uri + "\r\n").encode())
        notify = protocol.event.SelectionNotify(time=e.time, requestor=e.requestor,
                                                selection=e.selection, target=e.target,
                                                property=e.property)
        e.requestor.send_event(notify)
        d.flush()
    elif e.type == X.ClientMessage and e.client_type == atom("XdndFinished"):
        sys.exit(0)
sys.exit(1)
XDND
mkdir "$work/dropped"
cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/dropped/"
touch "$work/dropped/notes.txt"
timeout 60 /usr/bin/python3 "$work/xdnd_drop.py" "$window" "file://$work/dropped/notes.txt" ||
    fail "the window took no drop"
title_is '^Valtorin #09 — notes\.txt is no content file of the issue$' ||
    fail "a dropped file that is no content file is not noted: $(title)"
first_window=$window
timeout 60 /usr/bin/python3 "$work/xdnd_drop.py" "$window" "file://$work/dropped/qrx%2309.exe" ||
    fail "the window took no second drop"
for _ in $(seq 100); do
    [ "$(cat "$work/desktop-config/qrx09/last-folder")" = "$work/dropped" ] && break
    sleep 0.1
done
[ "$(cat "$work/desktop-config/qrx09/last-folder")" = "$work/dropped" ] ||
    fail "the dropped issue is not read: $(cat "$work/desktop_stderr")"
find_window 'Valtorin #09' && [ "$window" != "$first_window" ] ||
    fail "no new window for the dropped issue"
kill -0 "$reader_pid" 2>/dev/null || fail "the reader ended after a drop"
kill -TERM "$reader_pid"
wait "$reader_pid"
status=$?
[ $status = 0 ] || fail "the chosen issue's reader ended with $status"

# The next start from the desktop reads the folder read last, asking nothing.
rm -f "$work/zenity.log"
start_reader "$home" "$work/desktop_stdout" "$work/desktop_stderr"
find_window 'Valtorin #09' || fail "the remembered folder is not read: $(cat "$work/desktop_stderr")"
[ ! -e "$work/zenity.log" ] || fail "the chooser was asked again"
stop "$reader_pid"

# With a session bus whose desktop portal answers (a stand-in of this test's own), the portal's
# file chooser is asked, not zenity.
mkdir "$work/portal-chosen"
cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/portal-chosen/"
cat >"$work/portal.py" <<'PORTAL'
import sys
import dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib

answer, log, ready = sys.argv[1:4]
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()

class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, code, results):
        pass

class Portal(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.FileChooser", in_signature="ssa{sv}",
                         out_signature="o", sender_keyword="sender")
    def OpenFile(self, parent, title, options, sender):
        path = "/org/freedesktop/portal/desktop/request/%s/%s" % (
            sender[1:].replace(".", "_"), options["handle_token"])
        request = Request(bus, path)
        with open(log, "a") as f:
            f.write("%s|%s\n" % (title, ",".join(str(name) for name, _ in options["filters"])))
        def respond():
            request.Response(dbus.UInt32(0), {"uris": dbus.Array([answer], signature="s")})
            return False
        GLib.timeout_add(200, respond)
        return dbus.ObjectPath(path)

Portal(bus, "/org/freedesktop/portal/desktop")
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
open(ready, "w").close()
GLib.MainLoop().run()
PORTAL
dbus-daemon --session --nofork --address="unix:path=$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$work/bus" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
/usr/bin/python3 "$work/portal.py" "file://$work/portal-chosen/qrx%2309.exe" "$work/portal.log" "$work/portal.ready" \
    >"$work/portal.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "$work/portal.ready" ] && break; sleep 0.1; done
[ -e "$work/portal.ready" ] || fail "the stand-in portal did not start: $(cat "$work/portal.out")"
rm -rf "$work/desktop-config" "$work/zenity.log"
start_reader "$home" "$work/desktop_stdout" "$work/desktop_stderr"
find_window 'Valtorin #09: which issue?' || fail "no choice with a portal: $(cat "$work/desktop_stderr")"
xdotool windowactivate --sync "$window" key Return
find_window 'Valtorin #09' || fail "the portal's file is not read: $(cat "$work/desktop_stderr") $(cat "$work/portal.out")"
[ "$(cat "$work/portal.log")" = "Valtorin #09: the issue's content file|qrx#09.exe,*" ] ||
    fail "the portal was not asked as it should be: $(cat "$work/portal.log")"
[ ! -e "$work/zenity.log" ] || fail "zenity was asked though the portal answers"
[ "$(cat "$work/desktop-config/qrx09/last-folder")" = "$work/portal-chosen" ] ||
    fail "the portal's folder is not remembered"
stop "$reader_pid"
unset DBUS_SESSION_BUS_ADDRESS

# Installed (the reader in bin/, the sample in share/qrx09/sample/), the choice offers the
# sample: its middle button (Open, Sample, Quit, of equal widths) copies it to the user's data
# folder and reads it there.
mkdir -p "$work/usr/bin" "$work/usr/share/qrx09/sample" "$work/desktop-data"
cp "$reader" "$work/usr/bin/qrx09"
cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/usr/share/qrx09/sample/"
rm -rf "$work/desktop-config"
built_reader=$reader
reader=$work/usr/bin/qrx09
export XDG_DATA_HOME=$work/desktop-data
start_reader "$home" "$work/desktop_stdout" "$work/desktop_stderr"
find_window 'Valtorin #09: which issue?' || fail "no choice when installed: $(cat "$work/desktop_stderr")"
read -r box_w box_h < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
xdotool mousemove --window "$window" $((box_w / 2)) $((box_h - 40)) click 1
find_window 'Valtorin #09' || fail "the sample is not read: $(cat "$work/desktop_stderr")"
cmp -s "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/desktop-data/qrx09/sample/qrx#09.exe" ||
    fail "the sample is not copied to the user's data folder: $(ls -R "$work/desktop-data")"
[ "$(cat "$work/desktop-config/qrx09/last-folder")" = "$work/desktop-data/qrx09/sample" ] ||
    fail "the sample's folder is not remembered"
stop "$reader_pid"
reader=$built_reader

# A close request while the choice is shown (a box without a timeout) ends the program: the time
# from the signal to the end is measured, not judged.
rm -rf "$work/desktop-config"
start_reader "$home" "$work/desktop_stdout" "$work/desktop_stderr"
find_window 'Valtorin #09: which issue?' || fail "no choice the second time: $(cat "$work/desktop_stderr")"
# Sends SIGTERM to the reader and says how long it took to end; it must end with status 0.
close_and_time() { # what-is-shown
    local sent ended status
    sent=$(date +%s%N)
    kill -TERM "$reader_pid"
    wait "$reader_pid"
    status=$?
    ended=$(date +%s%N)
    [ $status = 0 ] || fail "a close request during $1 ended the reader with $status"
    echo "desktop_window_test: SIGTERM during $1 ended the reader after $(((ended - sent) / 1000000)) ms"
}
sleep 0.5
close_and_time "a message box"

# And while the file chooser is up: the program ends, and takes the chooser with it.
cat >"$work/bin/zenity" <<ZENITY
#!/bin/sh
echo \$\$ >"$work/chooser.pid"
exec sleep 600
ZENITY
rm -rf "$work/desktop-config"
start_reader "$home" "$work/desktop_stdout" "$work/desktop_stderr"
find_window 'Valtorin #09: which issue?' || fail "no choice the third time: $(cat "$work/desktop_stderr")"
xdotool windowactivate --sync "$window" key Return
for _ in $(seq 100); do [ -s "$work/chooser.pid" ] && break; sleep 0.1; done
chooser=$(cat "$work/chooser.pid")
close_and_time "the file chooser"
for _ in $(seq 50); do kill -0 "$chooser" 2>/dev/null || break; sleep 0.1; done
kill -0 "$chooser" 2>/dev/null && { kill "$chooser"; fail "the file chooser outlived the program"; }

echo "desktop_window_test: icon, scaling, screenshots, title notes, focus, signal, message boxes and the start from the desktop as they should be"
