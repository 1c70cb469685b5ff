#!/usr/bin/env bash
# Runs one fuzz target (or all of them side by side) for SECONDS: fuzz/run.sh TARGET SECONDS.
# Targets: picture viewer pages menu script check reader, or all. It builds the instrumented tree
# (clang, libFuzzer) in build/fuzz, writes the seed corpora from the sample issue, and keeps the
# corpus in build/fuzz/corpus/TARGET and what it finds in build/fuzz/findings/TARGET. The exit
# status is 1 when a target found something.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
targets=(picture viewer pages menu script check reader)
target=${1:-}
seconds=${2:-}
if [[ -z $target || ! $seconds =~ ^[0-9]+$ ]]; then
    echo "usage: $0 TARGET|all SECONDS   (TARGET: ${targets[*]})" >&2
    exit 2
fi
if [[ $target != all && ! " ${targets[*]} " =~ " $target " ]]; then
    echo "$0: no target '$target' (${targets[*]})" >&2
    exit 2
fi

build=${QRX09_FUZZ_BUILD:-$here/build/fuzz}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQRX09_FUZZ=ON -DQRX09_TESTS=OFF -DQRX09_WINDOW=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >"$build/build.log" 2>&1 || {
    cat "$build/build.log" >&2
    exit 1
}
"$build/fuzz/fuzz_seeds" "$build/sample-issue/qrx#09.exe" "$build/seeds" >/dev/null

run_one() {
    local t=$1 corpus=$build/corpus/$1 findings=$build/findings/$1 log=$build/logs/$1.log
    mkdir -p "$corpus" "$findings" "$build/logs"
    local max_len=65536
    # The check walks every text its input holds: files up to the first texts keep it quick.
    [[ $t == check ]] && max_len=65536
    [[ $t == picture ]] && max_len=160000
    # Standard output is the reader's console: closed, so only libFuzzer's report remains.
    # Every allocation's stack is kept only for a report's sake, and fake stacks for returned
    # frames find nothing the targets' frames could do: without both an input costs less. Freed
    # memory waits in a quarantine of 64 MB rather than 256 before it is used again: the most an
    # input frees is about 11 MB, so a use after a free within an input, or within the next few,
    # is still caught, and the memory an input touches stays warm. A finding is run again with
    # the defaults (or with these in ASAN_OPTIONS, which wins).
    ASAN_OPTIONS=malloc_context_size=0:detect_stack_use_after_return=0:quarantine_size_mb=64:${ASAN_OPTIONS:-detect_leaks=1} \
        "$build/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len="$max_len" -close_fd_mask=1 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "$build/seeds/$t" >"$log" 2>&1
}

report() {
    local t=$1 status=$2 log=$build/logs/$1.log runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    if [[ $status == 0 ]]; then
        echo "fuzz $t: ${runs:-?} runs, nothing found"
    else
        echo "fuzz $t: FOUND something (status $status); see $log and $build/findings/$t/"
        grep -m 5 -E 'ERROR|fuzz check failed|SUMMARY|Test unit written' "$log" || true
    fi
}

if [[ $target != all ]]; then
    status=0
    run_one "$target" || status=$?
    report "$target" "$status"
    exit $((status != 0))
fi

# All targets at once, each on a core of its own.
declare -A pids
for t in "${targets[@]}"; do
    run_one "$t" &
    pids[$t]=$!
done
failed=0
for t in "${targets[@]}"; do
    status=0
    wait "${pids[$t]}" || status=$?
    report "$t" "$status"
    [[ $status == 0 ]] || failed=1
done
exit $failed
