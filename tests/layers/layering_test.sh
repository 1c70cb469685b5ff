#!/usr/bin/env bash
# The reader's layers point down: driver → navigation → screen → content → platform. A file
# may include its own layer and those below it, never one above; nothing outside a host's
# folder includes a host.
set -euo pipefail
: "${QRX09_SOURCE_DIR:?}"
cd "$QRX09_SOURCE_DIR/src"

layers=(platform content screen navigation driver)
bad=0
for ((i = 0; i < ${#layers[@]}; i++)); do
    above=("${layers[@]:i+1}")
    [ ${#above[@]} -gt 0 ] || continue
    pattern="#include \"($(IFS='|'; echo "${above[*]}"))/"
    while IFS= read -r hit; do
        echo "FAIL: ${layers[i]} includes a layer above it: $hit" >&2
        bad=1
    done < <(grep -rnE "$pattern" "${layers[i]}" || true)
done

hosts='platform/(headless|sdl|web)/'
while IFS= read -r hit; do
    file=${hit%%:*}
    [[ $file =~ ^$hosts ]] && continue
    echo "FAIL: a host is included outside its folder: $hit" >&2
    bad=1
done < <(grep -rnE "#include \"$hosts" . | sed 's|^\./||' || true)

[ $bad -eq 0 ] && echo "layers: every include points down"
exit $bad
