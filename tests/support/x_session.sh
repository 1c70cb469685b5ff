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
