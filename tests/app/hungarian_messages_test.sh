#!/usr/bin/env bash
# The window program's own messages in Hungarian under a Hungarian locale (one made here with
# localedef, as a fresh machine has none) and in English otherwise, while the reader's own
# texts stay byte for byte what they were; and the catalogue translates every message the
# sources hand to gettext.
set -uo pipefail
: "${QRX09_BUILD_DIR:?}" "${QRX09_SOURCE_DIR:?}"
reader=$QRX09_BUILD_DIR/qrx09
[ -x "$reader" ] || { echo "no reader at $reader" >&2; exit 1; }
for tool in localedef xgettext msgcmp; do
    command -v "$tool" >/dev/null || { echo "hungarian_messages_test: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mkdir "$work/locales"
localedef -i hu_HU -f UTF-8 "$work/locales/hu_HU.UTF-8" >"$work/localedef.log" 2>&1 ||
    [ -d "$work/locales/hu_HU.UTF-8" ] || { cat "$work/localedef.log" >&2; exit 1; }
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 XDG_CONFIG_HOME=$work/config
in_language() { # LANG command...
    local language=$1
    shift
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LOCPATH="$work/locales" LANG="$language" "$@"
}

in_language hu_HU.UTF-8 "$reader" --help >"$work/help.hu"
in_language C.UTF-8 "$reader" --help >"$work/help.en"
grep -qx 'használat: qrx09 \[--help\] \[--version\] \[--speak\] \[MAPPA | FÁJL\]' "$work/help.hu" ||
    fail "--help is not Hungarian: $(head -n 3 "$work/help.hu")"
grep -q '^  F10 .*az olvasó befejezése$' "$work/help.hu" || fail "the keys in --help are not Hungarian"
grep -qx 'usage: qrx09 \[--help\] \[--version\] \[--speak\] \[DIR | FILE\]' "$work/help.en" ||
    fail "--help is not English outside Hungarian: $(head -n 3 "$work/help.en")"

in_language hu_HU.UTF-8 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR \
    "$reader" >"$work/out" 2>"$work/err" </dev/null
status=$?
[ $status = 1 ] && grep -qx 'qrx09: nincs kijelző: .*az olvasónak grafikus munkamenet kell (X11 vagy Wayland)' "$work/err" ||
    fail "no display: not one Hungarian line and 1 ($status): $(cat "$work/err")"

# A folder without a content file: the lines on stderr in the user's language, the reader's own
# 1996 lines unchanged.
mkdir "$work/empty"
for language in hu_HU.UTF-8 C.UTF-8; do
    (cd "$work" && in_language $language env -u DISPLAY SDL_VIDEODRIVER=dummy \
        "$reader" empty >"$work/out.$language" 2>"$work/err.$language" </dev/null)
done
grep -q "^qrx09: a szám tartalomfájlja, a(z) qrx#09.exe (kis- és nagybetű mindegy), nincs itt: $work/empty$" \
    "$work/err.hu_HU.UTF-8" || fail "the missing file is not said in Hungarian: $(cat "$work/err.hu_HU.UTF-8")"
grep -q "is not in $work/empty$" "$work/err.C.UTF-8" || fail "the missing file is not said in English"
cmp -s "$work/out.hu_HU.UTF-8" "$work/out.C.UTF-8" && grep -q 'Vagy nincs meg a QRX#09.EXE' "$work/out.C.UTF-8" ||
    fail "the reader's own lines differ by language: $(cat "$work/out.hu_HU.UTF-8")"

# Every message given to gettext has its Hungarian form, the window keys' words among them.
# The forms of the notes made below the window program are marked with gettext_noop.
(cd "$QRX09_SOURCE_DIR" && xgettext --from-code=UTF-8 -o "$work/qrx09.pot" apps/qrx09/*.cpp src/platform/sdl/*.cpp \
    $(grep -rl --include='*.cpp' 'gettext_noop("' src))
grep -q '^msgid "saved %s in %s"$' "$work/qrx09.pot" && grep -q '^msgid "screenshot %s in %s"$' "$work/qrx09.pot" ||
    fail "the notes' forms are not found for the catalogue"
msgcmp "$QRX09_SOURCE_DIR/po/hu.po" "$work/qrx09.pot" >"$work/msgcmp.txt" 2>&1 ||
    fail "po/hu.po lacks translations: $(cat "$work/msgcmp.txt")"
mapfile -t window_keys < <(sed -n '/window_keys_help\[\] = {/,/^};/p' "$QRX09_SOURCE_DIR/src/platform/window_keys.h" |
    sed -n 's/^ *{"[^"]*", "\([^"]*\)"},$/\1/p')
[ ${#window_keys[@]} -gt 0 ] || fail "no window keys found in window_keys.h"
for does in "${window_keys[@]}"; do
    grep -qxF "msgid \"$does\"" "$QRX09_SOURCE_DIR/po/hu.po" || fail "po/hu.po lacks the window key's \"$does\""
done
grep -q '^  Alt+F11  *éles, egész szeres nagyítás' "$work/help.hu" || fail "the window keys in --help are not Hungarian"

# In a window under Xvfb (a window manager gives the focus): the title's notes and the start's
# choice in Hungarian. Each note's English form is the desktop window test's.
# shellcheck source=/dev/null
source "$QRX09_SOURCE_DIR/tests/support/x_session.sh"
for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "hungarian_messages_test: $tool is missing" >&2; exit 1; }
done
pids=()
trap 'for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop "${pids[$i]}"; done; rm -rf "$work"' EXIT
home=$work/home
mkdir -p "$home/Pics" "$home/.config" "$home/issue" "$work/bin"
echo 'XDG_PICTURES_DIR="$HOME/Pics"' >"$home/.config/user-dirs.dirs"
cp "$QRX09_SAMPLE_DIR/qrx#09.exe" "$home/issue/"
# No pictures folder is named (screenshots go into the home folder), and no file chooser is on
# the path (the choice's first button then says so in a box of its own).
printf '#!/bin/sh\nexit 1\n' >"$work/bin/xdg-user-dir"
chmod +x "$work/bin/xdg-user-dir"
started=0
start_xvfb "$work" 1280x1024x24 && started=1
pids+=("$xvfb_pid")
[ $started = 1 ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -c 'window id' >/dev/null && break
    sleep 0.1
done
window_named() { # title-prefix: sets window to the first viewable window whose title starts so
    window=""
    for _ in $(seq 200); do
        window=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1" | awk '{print $1}' | head -n1)
        [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -c IsViewable >/dev/null && return 0
        sleep 0.1
    done
    return 1
}
in_window() { # folder language args...: the reader started as the desktop starts it
    local folder=$1 language=$2
    shift 2
    (cd "$folder" && exec env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u DBUS_SESSION_BUS_ADDRESS \
        -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        PATH="$work/bin:/usr/bin:/bin" SDL_VIDEODRIVER=x11 LOCPATH="$work/locales" LANG="$language" \
        "$reader" "$@" >"$work/window.out" 2>"$work/window.err" </dev/null) &
    pids+=($!)
}

in_window "$home/issue" hu_HU.UTF-8
window_named 'Valtorin #09' || fail "no window: $(cat "$work/window.err")"
if [ -n "$window" ]; then
    xdotool windowactivate --sync "$window" >/dev/null 2>&1
    sleep 1
    xdotool key alt+F11
    title_is '^Valtorin #09 — nagyítás a 4:3 kitöltésével$' || fail "Alt+F11 is not said in Hungarian: $(title)"
    xdotool key ctrl+F5
    title_is '^Valtorin #09 — képernyőkép: qrx09-[0-9]{8}-[0-9]{6}\.png, itt: ~$' ||
        fail "the screenshot is not said in Hungarian: $(title)"
    xdotool key Down key Return
    sleep 1
    xdotool key s
    title_is '^Valtorin #09 — QRX#9_1\.txt elmentve ide: ~/issue$' || fail "the save is not said in Hungarian: $(title)"
    xdotool key F10
fi
sleep 1
stop "${pids[-1]}"

# From the desktop in the home folder, nothing remembered: the choice in Hungarian, then the box
# that says no file chooser is there.
rm -rf "$home/.config/qrx09"
in_window "$home" hu_HU.UTF-8
window_named 'Valtorin #09: melyik' || fail "the start's choice is not Hungarian: $(cat "$work/window.err")"
if [ -n "$window" ]; then
    xdotool windowactivate --sync "$window" key Return
    window_named 'Valtorin #09: nincs f' || fail "the missing file chooser is not said in Hungarian"
fi
stop "${pids[-1]}"

[ $failures -eq 0 ] || exit 1
echo "hungarian_messages_test: --help, stderr, the window's notes and the start's choice in Hungarian and English"
