# Sourced by the tour benchmarks: `tour TURNS` prints the script of a tour of the sample issue
# (every text of both menus, TURNS pages there and back in each, then the farewell).
# It sources bench_setup.sh, whose `bench_setup BUILD_DIR` gives the tool, the sample and a
# scratch folder.
source "$here/bench/bench_setup.sh"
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
