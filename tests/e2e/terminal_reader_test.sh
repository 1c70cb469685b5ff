#!/usr/bin/env bash
# `qrx09-tool read`: from a pipe, one key name a line, it prints exactly the utterances that
# `qrx09-tool play --speech` writes for the same keys, each followed by a blank line; in a real
# terminal (tmux) it takes the keys as the terminal sends them, pages a text, and leaves the
# terminal's settings as they were however it ends (its keys, Ctrl+C, a SIGTERM, its output's
# pipe gone).
set -euo pipefail
: "${QRX09_TOOL:?}" "${QRX09_SAMPLE_DIR:?}"
work=$(mktemp -d)
export TMUX_TMPDIR=$work LC_ALL=C.UTF-8
tmux_() { tmux -u -L reader "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$work/"
mkdir "$work/empty"
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The utterances of a play run of the given keys, as read prints them.
played() {
    local dir=$1
    shift
    printf 'key %s\n' "$@" >"$work/keys.script"
    (cd "$dir" && "$QRX09_TOOL" play "$work/keys.script" --speech "$work/said.jsonl" >/dev/null)
    /usr/bin/python3 -c 'import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    sys.stdout.write(json.loads(line)["text"] + "\n\n")' "$work/said.jsonl"
}

# A walk through a menu, a text, the help page and back, to the farewell.
keys=(Down Enter Right F1 Esc Esc F10)
printf '%s\n' "${keys[@]}" | "$QRX09_TOOL" read "$work" >read.out 2>read.err ||
    fail "read ended with $?"
played "$work" "${keys[@]}" >play.out
cmp -s play.out read.out || { diff play.out read.out | head >&2; fail "read and play differ"; }
[[ ! -s read.err ]] || fail "a good session said on stderr: $(cat read.err)"
grep -q '^Bevezetés. 2. oldal, összesen 13.$' read.out || fail "no page 2 in: $(head read.out)"

# The word key is allowed, blank and # lines are skipped; a line of no key is said and skipped.
printf 'key Down\nbogus\n\n# a remark\nDown Up\nkey  s\nkey Enter\n' |
    "$QRX09_TOOL" read "$work" >read.out 2>read.err || fail "read with bad lines ended with $?"
played "$work" Down s Enter >play.out
cmp -s play.out read.out || { diff play.out read.out | head >&2; fail "bad lines changed the run"; }
[[ "$(cat read.err)" == "qrx09-tool read: line 2: no key named 'bogus', skipped
qrx09-tool read: line 5: no key named 'Down Up', skipped" ]] || fail "stderr said: $(cat read.err)"

# A missing content file: the report and the two missing-file lines, and the reader's status.
status=0
printf 'Enter\n' | "$QRX09_TOOL" read empty >read.out || status=$?
played empty Enter >play.out
cmp -s play.out read.out && grep -q '^Vagy nincs meg a QRX#09.EXE' read.out ||
    fail "a missing content file printed: $(cat read.out)"
[[ $status == 0 ]] || fail "a missing content file ended with $status"
status=0
"$QRX09_TOOL" read nowhere </dev/null >/dev/null 2>&1 || status=$?
[[ $status == 2 ]] || fail "a folder that is not there gave $status"

# In a terminal. Each session notes the terminal's settings before and after the reader, and its
# status; `shown` waits for a text to show in the pane (the reader answers in a moment; the limit
# is only there so that a broken run fails instead of hanging).
shown() {
    for _ in $(seq 600); do
        tmux_ capture-pane -p -J -S - -t "$1" | grep -qF -- "$2" && return 0
        sleep 0.1
    done
    tmux_ capture-pane -p -J -S - -t "$1" | tail -20 >&2
    fail "$1 never showed '$2'"
}
session() {
    local name=$1
    tmux_ new-session -d -s "$name" -x 120 -y 40 \
        "stty -g >$name.before; sh -c 'echo \$\$ >$name.pid; exec \"\$0\" read .' '$QRX09_TOOL' 2>$name.err;
         echo status=\$? >$name.status; stty -g >$name.after; sleep 600"
    shown "$name" "Főmenü. TAVERO INFORMÁCIÓK, 1/11"
}
ended_well() {
    local name=$1
    shown "$name" "Viszontlátásra!"
    for _ in $(seq 600); do [[ -s $name.after ]] && break; sleep 0.1; done
    [[ "$(cat "$name.status")" == status=0 ]] || fail "$name: $(cat "$name.status")"
    cmp -s "$name.before" "$name.after" || fail "$name left the terminal changed"
    [[ ! -s $name.err ]] || fail "$name said on stderr: $(cat "$name.err")"
}

session keys
tmux_ send-keys -t keys Down
shown keys "Bevezetés, 2/11"
tmux_ send-keys -t keys Enter
shown keys "Bevezetés. 1. oldal, összesen 13."
tmux_ send-keys -t keys Right
shown keys "Bevezetés. 2. oldal, összesen 13."
tmux_ send-keys -t keys End
shown keys "Bevezetés. 13. oldal, összesen 13."
tmux_ send-keys -t keys F1
shown keys "Súgó."
tmux_ send-keys -t keys Escape
tmux_ send-keys -t keys Left
shown keys "Bevezetés. 12. oldal, összesen 13."
tmux_ send-keys -t keys Escape
shown keys "Főmenü. Bevezetés, 2/11"
tmux_ send-keys -t keys F10
ended_well keys

# Ctrl+C ends it as a close does: the farewell, status 0, the terminal as it was.
session ctrl-c
tmux_ send-keys -t ctrl-c Down Enter
shown ctrl-c "Bevezetés. 1. oldal, összesen 13."
tmux_ send-keys -t ctrl-c C-c
ended_well ctrl-c

# So does a request to end from outside.
session term
tmux_ send-keys -t term Enter
shown term "Információk. Beköszöntő, 1/7"
kill -TERM "$(cat term.pid)"
ended_well term
# Output that can no longer be written (the pipe's reader is gone) ends it in order too.
tmux_ new-session -d -s pipe -x 120 -y 40 \
    "stty -g >pipe.before; '$QRX09_TOOL' read . | head -n 1; stty -g >pipe.after; sleep 600"
for _ in $(seq 600); do [[ -s pipe.after ]] && break; sleep 0.1; done
cmp -s pipe.before pipe.after || fail "a broken pipe left the terminal changed"
echo ok
