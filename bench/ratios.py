#!/usr/bin/python3
"""Medians of a Google Benchmark JSON report (--benchmark_repetitions with aggregates), and the
ratio of each benchmark to its counterpart: python3 bench/ratios.py REPORT.json A B
prints, for every argument of A, A's median, B's median and A/B."""
import json
import sys

report, first, second = sys.argv[1], sys.argv[2], sys.argv[3]
medians = {}
for b in json.load(open(report))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        medians[b["run_name"]] = b["real_time"], b.get("time_unit", "ns")
worst = 0.0
for name, (a, unit) in sorted(medians.items()):
    if not name.startswith(first):
        continue
    other = second + name[len(first):]
    if other not in medians:
        continue
    b = medians[other][0]
    worst = max(worst, a / b)
    print(f"{name:<28} {a:10.1f} {unit}   {other:<28} {b:10.1f} {unit}   ratio {a / b:5.2f}")
print(f"highest ratio {worst:.2f}")
