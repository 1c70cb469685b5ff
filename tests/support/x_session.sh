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
