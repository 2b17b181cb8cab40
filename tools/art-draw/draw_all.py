#!/usr/bin/env python3
"""Redraws every SVG of content/art and the dish layouts from these Python sketches.

The SVGs are the source of the art: edit them by hand freely. This script drew the first set and
is kept to add or restyle sprites in bulk; running it overwrites the files it draws (sprites.json
included), so carry hand edits over first. usage: python3 tools/art-draw/draw_all.py
"""
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
import lib  # noqa: E402
import foods, layouts, stations, chars, common, rest, ui  # noqa: E402

for part in (foods, layouts, stations, chars, common, rest, ui):
    part.build()
print("drew %d sprites" % len(lib.WRITTEN))
