#!/usr/bin/env bash
# Snowball's Hungarian stemmer as C sources for a cross build (the browser's): Debian's source
# package of libstemmer, its Snowball compiler built for this machine, and the Hungarian
# algorithm compiled to C with libstemmer's interface around it, Hungarian and UTF-8 only.
#
#   snowball_sources.sh DEBIAN_DIR OUT
#
# DEBIAN_DIR keeps the fetched package (and apt's state for it); OUT gets include/, runtime/,
# src_c/ and libstemmer/ as the package lays them out, with the generated files.
set -euo pipefail

debian=$1
out=$2
here=$(cd "$(dirname "$0")/../.." && pwd)

"$here/scripts/debian_sources.sh" "$debian/apt" "$debian/src" libstemmer-dev
tree=$(find "$debian/src" -mindepth 1 -maxdepth 1 -type d -name 'snowball-[0-9]*' | sort -V |
    tail -n 1)
[ -n "$tree" ] || {
    echo "snowball_sources: no snowball source tree in $debian/src" >&2
    exit 1
}

# The compiler runs here, so it is built with this machine's compiler whatever the build's is.
env -u CC -u CXX -u CFLAGS -u LDFLAGS -u MAKEFLAGS -u MFLAGS make -C "$tree" -s CC=cc snowball

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/include" "$work/runtime" "$work/src_c" "$work/libstemmer"
cp "$tree/include/libstemmer.h" "$work/include/"
cp "$tree/runtime/api.c" "$tree/runtime/api.h" "$tree/runtime/header.h" \
    "$tree/runtime/utilities.c" "$work/runtime/"
"$tree/snowball" "$tree/algorithms/hungarian.sbl" -o "$work/src_c/stem_UTF_8_hungarian" \
    -eprefix hungarian_UTF_8_ -r ../runtime -u
printf 'hungarian UTF_8 hungarian,hu,hun\n' >"$work/modules.txt"
(cd "$work" && perl "$tree/libstemmer/mkmodules.pl" libstemmer/modules_utf8.h src_c modules.txt \
    libstemmer/mkinc_utf8.mak utf8)
sed 's/@MODULES_H@/modules_utf8.h/' "$tree/libstemmer/libstemmer_c.in" \
    >"$work/libstemmer/libstemmer_utf8.c"
cp "$tree/COPYING" "$work/"
mkdir -p "$out"
cp -r "$work/include" "$work/runtime" "$work/src_c" "$work/libstemmer" "$work/COPYING" "$out/"
