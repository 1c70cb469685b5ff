#!/usr/bin/env bash
# qrx09-tool.exe under wine against the Linux qrx09-tool: the sample it writes, the raw dumps,
# console and saved text of the words tour, and the export's files (its manifest's checksums
# among them) are the same bytes, also in a folder named outside the ANSI code page; a second
# export into a folder that one holds is refused as busy.
#
#   tests/windows/tool_under_wine.sh LINUX_QRX09_TOOL WINDOWS_BUILD_DIR
#
# The wine prefix is the build tree's own (build/windows/wine); ~/.wine is never touched.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
linux_tool=$(realpath "${1:?the Linux qrx09-tool}")
win_tool=$(realpath "${2:?the Windows build folder}")/qrx09-tool.exe
wine=/usr/lib/wine/wine64
export WINEPREFIX=${QRX09_WINEPREFIX:-$here/build/windows/wine} WINEARCH=win64
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Arguments reach the Windows program as UTF-16 from the locale's UTF-8.
export LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=846806400
unset DISPLAY WAYLAND_DISPLAY
# Both tools put the same search box into the exported site: the web build's (./setup test makes
# it first). Without one, each says where it looked, in its own system's words.
search=${QRX09_SEARCH_SCRIPT:-$here/build/web/site/qrx09-search.js}
if [ -f "$search" ]; then
    export QRX09_SEARCH_SCRIPT=$search
else
    unset QRX09_SEARCH_SCRIPT
    search=
fi
work=$(mktemp -d)
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
win() { "$wine" "$win_tool" "$@" </dev/null; }
[ -f "$WINEPREFIX/system.reg" ] || { "$wine" wineboot --init >/dev/null 2>&1 </dev/null; /usr/lib/wine/wineserver -w; }

for folder in plain "Régi újságok ősi"; do
    lin=$work/linux/$folder w=$work/windows/$folder
    mkdir -p "$lin" "$w"
    "$linux_tool" sample "$lin" >/dev/null
    win sample "$w" >/dev/null || fail "sample in '$folder' ended with $?"
    cmp -s "$lin/qrx#09.exe" "$w/qrx#09.exe" || fail "the samples differ in '$folder'"
    cp "$here/tests/e2e/words_tour.script" "$lin/tour.script"
    cp "$here/tests/e2e/words_tour.script" "$w/tour.script"
    # The e-book keeps each picture file's mode, which on Linux the umask makes; Windows has
    # none, as with umask 000.
    (cd "$lin" && umask 000 && "$linux_tool" play tour.script >console.txt &&
        "$linux_tool" export out >/dev/null)
    (cd "$w" && win play tour.script >console.txt) || fail "play in '$folder' ended with $?"
    (cd "$w" && win export out >/dev/null) || fail "export in '$folder' ended with $?"
    # Every dump, the console's bytes (line feeds, no CR added), the saved text, every exported
    # file and the manifest with its checksums.
    if [ -z "$search" ]; then
        for side in "$lin" "$w"; do
            grep -v '"the site has no search: ' "$side/out/manifest.json" >"$work/manifest.json"
            mv "$work/manifest.json" "$side/out/manifest.json"
        done
    fi
    diff -r "$lin" "$w" >"$work/diff.txt" || fail "'$folder' differs: $(head -n 5 "$work/diff.txt")"
    [ -s "$w/out/manifest.json" ] || fail "no manifest in '$folder'"
done
echo "wine: the tour and the export agree with Linux byte for byte"
