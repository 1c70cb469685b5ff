# Shared by the tests and benchmarks that run the reader in a real window under Xvfb; sourced.

# stop PID: ends a process, politely first, by force after five seconds.
stop() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null || true
}

# start_xvfb FOLDER WxHxD: an X server of its own, on the first free display. Sets xvfb_pid
# and DISPLAY; fails (its log in FOLDER/xvfb.log) when it does not come up.
start_xvfb() {
    exec 5>"$1/display"
    Xvfb -displayfd 5 -screen 0 "$2" -nolisten tcp >"$1/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 5>&-
    for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
    [ -s "$1/display" ] || return 1
    export DISPLAY=:$(head -n1 "$1/display")
}

# reader_window PID: prints the reader's window id (decimal) once it is viewable; fails when PID
# ends first or no window comes within 20 seconds. The title may carry a note after its name.
reader_window() {
    local id
    for _ in $(seq 200); do
        # By xwininfo: in a UTF-8 locale the title is stored as UTF-8, which xdotool cannot match.
        id=$(xwininfo -root -tree 2>/dev/null | grep -F '"Valtorin #09' | awk '{print $1}' | head -n1)
        if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep IsViewable >/dev/null; then
            echo $((id))
            return 0
        fi
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# title: the title of the window $window as the window manager shows it (UTF-8); title_is
# REGEX: waits up to ten seconds for a title that matches.
title() { LC_ALL=C.UTF-8 xprop -id "$window" -notype _NET_WM_NAME 2>/dev/null | sed 's/^_NET_WM_NAME = "//; s/"$//'; }
title_is() { # regex
    for _ in $(seq 100); do
        title | grep -cE "$1" >/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# ask_to_close WINDOW: asks the window (its id, decimal or 0x...) to close as a window manager
# does, with WM_DELETE_WINDOW.
ask_to_close() {
    /usr/bin/python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.c_void_p]
x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

display = x.XOpenDisplay(None)
if not display:
    sys.exit(1)
window = int(sys.argv[1], 0)  # decimal or 0x...
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
EOF
}
