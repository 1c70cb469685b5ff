# Sourced by the tour benchmarks: `tour TURNS` prints the script of a tour of the sample issue
# (every text of both menus, TURNS pages there and back in each, then the farewell).
# The tool and the sample of BUILD_DIR (default: build-bench, then build), in $tool and $sample,
# and a scratch folder $work holding the sample, removed at the end.
tour_setup() {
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
# Turns past a text's last page are refused and draw nothing.
there_and_back() {
    for _ in $(seq "$1"); do echo "key Right"; done
    for _ in $(seq "$1"); do echo "key Left"; done
}
tour() {
    # Main menu: the chapters on rows 2..11.
    for _ in $(seq 10); do echo "key Down"; echo "key Enter"; there_and_back "$1"; echo "key Esc"; done
    # Back to row 0 and into the information submenu: its texts on rows 2..8.
    for _ in $(seq 10); do echo "key Up"; done
    echo "key Enter"
    echo "key Enter"; there_and_back "$1"; echo "key Esc"
    for _ in $(seq 6); do echo "key Down"; echo "key Enter"; there_and_back "$1"; echo "key Esc"; done
    echo "key Esc"
    echo "key Esc"
}
