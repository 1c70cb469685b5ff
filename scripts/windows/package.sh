#!/usr/bin/env bash
# Packs the Windows build (scripts/windows/try_build.sh) into the installer
# build/windows/qrx09-VERSION-win64-setup.exe (NSIS, scripts/windows/qrx09.nsi) and the portable
# build/windows/qrx09-VERSION-win64.zip, both with the same files: the two programs, libzip.dll,
# the icon, the licence and the sample issue.
#
#   scripts/windows/package.sh NATIVE_QRX09_TOOL
#
# The icon is drawn by the native tool and packed into an .ico in the build tree.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
tool=$(realpath "${1:?the native qrx09-tool}")
top=$here/build/windows
build=$top/qrx09
version=$(sed -n 's/^project(qrx09 VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
[ -n "$version" ] || { echo "package: no version in CMakeLists.txt" >&2; exit 1; }

stage=$top/stage
rm -rf "$stage" "$top/icon"
mkdir -p "$stage/sample" "$top/icon"
for f in qrx09.exe qrx09-tool.exe libzip.dll; do
    cp "$build/$f" "$stage/"
done
cp "$build/sample-issue/qrx#09.exe" "$stage/sample/"
# Windows' editors want CR LF.
sed 's/$/\r/' "$here/LICENSE" >"$stage/LICENSE.txt"
icons=()
for size in 16 24 32 48 64 256; do
    "$tool" icon "$size" "$top/icon/$size.png" >/dev/null
    icons+=("$top/icon/$size.png")
done
/usr/bin/python3 "$here/scripts/windows/make_ico.py" "$stage/qrx09.ico" "${icons[@]}"

setup_exe=$top/qrx09-$version-win64-setup.exe
zip_file=$top/qrx09-$version-win64.zip
rm -f "$setup_exe" "$zip_file"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$stage/qrx09.ico" \
    -DOUTFILE="$setup_exe" "$here/scripts/windows/qrx09.nsi"
# The zip unpacks into a folder of its own, qrx09-VERSION.
portable=$top/portable
rm -rf "$portable"
mkdir -p "$portable"
cp -r "$stage" "$portable/qrx09-$version"
(cd "$portable" && zip -q -r -X "$zip_file" "qrx09-$version")
rm -rf "$portable"
echo "package: $setup_exe ($(stat -c %s "$setup_exe") bytes)"
echo "package: $zip_file ($(stat -c %s "$zip_file") bytes)"
