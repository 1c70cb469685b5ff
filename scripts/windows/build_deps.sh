#!/usr/bin/env bash
# Fetches the Debian source packages of the libraries the Windows programs link (SDL2, zlib,
# libpng, libzip, nettle, and the header-only nlohmann-json) into build/windows/deps and cross-builds each, as a static library,
# with the mingw-w64 posix-thread compilers into build/windows/prefix.
#
# The sources come through scripts/debian_sources.sh, with apt's state for them in
# build/windows/apt: the system's apt lists and sources are never touched. A stamp per step
# makes a re-run skip what is done; each step's time is written to build/windows/times.txt.
#
#   scripts/windows/build_deps.sh          (QRX09_JOBS sets make's jobs, 4 by default)
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
top=$here/build/windows
deps=$top/deps
work=$top/work
prefix=$top/prefix
stamps=$top/stamps
times=$top/times.txt
jobs=${QRX09_JOBS:-4}
host=x86_64-w64-mingw32
build_triplet=$(gcc -dumpmachine)
toolchain=$here/cmake/mingw-w64-x86_64.cmake

# Source package names, in build order (libpng and libzip need zlib).
sources=(zlib libpng1.6 nettle libzip libsdl2 nlohmann-json3)

mkdir -p "$deps" "$work" "$prefix" "$stamps"

now() { date +%s.%N; }
# Runs "$@" in a subshell of its own (which stops at its first failure) with its output in a
# log, and notes how long it took under the name $1.
timed() {
    local name=$1
    shift
    local log=$work/$name.log start rc
    start=$(now)
    echo "windows: $name"
    set +e
    (
        set -e
        "$@"
    ) >"$log" 2>&1
    rc=$?
    set -e
    if [ $rc -ne 0 ]; then
        echo "windows: $name failed; the last lines of $log:" >&2
        tail -n 30 "$log" >&2
        exit 1
    fi
    awk -v a="$start" -v b="$(now)" -v n="$name" 'BEGIN { printf "%-15s %6.1f s\n", n, b - a }' |
        tee "$stamps/$name.time"
}

# --- The sources -------------------------------------------------------------------------------

# The newest unpacked source tree of source package $1.
source_dir() {
    find "$deps" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | sort -V | tail -n 1
}

missing=()
for s in "${sources[@]}"; do
    [ -n "$(source_dir "$s")" ] || missing+=("$s")
done
if [ ${#missing[@]} -gt 0 ]; then
    timed sources "$here/scripts/debian_sources.sh" "$top/apt" "$deps" "${missing[@]}"
fi

# --- The builds --------------------------------------------------------------------------------

# Builds source package $1 with the function $2 in a fresh folder of work/, unless the stamp
# says that this very source tree is built already.
build() {
    local name=$1 how=$2 src
    src=$(source_dir "$name")
    if [ -f "$stamps/$name" ] && [ "$(cat "$stamps/$name")" = "$src" ]; then
        echo "windows: $name is built ($(basename "$src"))"
        return 0
    fi
    rm -rf "${work:?}/$name"
    mkdir -p "$work/$name"
    timed "$name" "$how" "$src" "$work/$name"
    echo "$src" >"$stamps/$name"
}

cross_env=(CC="$host-gcc-posix" CXX="$host-g++-posix" AR="$host-ar" RANLIB="$host-ranlib"
    RC="$host-windres" WINDRES="$host-windres" STRIP="$host-strip"
    PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=)
configure_cross=(--host="$host" --build="$build_triplet" --prefix="$prefix"
    --disable-shared --enable-static)

cmake_cross() {
    local src=$1 dir=$2
    shift 2
    cmake -S "$src" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQRX09_WINDOWS_PREFIX="$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build "$dir" -j "$jobs"
    cmake --install "$dir"
}

# zlib's own configure knows mingw from CHOST; --static makes libz.a only.
build_zlib() {
    cd "$2"
    env "${cross_env[@]}" CHOST="$host" "$1/configure" --static --prefix="$prefix"
    make -j "$jobs"
    make install
}

build_libpng() {
    cd "$2"
    env "${cross_env[@]}" CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
        "$1/configure" "${configure_cross[@]}"
    make -j "$jobs"
    make install
}

# Only SHA-256 and friends are wanted: the public-key half is built on mini-gmp, so that GMP
# is not needed too.
build_nettle() {
    cd "$2"
    env "${cross_env[@]}" CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
        "$1/configure" "${configure_cross[@]}" --enable-mini-gmp --disable-documentation \
        --disable-openssl
    make -j "$jobs"
    make install
}

# libzip's checksums and encryption use Windows' own crypto library; no other compressor than
# zlib's deflate is needed.
build_libzip() {
    cmake_cross "$1" "$2/build" -DENABLE_WINDOWS_CRYPTO=ON -DENABLE_GNUTLS=OFF \
        -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_BZIP2=OFF \
        -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF \
        -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
}

build_libsdl2() {
    cmake_cross "$1" "$2/build" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

# Headers and its CMake package file only.
build_json() {
    cmake_cross "$1" "$2/build" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

build zlib build_zlib
build libpng1.6 build_libpng
build nettle build_nettle
build libzip build_libzip
build libsdl2 build_libsdl2
build nlohmann-json3 build_json

echo "windows: the libraries are in $prefix; the time of each step when it last ran:"
for s in sources "${sources[@]}"; do
    cat "$stamps/$s.time" 2>/dev/null || true
done | tee "$times"
