#!/usr/bin/env bash
# Cross-builds a small console program on the static libraries of build/windows/prefix and
# runs it under wine, headless, in a wine prefix of the build tree's own (build/windows/wine;
# the user's ~/.wine is never made or read). The program starts SDL's offscreen video driver
# and hashes a known text with nettle.
#
#   scripts/windows/wine_check.sh
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
top=$here/build/windows
hello=$top/sdl_hello
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

export WINEPREFIX=$top/wine WINEARCH=win64
# Wine's own messages off; no offer to install Mono or Gecko (a dialog that waits forever).
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Nothing of the caller's display: the program draws offscreen.
unset DISPLAY WAYLAND_DISPLAY

cmake -S "$here/scripts/windows/sdl_hello" -B "$hello" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$hello" >/dev/null

seconds() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }'; }

# The first start makes the prefix (some seconds and some 700 MB); later ones find it.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    start=$(date +%s.%N)
    "$wine" wineboot --init </dev/null >/dev/null 2>&1
    "$wineserver" -w
    echo "windows: made the wine prefix $WINEPREFIX in $(seconds "$start") s"
fi

start=$(date +%s.%N)
# A console program's lines end in CR LF under wine, as on Windows.
out=$("$wine" "$hello/sdl_hello.exe" </dev/null | tr -d '\r') || true
took=$(seconds "$start")
# wineserver stays a few seconds for the next program; end it now.
"$wineserver" -k 2>/dev/null || true
abc=ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad
case "$out" in
*" on offscreen, Windows"*"sha256(abc) $abc") echo "windows: ${out//$'\n'/; } ($took s under wine)" ;;
*)
    echo "windows: sdl_hello.exe did not start SDL under wine: $out" >&2
    exit 1
    ;;
esac
