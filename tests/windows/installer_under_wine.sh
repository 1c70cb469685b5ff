#!/usr/bin/env bash
# The Windows installer and the portable zip under wine: the installer installs silently for
# the user, the installed qrx09-tool.exe plays the words tour on the installed sample as the
# Linux tool does, the registry holds the uninstall entry and the "Read with qrx09" entry on
# folders (and none for .exe files), and the silent uninstaller takes away every file and key it
# wrote; the same for every user with /AllUsers. The zip holds the same files, and its tool plays the tour too.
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

# installs_and_uninstalls ROOT DIR WIN_DIR START_MENU [INSTALLER_OPTION]: the installer run
# silently puts the package's files into DIR (WIN_DIR as Windows names it), its shortcut into
# the START_MENU folder and its entries under ROOT (HKCU or HKLM); the installed tool plays the
# tour; the uninstaller takes all of it away again.
installs_and_uninstalls() {
    local root=$1 dir=$2 win_dir=$3 start_menu=$4
    shift 4
    "$wine" "$setup_exe" /S "$@" </dev/null || fail "$root: the installer ended with $?"
    "$wineserver" -w
    [ -d "$dir" ] || fail "$root: nothing installed in $dir"
    (cd "$dir" && find . -type f | sed 's#^\./##' | LC_ALL=C sort) >"$work/files.txt"
    printf '%s\n' "${installed[@]}" | LC_ALL=C sort | diff - "$work/files.txt" >"$work/diff.txt" ||
        fail "$root: the installed files are not the package's: $(cat "$work/diff.txt")"
    cmp -s "$dir/sample/qrx#09.exe" "$top/qrx09/sample-issue/qrx#09.exe" ||
        fail "$root: the installed sample is not the build's"
    [ -f "$start_menu/qrx09.lnk" ] || fail "$root: no Start-menu entry"

    local uninstall_key=$root'\Software\Microsoft\Windows\CurrentVersion\Uninstall\qrx09'
    local folder_key=$root'\Software\Classes\Directory\shell\qrx09'
    local entry verb command value
    entry=$(reg_query "$uninstall_key") || fail "$root: no uninstall entry"
    for value in "DisplayName    REG_SZ    qrx09" "DisplayVersion    REG_SZ    $version" \
        "UninstallString    REG_SZ    \"$win_dir\\uninstall.exe\"" \
        "DisplayIcon    REG_SZ    $win_dir\\qrx09.ico" "Publisher    REG_SZ    "; do
        grep -qF "$value" <<<"$entry" || fail "$root: the uninstall entry lacks '$value': $entry"
    done
    verb=$(reg_query "$folder_key") || fail "$root: no folder entry"
    grep -qF "(Default)    REG_SZ    Read with qrx09" <<<"$verb" || fail "$root: folder entry: $verb"
    command=$(reg_query "$folder_key\\command") || fail "$root: no folder command"
    grep -qF "(Default)    REG_SZ    \"$win_dir\\qrx09.exe\" \"%1\"" <<<"$command" ||
        fail "$root: the folder command: $command"
    ! reg_query "$root"'\Software\Classes\exefile\shell\qrx09' >/dev/null || fail "claims .exe files"
    ! reg_query "$root"'\Software\Classes\.exe' >/dev/null || fail "claims .exe files"

    plays_tour "$dir/qrx09-tool.exe" "$dir/sample" "installed-$root"

    # The uninstaller runs in place (_?=) so that wine waits for it; a copy of itself would
    # return at once. Run so, it may not take itself away.
    "$wine" "$dir/uninstall.exe" /S "_?=$win_dir" </dev/null || fail "$root: the uninstaller ended with $?"
    "$wineserver" -w
    local left
    left=$(cd "$dir" 2>/dev/null && find . -type f ! -name uninstall.exe || true)
    [ -z "$left" ] || fail "$root: the uninstaller left: $left"
    [ ! -e "$start_menu/qrx09.lnk" ] || fail "$root: the Start-menu entry is still there"
    ! reg_query "$uninstall_key" >/dev/null || fail "$root: the uninstall entry is still there"
    ! reg_query "$folder_key" >/dev/null || fail "$root: the folder entry is still there"
    rm -rf "$dir"
}

# For the user by default, with nothing for every user; for every user with /AllUsers (wine's
# user is an administrator), with nothing for the user.
user_name=$(ls "$prefix/drive_c/users" | grep -vx Public | head -n 1)
user_home=$prefix/drive_c/users/$user_name
installs_and_uninstalls HKCU "$user_home/AppData/Local/Programs/qrx09" \
    "C:\\users\\$user_name\\AppData\\Local\\Programs\\qrx09" \
    "$user_home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
[ ! -e "$prefix/drive_c/Program Files/qrx09" ] || fail "a per-user install wrote into Program Files"
installs_and_uninstalls HKLM "$prefix/drive_c/Program Files/qrx09" 'C:\Program Files\qrx09' \
    "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" /AllUsers
[ ! -e "$user_home/AppData/Local/Programs/qrx09" ] || fail "a machine-wide install wrote for the user"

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
