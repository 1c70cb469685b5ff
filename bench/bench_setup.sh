# Sourced by the benchmark scripts: `bench_setup BUILD_DIR` finds the tool and the sample of
# BUILD_DIR (default: build-bench, then build) in $tool and $sample, and makes a scratch folder
# $work holding a copy of the sample, removed at the end; `median` prints the median of the
# numbers on its input, one a line.
bench_setup() {
    local build=$1 name
    name=$(basename "$0")
    if [[ -z $build ]]; then
        for b in "$here/build-bench" "$here/build"; do [[ -x $b/qrx09-tool ]] && build=$b && break; done
    fi
    build=$(cd "$build" && pwd)
    tool=$build/qrx09-tool
    sample=$build/sample-issue/qrx#09.exe
    [[ -x $tool && -f $sample ]] || { echo "$name: build the tool and the sample first" >&2; exit 2; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$sample" "$work/"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
