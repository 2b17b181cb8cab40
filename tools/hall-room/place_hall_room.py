#!/usr/bin/env python3
"""Writes the "Background/Hall" node of both restaurant prefabs: the dining hall as a room (floor,
back wall with its high windows, the entrance door, the wall ends, window light on the floor and
the threshold into the kitchen), and the kitchen floor below its counter. The hall's walkable area is x -38 .. -13.5, y -5 .. 3; the room
reaches beyond it far enough that the main screen's view never shows past its edges, on a phone
or a tablet. Only that node changes; the rest of each file keeps its text.

usage: tools/hall-room/place_hall_room.py [REPO]
"""
import json
import sys
from pathlib import Path

# The room's floor in world units. The kitchen floor starts at -14 and the level view reaches
# -13.8, so the wall end and the threshold stay left of -14.
LEFT, RIGHT = -44.0, -14.0
BOTTOM, WALL_Y = -16.0, 3.0  # the back wall stands on the walkable area's far edge
WALL_W = 3.0                 # one wall tile per decoration slot
DOOR_X = -40.0
LIGHT_XS = [-35.5, -29.5, -23.5, -17.5]  # under every other high window


def sprite(name, x, y, sprite, order, layer="Default"):
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": layer,
         "sortingOrder": order}]}


def hall(prefix):
    kids = []
    y = WALL_Y - 1
    row = 0
    while y > BOTTOM - 1:
        x, col = LEFT + 1, 0
        while x < RIGHT:
            kids.append(sprite("HallFloor%d_%d" % (row, col), x, y, prefix + "ting_diban", 0))
            x += 2
            col += 1
        y -= 2
        row += 1
    for i, lx in enumerate(LIGHT_XS):
        kids.append(sprite("HallLight%d" % i, lx, WALL_Y - 0.8, prefix + "ting_guang", 1))
    y = WALL_Y - 1
    i = 0
    while y > BOTTOM - 1:
        kids.append(sprite("HallThreshold%d" % i, RIGHT - 0.2, y, prefix + "ting_menkan", 1))
        y -= 2
        i += 1
    x, i = LEFT + WALL_W / 2, 0
    while x < RIGHT:
        kids.append(sprite("HallWall%d" % i, x, WALL_Y, prefix + "ting_qiang", 2))
        x += WALL_W
        i += 1
    # The kitchen's floor carried on below the counter, for the taller tablet view.
    y, row = -8.0, 0
    while y > BOTTOM - 1:
        for col, kx in enumerate(range(-13, 12, 2)):
            kids.append(sprite("KitchenFloor%d_%d" % (row, col), kx, y, prefix + "diban", 0))
        y -= 2
        row += 1
    kids.append(sprite("HallWallEnd", RIGHT - 0.35, WALL_Y, prefix + "ting_qiang_ce", 3))
    kids.append(sprite("HallDoor", DOOR_X, WALL_Y, prefix + "men", 3))
    return {"name": "Hall", "children": kids}


def main():
    repo = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    for rt in (0, 1):
        path = repo / ("content/prefabs/restaurants/Restaurant%d.json" % rt)
        root = json.loads(path.read_text(encoding="utf-8"))
        bg = next(c for c in root["children"] if c["name"] == "Background")
        bg["children"] = [c for c in bg["children"] if c["name"] != "Hall"]
        bg["children"].append(hall("rt2_" if rt else ""))
        path.write_text(json.dumps(root, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
        print("Restaurant%d: hall written" % rt)


if __name__ == "__main__":
    main()
