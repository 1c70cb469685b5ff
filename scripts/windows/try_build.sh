#!/usr/bin/env bash
# Cross-configures qrx09 for Windows against build/windows/prefix (scripts/windows/build_deps.sh
# fills it) and builds every target as far as it goes, each on its own so that one failing
# library does not hide the next. Then it maps what compiled: each source file that did not,
# with its first errors, and which programs linked. The map is build/windows/cross-map.txt.
#
#   scripts/windows/try_build.sh [NATIVE_QRX09_TOOL]
#
# The sample issue is written by a qrx09-tool that runs here; without one named, the native
# build in build/release makes it. QRX09_JOBS sets make's jobs (4 by default).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
top=$here/build/windows
build=$top/qrx09
logs=$top/try-logs
map=$top/cross-map.txt
jobs=${QRX09_JOBS:-4}

tool=${1:-}
if [ -z "$tool" ]; then
    cmake -S "$here" -B "$here/build/release" -DCMAKE_BUILD_TYPE=Release -DQRX09_TESTS=OFF >/dev/null
    cmake --build "$here/build/release" -j "$jobs" --target qrx09-tool >/dev/null
    tool=$here/build/release/qrx09-tool
fi

cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DQRX09_TESTS=OFF -DQRX09_SAMPLE_TOOL="$tool" >"$top/configure.log"

rm -rf "$logs"
mkdir -p "$logs"
# Every target of the tree, whichever folder's CMake file made it, by the folders CMake keeps for
# them (those with a build.make are real targets).
targets=()
target_dirs=()
while read -r dir; do
    [ -f "$dir/build.make" ] || continue
    target_dirs+=("$dir")
    targets+=("$(basename "$dir" .dir)")
done <"$build/CMakeFiles/TargetDirectories.txt"
for t in "${targets[@]}"; do
    make -C "$build" -k -j "$jobs" "$t/fast" >"$logs/$t.log" 2>&1 || true
done

# Each target's compile rules name an object and its source: "DIR/x.cpp.obj: /abs/x.cpp", DIR
# from the top of the tree.
rules=$(for dir in "${target_dirs[@]}"; do cat "$dir/build.make"; done |
    sed -n 's#^\([^ ]*CMakeFiles/[^ ]*\.obj\): \(/.*\.\(c\|cpp\)\)$#\1 \2#p' | sort -u)
total=$(printf '%s\n' "$rules" | grep -c .)
failed=0
{
    echo "Sources that do not compile for Windows:"
    while read -r object source; do
        [ ! -f "$build/$object" ] || continue
        failed=$((failed + 1))
        echo
        echo "${source#"$here"/}"
        grep -h "^$source:[0-9]*:[0-9]*: \(fatal \)\?error:" "$logs"/*.log |
            sort -t: -k2,2n -k3,3n | uniq | sed "s#^$here/##; s#^#    #" | head -n 8 || true
    done <<<"$rules"
    echo
    echo "Warnings in the sources that compile:"
    while read -r object source; do
        [ -f "$build/$object" ] || continue
        grep -h "^$source:[0-9]*:[0-9]*: warning:" "$logs"/*.log |
            sort -t: -k2,2n -k3,3n | uniq | sed "s#^$here/##; s#^#    #" || true
    done <<<"$rules"
    echo
    echo "$((total - failed)) of $total sources compile."
    for program in qrx09.exe qrx09-tool.exe; do
        if [ -f "$build/$program" ]; then
            echo "$program links."
        else
            echo "$program does not link yet."
        fi
    done
} >"$map"
cat "$map"
echo "windows: the map is in $map, the build logs in $logs"
