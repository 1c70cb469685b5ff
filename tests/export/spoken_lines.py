#!/usr/bin/python3
"""The lines an exported page (web page or the book's XHTML) gives to be read aloud: each line
element's id and its words, drawings (role="img") left out. As a program it prints the words
of every line that has any, one line each: spoken_lines.py PAGE..."""
import re
import sys
from html.parser import HTMLParser


class _Lines(HTMLParser):
    def __init__(self):
        super().__init__()
        self.lines = {}
        self.stack = []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if re.fullmatch(r"l\d+-\d+", a.get("id") or ""):
            self.lines[a["id"]] = ""
        self.stack.append((a.get("id"), a.get("role") == "img"))

    def handle_endtag(self, tag):
        self.stack.pop()

    def handle_data(self, data):
        if any(img for _, img in self.stack):
            return
        for i, _ in reversed(self.stack):
            if i in self.lines:
                self.lines[i] += data
                break


def spoken_lines(markup):
    """{line id: its words} of the lines that have words, in page order."""
    p = _Lines()
    p.feed(markup)
    return {i: " ".join(w.split()) for i, w in p.lines.items() if w.strip()}


if __name__ == "__main__":
    for page in sys.argv[1:]:
        for words in spoken_lines(open(page, encoding="utf-8").read()).values():
            print(words)
