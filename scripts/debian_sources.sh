#!/usr/bin/env bash
# Fetches Debian source packages into a folder, unpacked, unless a tree of each is there already.
#
# The sources come from a deb-src list of our own (the main suite of this system's Debian
# entry), read through apt options that point apt at a folder of ours: the system's apt lists
# and sources are never touched.
#
#   scripts/debian_sources.sh APT_DIR DEST PACKAGE...
#
# APT_DIR holds our list and apt's state, DEST the unpacked trees (DEST/PACKAGE-VERSION). A
# package may be named by a binary package of it (libstemmer), as apt-get source takes it.
# Needs dpkg-dev (dpkg-source).
set -euo pipefail

[ $# -ge 3 ] || {
    echo "usage: $0 APT_DIR DEST PACKAGE..." >&2
    exit 2
}
apt_dir=$1
dest=$2
shift 2

apt_opts=(-o "Dir::Etc::SourceParts=$apt_dir/sources" -o Dir::Etc::SourceList=/dev/null
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
# As root apt hands downloads to its _apt user, who may not enter the build tree.
[ "$(id -u)" -ne 0 ] || apt_opts+=(-o APT::Sandbox::User=root)

# The Debian entry of this system's sources: its address and its release's own suite (not
# -updates or -security, whose sources are not all reachable from here).
debian_entry() {
    local codename
    codename=$(sed -n 's/^VERSION_CODENAME="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' /etc/os-release)
    [ -n "$codename" ] || {
        echo "debian_sources: /etc/os-release names no Debian release" >&2
        exit 1
    }
    local uri
    uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk -v c="$codename" '
            /^URIs:/ { u = $2 }
            /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == c) found = u }
            /^$/ { u = "" }
            END { print found }')
    if [ -z "$uri" ]; then
        uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk -v c="$codename" '$1 == "deb" {
                for (i = 2; i < NF; i++) if ($i !~ /^\[/ && $(i + 1) == c) { print $i; exit } }')
    fi
    [ -n "$uri" ] || {
        echo "debian_sources: no Debian entry for $codename in /etc/apt" >&2
        exit 1
    }
    printf '%s %s\n' "$uri" "$codename"
}

# A tree of $1 in DEST: by the source package's name, or by the one a binary package comes
# from (noted in DEST/.names when it was fetched).
have() {
    local name=$1
    [ -n "$(find "$dest" -mindepth 1 -maxdepth 1 -type d -name "$name-[0-9]*" -print -quit)" ] &&
        return 0
    [ -f "$dest/.names" ] && grep -qx "$name" "$dest/.names"
}

mkdir -p "$dest"
missing=()
for p in "$@"; do
    have "$p" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

read -r -a entry <<<"$(debian_entry)"
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
cat >"$apt_dir/sources/debian-src.sources" <<EOF
Types: deb-src
URIs: ${entry[0]}
Suites: ${entry[1]}
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
apt-get "${apt_opts[@]}" update
(cd "$dest" && apt-get "${apt_opts[@]}" source "${missing[@]}")
printf '%s\n' "${missing[@]}" >>"$dest/.names"
