#!/usr/bin/env bash
# Installing: a Release build of the source is installed with `cmake --install` and packed with
# `cpack -G DEB`; the package must pass lintian, and unpacked into a scratch root it must hold
# the programs, the sample, the desktop entry, the icons, the metadata and the manual pages,
# each passing its validator, and the installed programs must work. Each install's manual page
# names the paths of its own prefix, and the uninstall target takes away what was installed.
set -uo pipefail
: "${QRX09_BUILD_DIR:?}" "${QRX09_SOURCE_DIR:?}"
for tool in cmake cpack dpkg-deb lintian desktop-file-validate appstreamcli man identify; do
    command -v "$tool" >/dev/null || { echo "package_test: $tool is missing" >&2; exit 1; }
done
build=$QRX09_BUILD_DIR/package-build
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The folder read last is remembered here, never in the user's own configuration.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The package is built without sanitizers, as a user would build it.
{
    cmake -S "$QRX09_SOURCE_DIR" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQRX09_TESTS=OFF &&
        cmake --build "$build" -j "$(nproc)" &&
        cmake --install "$build" --prefix "$work/prefix" &&
        (cd "$build" && rm -f ./*.deb && cpack -G DEB)
} >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log" >&2; echo "package_test: the build failed" >&2; exit 1; }
deb=$(ls "$build"/qrx09_*.deb)

lintian "$deb" >"$work/lintian.txt" 2>&1
grep '^E:' "$work/lintian.txt" && fail "lintian finds errors"

root=$work/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr
(cd "$usr" && find . -type f | sort) >"$work/deb_files"
(cd "$work/prefix" && find . -type f | sort) >"$work/install_files"
cmp -s "$work/deb_files" "$work/install_files" ||
    fail "cmake --install and the package differ: $(diff "$work/install_files" "$work/deb_files")"

expected=(bin/qrx09 bin/qrx09-tool "share/qrx09/sample/qrx#09.exe"
    share/applications/io.github.qrx09.qrx09.desktop share/metainfo/io.github.qrx09.qrx09.metainfo.xml
    share/man/man1/qrx09.1.gz share/man/man1/qrx09-tool.1.gz share/doc/qrx09/copyright
    share/locale/hu/LC_MESSAGES/qrx09.mo)
for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x$size/apps/qrx09.png"); done
for f in "${expected[@]}"; do [ -f "$usr/$f" ] || fail "the package lacks $f"; done
for size in 16 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x$size/apps/qrx09.png
    [ -f "$icon" ] || continue
    shape=$(identify -format '%wx%h %[channels]' "$icon")
    [[ $shape == "${size}x$size srgba"* ]] || fail "the $size icon is $shape"
done

grep -qx 'Exec=qrx09 %f' "$usr/share/applications/io.github.qrx09.qrx09.desktop" ||
    fail "the desktop entry does not hand a file to qrx09"
desktop-file-validate "$usr/share/applications/io.github.qrx09.qrx09.desktop" >"$work/v.txt" 2>&1 ||
    fail "desktop-file-validate: $(cat "$work/v.txt")"
appstreamcli validate --no-net "$usr/share/metainfo/io.github.qrx09.qrx09.metainfo.xml" >"$work/v.txt" 2>&1 ||
    fail "appstreamcli: $(cat "$work/v.txt")"
for page in qrx09 qrx09-tool; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" >"$work/$page.txt" 2>"$work/v.txt"
    [ ! -s "$work/v.txt" ] || fail "man warns about $page(1): $(cat "$work/v.txt")"
    grep -q "^NAME" "$work/$page.txt" || fail "$page(1) has no NAME section"
done

# Each page names the installed sample where its own install put it.
zcat "$usr/share/man/man1/qrx09.1.gz" | grep -qF "/usr/share/qrx09/sample/qrx#09.exe" ||
    fail "the package's qrx09(1) does not name /usr/share/qrx09/sample"
zcat "$work/prefix/share/man/man1/qrx09.1.gz" | grep -qF "$work/prefix/share/qrx09/sample/qrx#09.exe" ||
    fail "qrx09(1) installed into $work/prefix does not name its sample there"
zcat "$usr/share/man/man1/qrx09.1.gz" "$usr/share/man/man1/qrx09-tool.1.gz" | grep -q '@[A-Z_]*@' &&
    fail "a packaged page keeps a placeholder"

# The installed tool reads the installed sample: a walk into a text and out by the Quit button.
mkdir "$work/reading"
cp "$usr/share/qrx09/sample/qrx#09.exe" "$work/reading/"
printf 'key Down\nkey Enter\nkey Right\nclick 568 454\n' >"$work/walk.script"
(cd "$work/reading" && "$usr/bin/qrx09-tool" play "$work/walk.script" >"$work/console.txt" 2>"$work/v.txt")
status=$?
[ $status -eq 0 ] || fail "installed qrx09-tool play ended with $status: $(cat "$work/v.txt")"
grep -q "Good bye!" "$work/console.txt" || fail "installed qrx09-tool play shows no farewell"
"$usr/bin/qrx09-tool" check "$usr/share/qrx09/sample/qrx#09.exe" >"$work/v.txt" 2>&1 ||
    fail "the installed sample does not pass check: $(cat "$work/v.txt")"
# The installed export takes the site's search box from the installed data folder, which the
# package fills from the web build that the test run makes.
env -u QRX09_SEARCH_SCRIPT "$usr/bin/qrx09-tool" export "$usr/share/qrx09/sample/qrx#09.exe" \
    "$work/exported" >/dev/null 2>"$work/v.txt" || fail "the installed export: $(cat "$work/v.txt")"
[ -f "$work/exported/search-index.js" ] && cmp -s "$usr/share/qrx09/qrx09-search.js" \
    "$work/exported/qrx09-search.js" || fail "the installed export has no search: $(cat "$work/v.txt")"

# The installed reader offers the installed sample when a folder holds no content file.
mkdir "$work/empty"
(cd "$work/empty" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy \
    "$usr/bin/qrx09" >/dev/null 2>"$work/v.txt" </dev/null)
grep -qF "\`qrx09 $(realpath "$usr/share/qrx09/sample")\`" "$work/v.txt" ||
    fail "the installed reader does not offer the installed sample: $(cat "$work/v.txt")"
"$usr/bin/qrx09" --version | grep -qx "qrx09 [0-9.]*" || fail "installed qrx09 --version"
# The installed reader finds its installed messages.
mkdir "$work/locales"
if localedef -i hu_HU -f UTF-8 "$work/locales/hu_HU.UTF-8" >/dev/null 2>&1 || [ -d "$work/locales/hu_HU.UTF-8" ]; then
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LOCPATH="$work/locales" LANG=hu_HU.UTF-8 "$usr/bin/qrx09" --help |
        grep -q '^használat: qrx09' || fail "the installed qrx09 --help is not Hungarian under a Hungarian locale"
else
    fail "localedef cannot make hu_HU.UTF-8"
fi

# Uninstalling the last install (into a prefix of its own, where a file of the user's stays).
{
    cmake --install "$build" --prefix "$work/removed" &&
        mkdir -p "$work/removed/share/qrx09/mine" && touch "$work/removed/share/qrx09/mine/note" &&
        cmake --build "$build" --target uninstall
} >"$work/uninstall.log" 2>&1 || fail "uninstall failed: $(tail -n 5 "$work/uninstall.log")"
left=$(cd "$work/removed" && find . -type f | sort)
[ "$left" = ./share/qrx09/mine/note ] || fail "uninstall leaves: $left"
[ ! -e "$work/removed/share/qrx09/sample" ] || fail "uninstall leaves the sample's folder"

[ $failures -eq 0 ] || exit 1
echo "package_test: $(basename "$deb") passes lintian and the validators; installed programs work"
