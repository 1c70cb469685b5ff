#!/usr/bin/env bash
# The Windows installer and the portable zip under wine: the installer installs silently for
# the user, the installed qrx09-tool.exe plays the words tour on the installed sample as the
# Linux tool does, the registry holds the uninstall entry and the "Read with qrx09" entry on
# folders (and none for .exe files), and the silent uninstaller takes away every file and key it
# wrote. The zip holds the same files, and its tool plays the tour too.
#
#   tests/windows/installer_under_wine.sh LINUX_QRX09_TOOL
#
# The wine prefix is the test's own, made afresh in build/windows and removed at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
linux_tool=$(realpath "${1:?the Linux qrx09-tool}")
top=$here/build/windows
version=$(sed -n 's/^project(qrx09 VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
setup_exe=$top/qrx09-$version-win64-setup.exe
zip_file=$top/qrx09-$version-win64.zip
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
work=$(mktemp -d)
prefix=$(mktemp -d "$top/wine-installer.XXXXXX")
export WINEPREFIX=$prefix WINEARCH=win64
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=846806400
unset DISPLAY WAYLAND_DISPLAY
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work" "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$setup_exe" ] || fail "no installer at $setup_exe (scripts/windows/package.sh makes it)"
[ -f "$zip_file" ] || fail "no zip at $zip_file"
"$wine" wineboot --init >/dev/null 2>&1 </dev/null
"$wineserver" -w

# What a registry key holds, or nothing (and a failing status) when it is not there.
reg_query() { "$wine" reg query "$1" 2>/dev/null </dev/null | tr -d '\r'; }

# The Linux tool's tour on the sample, once, to compare with each Windows one.
mkdir -p "$work/linux"
cp "$top/qrx09/sample-issue/qrx#09.exe" "$work/linux/"
cp "$here/tests/e2e/words_tour.script" "$work/linux/tour.script"
(cd "$work/linux" && "$linux_tool" play tour.script >console.txt)
# plays_tour TOOL.exe SAMPLE_FOLDER NAME: the tour on a copy of that folder's issue, compared.
plays_tour() {
    local dir=$work/$3
    mkdir -p "$dir"
    cp "$2/qrx#09.exe" "$dir/"
    cp "$here/tests/e2e/words_tour.script" "$dir/tour.script"
    (cd "$dir" && "$wine" "$1" play tour.script >console.txt </dev/null) ||
        fail "$3: play ended with $?"
    diff -r "$work/linux" "$dir" >"$work/diff.txt" ||
        fail "$3: the tour differs from Linux: $(head -n 5 "$work/diff.txt")"
}

# What the package holds, by path under its folder.
installed=(LICENSE.txt libzip.dll qrx09-tool.exe qrx09.exe qrx09.ico "sample/qrx#09.exe"
    uninstall.exe)

"$wine" "$setup_exe" /S </dev/null || fail "the installer ended with $?"
"$wineserver" -w
user_dir=$(ls -d "$prefix"/drive_c/users/*/AppData/Local/Programs/qrx09 2>/dev/null | head -n 1)
[ -n "$user_dir" ] || fail "nothing installed in the user's programs folder"
win_dir='C:\users\'$(basename "$(dirname "$(dirname "$(dirname "$(dirname "$user_dir")")")")")'\AppData\Local\Programs\qrx09'
(cd "$user_dir" && find . -type f | sed 's#^\./##' | LC_ALL=C sort) >"$work/files.txt"
printf '%s\n' "${installed[@]}" | LC_ALL=C sort | diff - "$work/files.txt" >"$work/diff.txt" ||
    fail "the installed files are not the package's: $(cat "$work/diff.txt")"
cmp -s "$user_dir/sample/qrx#09.exe" "$top/qrx09/sample-issue/qrx#09.exe" ||
    fail "the installed sample is not the build's"
ls "$prefix"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/qrx09.lnk \
    >/dev/null 2>&1 || fail "no Start-menu entry"
# Nothing for every user.
[ ! -e "$prefix/drive_c/Program Files/qrx09" ] || fail "installed into Program Files"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\qrx09'
folder_key='HKCU\Software\Classes\Directory\shell\qrx09'
entry=$(reg_query "$uninstall_key") || fail "no uninstall entry"
for value in "DisplayName    REG_SZ    qrx09" "DisplayVersion    REG_SZ    $version" \
    "UninstallString    REG_SZ    \"$win_dir\\uninstall.exe\"" \
    "DisplayIcon    REG_SZ    $win_dir\\qrx09.ico" "Publisher    REG_SZ    "; do
    grep -qF "$value" <<<"$entry" || fail "the uninstall entry lacks '$value': $entry"
done
verb=$(reg_query "$folder_key") || fail "no folder entry"
grep -qF "(Default)    REG_SZ    Read with qrx09" <<<"$verb" || fail "the folder entry: $verb"
command=$(reg_query "$folder_key\\command") || fail "no folder command"
grep -qF "(Default)    REG_SZ    \"$win_dir\\qrx09.exe\" \"%1\"" <<<"$command" ||
    fail "the folder command: $command"
! reg_query 'HKCU\Software\Classes\exefile\shell\qrx09' >/dev/null || fail "claims .exe files"
! reg_query 'HKCU\Software\Classes\.exe' >/dev/null || fail "claims .exe files"

plays_tour "$user_dir/qrx09-tool.exe" "$user_dir/sample" installed

# The uninstaller runs in place (_?=) so that wine waits for it; a copy of itself would return
# at once. Run so, it cannot take itself away, and leaves that one file and its folder.
"$wine" "$user_dir/uninstall.exe" /S "_?=$win_dir" </dev/null || fail "the uninstaller ended with $?"
"$wineserver" -w
left=$(cd "$user_dir" && find . -type f ! -name uninstall.exe)
[ -z "$left" ] || fail "the uninstaller left: $left"
! ls "$prefix"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/qrx09.lnk \
    >/dev/null 2>&1 || fail "the Start-menu entry is still there"
! reg_query "$uninstall_key" >/dev/null || fail "the uninstall entry is still there"
! reg_query "$folder_key" >/dev/null || fail "the folder entry is still there"

# The zip: one folder, the same files but the uninstaller, and its tool plays the tour.
mkdir -p "$work/zip"
unzip -q "$zip_file" -d "$work/zip"
portable=$work/zip/qrx09-$version
[ -d "$portable" ] || fail "the zip does not unpack into qrx09-$version"
(cd "$portable" && find . -type f | sed 's#^\./##' | LC_ALL=C sort) >"$work/files.txt"
printf '%s\n' "${installed[@]}" | grep -vx uninstall.exe | LC_ALL=C sort |
    diff - "$work/files.txt" >"$work/diff.txt" || fail "the zip's files: $(cat "$work/diff.txt")"
plays_tour "$portable/qrx09-tool.exe" "$portable/sample" portable
echo "wine: the installer and the zip install, play the tour as Linux does, and uninstall clean"
