#!/usr/bin/env bash
# Only platform/posix/ speaks POSIX: every other file of src/ and apps/ reaches the system
# through the platform's own headers, so that another system's form can stand beside the POSIX
# one. The web host is the one exception: only emscripten builds it.
set -euo pipefail
: "${QRX09_SOURCE_DIR:?}"

headers='(unistd|fcntl|poll|termios|dirent|signal|pwd|grp|dlfcn|spawn|pthread|libgen|glob|fnmatch)\.h|sys/[^>"]*'
pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($headers)[>\"]"

# The includes of POSIX headers under src/ and apps/ of the tree at $1, outside the places that
# may have them, as path:line:text.
posix_includes() {
    (cd "$1" && grep -rnE "$pattern" src apps --include='*.cpp' --include='*.h' \
        --include='*.hpp' --include='*.cc' 2>/dev/null || true) |
        grep -vE '^src/platform/(posix|web)/' || true
}

# The check itself: a small tree with one file of each kind.
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
mkdir -p "$fixture"/src/platform/{posix,web,sdl} "$fixture"/apps/tool
printf '#include <unistd.h>\n' >"$fixture/src/platform/posix/files.cpp"
printf '#include <emscripten.h>\n#include <unistd.h>\n' >"$fixture/src/platform/web/host.cpp"
printf '#include <cstdio>\n#  include <sys/stat.h>\n' >"$fixture/src/platform/sdl/shot.cpp"
printf '#include "platform/files.h"\n#include <termios.h>\n' >"$fixture/apps/tool/main.h"
printf '// #include <unistd.h> is not used here\n#include <string>\n' >"$fixture/apps/tool/note.cpp"
found=$(posix_includes "$fixture" | cut -d: -f1,2 | sort | tr '\n' ' ')
if [ "$found" != "apps/tool/main.h:2 src/platform/sdl/shot.cpp:2 " ]; then
    echo "FAIL: the check finds [$found] in its fixture" >&2
    exit 1
fi

hits=$(posix_includes "$QRX09_SOURCE_DIR")
if [ -n "$hits" ]; then
    echo "FAIL: POSIX headers outside src/platform/posix (put the call behind a platform header):" >&2
    echo "$hits" >&2
    exit 1
fi
echo "posix headers: only in src/platform/posix (and the web host)"
