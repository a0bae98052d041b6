#!/usr/bin/env python3
"""Writes resources/chapter_titles.txt, the chapter-title list built into the program.

Format of the file (read by the contents tree at start-up):
  * windows-1252 bytes;
  * one title per line, "number. Name", titles separated by CR LF;
  * no CR LF after the last title, then exactly two NUL bytes.

The book page generator (data/make_book.py) reads this file back, so the chapter
headings of the page and the tree always carry the same text.

Usage: python3 resources/art/make_titles.py [output-file]
"""

import os
import sys

TITLES = [
    "The Opening of the Way",
    "The River and the Reed",
    "The Well at Tamrisk",
    "The Lantern Bearers",
    "The Night of the Seven Fires",
    "The Ferryman's Question",
    "The Journey to Mer\u00e9van",
    "The Orchard of Stones",
    "The Counsel of the Elders",
    "The Drought Year",
    "The Bridge of Ropes",
    "The Weavers of Kallu",
    "The Return to Vivode",
    "The Last Lantern",
]


def numbered_titles():
    return ["%d. %s" % (i + 1, name) for i, name in enumerate(TITLES)]


def title_bytes():
    return "\r\n".join(numbered_titles()).encode("cp1252") + b"\x00\x00"


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out = argv[1] if len(argv) > 1 else os.path.join(here, os.pardir, "chapter_titles.txt")
    with open(out, "wb") as f:
        f.write(title_bytes())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
