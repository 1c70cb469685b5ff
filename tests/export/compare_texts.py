"""Compares exported texts with the sample's UTF-8 sources: the markup taken out of a source,
{page} as a form feed, trailing blanks and trailing empty lines dropped, must give the export.
Usage: compare_texts.py SOURCE_DIR EXPORT_DIR"""
import pathlib
import re
import sys

sources, export = map(pathlib.Path, sys.argv[1:3])
failures = 0
count = 0
for source in sorted(sources.glob("*.txt")):
    name = "-".join(source.stem.split("-")[:2]) + ".txt"
    text = source.read_text(encoding="utf-8")
    text = re.sub(r"\{/?h\}|\{pic \d\d\}", "", text).replace("{page}", "\f")
    lines = [line.rstrip(" ") for line in text.split("\n")]
    expected = "\n".join(lines).rstrip("\n") + "\n"
    got = (export / name).read_text(encoding="utf-8")
    count += 1
    if got != expected:
        failures += 1
        a, b = expected.split("\n"), got.split("\n")
        line = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
        print(f"FAIL: {name} differs from {source.name} at line {line + 1}:", file=sys.stderr)
        print(f"  source: {a[line] if line < len(a) else '(end)'!r}", file=sys.stderr)
        print(f"  export: {b[line] if line < len(b) else '(end)'!r}", file=sys.stderr)
print(f"{count} texts compared, {failures} differ")
sys.exit(1 if failures or count == 0 else 0)
