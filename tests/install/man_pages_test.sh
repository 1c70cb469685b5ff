#!/usr/bin/env bash
# The manual pages against the programs: every command and every option that a program's --help
# names is in its page, as the page reads in `man`. The pages are the build tree's, configured
# from the templates in data/man/.
set -uo pipefail
: "${QRX09_BUILD_DIR:?}"
command -v man >/dev/null || { echo "man_pages_test: man is missing" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for program in qrx09 qrx09-tool; do
    binary=$QRX09_BUILD_DIR/$program
    page=$QRX09_BUILD_DIR/generated/man/$program.1
    [ -x "$binary" ] || { fail "no $binary"; continue; }
    [ -f "$page" ] || { fail "no $page"; continue; }
    ASAN_OPTIONS=detect_leaks=0 "$binary" --help >"$work/help" 2>&1 || fail "$program --help failed"
    # In UTF-8 (a page may hold Hungarian letters), with groff's minus signs and hyphens read as
    # the dashes --help writes.
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>"$work/warnings" | col -b |
        sed 's/\xe2\x88\x92/-/g; s/\xe2\x80\x90/-/g' >"$work/page"
    [ ! -s "$work/warnings" ] || fail "man warns about $program(1): $(cat "$work/warnings")"
    grep -q '@[A-Z_]*@' "$work/page" && fail "$program(1) shows a placeholder: $(grep '@[A-Z_]*@' "$work/page")"

    # Options: every --word and -letter the help names, wherever they stand.
    mapfile -t options < <(grep -oE '(^|[][ ,|(])--?[A-Za-z][A-Za-z-]*' "$work/help" |
        sed 's/^[][ ,|(]//' | sort -u)
    # Commands: a word that starts an indented help line and takes arguments (the tool's
    # commands and the script's); in the page each starts a line of its own, alone or as in
    # "down|up".
    mapfile -t commands < <(grep -oE '^  [a-z]+ ([A-Z[]|[a-z]+\|)' "$work/help" | awk '{print $1}' | sort -u)
    [ ${#options[@]} -gt 0 ] || fail "no options found in $program --help"
    for option in "${options[@]}"; do
        grep -qE -- "(^|[][ ,|(])$option([][ ,|)]|$)" "$work/page" ||
            fail "$program(1) lacks the option $option"
    done
    for command in "${commands[@]}"; do
        grep -qE "^ +(qrx09-tool )?([a-z]+\|)*$command( |\||$)" "$work/page" ||
            fail "$program(1) lacks the command $command"
    done
    echo "man_pages_test: $program: ${#options[@]} options, ${#commands[@]} commands checked"
done

[ $failures -eq 0 ] || exit 1
