#!/usr/bin/env bash
# Whole tours of the sample issue through `qrx09-tool play`: every text of both menus, TURNS
# pages there and back in each (49 reaches the last page of every text), then the farewell.
# Each tour is run RUNS times (default 11), interleaved over the sizes, and as often again with
# its words written (--speech); prints the median CPU time (user + system) and the highest peak
# memory of each size, so the growth with the pages shows too, and the median of the ratios of
# the tour with words to the tour without, run by run.
#   bench/tour.sh [BUILD_DIR] [RUNS]   (default: build-bench, then build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${2:-11}
source "$here/bench/tour_scripts.sh"
bench_setup "${1:-}"

sizes=(5 12 25 49)
for turns in "${sizes[@]}"; do tour "$turns" >"$work/tour_$turns.script"; done

cd "$work"
/usr/bin/python3 - "$tool" "$runs" "${sizes[@]}" <<'PY'
import os, statistics, sys
tool, runs, sizes = sys.argv[1], int(sys.argv[2]), [int(s) for s in sys.argv[3:]]
cpu = {s: [] for s in sizes}
ratios = {s: [] for s in sizes}
peak = {s: 0 for s in sizes}

def tour_ms(s, *options):
    # Spawned, not forked: a fork's own memory would count in the child's peak.
    pid = os.posix_spawn(tool, [tool, "play", f"tour_{s}.script", *options], os.environ,
                         file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
    _, status, usage = os.wait4(pid, 0)
    if status != 0:
        sys.exit(f"tour.sh: the tour of {s} turns ended with status {status}")
    return (usage.ru_utime + usage.ru_stime) * 1000

for _ in range(runs):
    for s in sizes:
        cpu[s].append(tour_ms(s))
        # A new file each time, as a test writes it: ext4 starts writing a file out at its close
        # when it was truncated and written again (auto_da_alloc), which is no cost of the words.
        if os.path.exists("words.jsonl"):
            os.unlink("words.jsonl")
        ratios[s].append(tour_ms(s, "--speech", "words.jsonl") / cpu[s][-1])
        # The peak memory through GNU time, whose own small process is what the tool starts in
        # (a child spawned from here would count this interpreter's memory as its own).
        os.system(f"/usr/bin/time -f %M -o rss.txt {tool} play tour_{s}.script >/dev/null")
        peak[s] = max(peak[s], int(open("rss.txt").read().split()[-1]) / 1024)
for s in sizes:
    print(f"{s:3} turns a text: median CPU {statistics.median(cpu[s]):6.2f} ms, "
          f"peak memory {peak[s]:5.2f} MB, with words x{statistics.median(ratios[s]):.3f} "
          f"({runs} runs)")
PY
