#!/usr/bin/env python3
"""Writes the "Decorations" node of both restaurant prefabs: the dining hall's decoration points
(tables between the seat pairs, plants, wall pictures, lamps, windows and rugs), one per mission
of the restaurant, in mission order; the café's pictures carry the prefix "rt2_". Each strolling
guests' seat beside a table is bound to that table's point, so a guest sits there once the table
is placed. Only those nodes change; the rest of each file keeps its text.

usage: tools/decor-points/place_decor_points.py [REPO]
"""
import json
import sys
from pathlib import Path

# Sprite sizes in world units (art px / 100) and how each kind is drawn: tables come up to a
# standing guest's waist, rugs reach under a table and both its seats.
KINDS = {
    #  kind        ui name        (w, h) of style 1, 2          pivot    layer, order
    "table":   ("zs_zhuozi",   [(2.30, 1.67), (2.43, 1.65)], "bottom", ("SceneTable", 1001)),
    "plant":   ("zs_penzai",   [(1.43, 2.00), (1.36, 2.33)], "bottom", ("SceneTable", 995)),
    "picture": ("zs_huakuang", [(1.64, 1.24), (1.32, 1.32)], "center", ("SceneTable", 900)),
    "lamp":    ("zs_deng",     [(0.96, 2.42), (0.96, 2.42)], "bottom", ("SceneTable", 985)),
    "window":  ("zs_chuang",   [(1.42, 1.86), (1.74, 1.60)], "center", ("SceneTable", 890)),
    "rug":     ("zs_ditan",    [(5.67, 2.05), (5.54, 1.89)], "center", ("Default", 10)),
}

# Where each kind stands in the dining hall (x -38 .. -13.5, y -5 .. 3; the wall above it).
SPOTS = {
    "table":   [(-35, -0.3), (-29, -3.8), (-25, 0.2), (-20, -2.3), (-16.5, 1.7), (-32, 2.2)],
    "plant":   [(-37.2, -5.0), (-33, -5.0), (-26.5, -5.0), (-22.5, -5.0), (-17.5, -5.0),
                (-14.8, -5.0), (-37.9, -1.8), (-14.8, -0.9)],
    "picture": [(-37, 5.6), (-31, 5.6), (-28, 5.6), (-22, 5.6), (-19, 5.6)],
    "lamp":    [(-37.6, 3.1), (-27, 3.1), (-23, 3.1), (-18.6, 3.1), (-14.6, 3.1)],
    "window":  [(-34, 5.4), (-25, 5.4), (-16, 5.4)],
    "rug":     [(-35, 0.2), (-25, 0.6), (-20, -1.9)],
}

# Mission order: every group of two pairs different kinds.
ORDER = ["table", "plant", "picture", "lamp", "window", "rug"] * 3 + \
        ["table", "plant", "picture", "lamp"] * 2 + ["table", "plant", "plant", "plant"]


def point(index, kind, spot, prefix):
    ui, sizes, pivot, (layer, order) = KINDS[kind]
    ui = prefix + ui
    w = max(s[0] for s in sizes)
    h = max(s[1] for s in sizes)
    centre_y = h / 2 if pivot == "bottom" else 0
    return {
        "name": "DecoratePoint%d" % index,
        "position": [spot[0], spot[1], 0],
        "components": [{
            "type": "DecorateScenePoint", "index": index, "uiName": ui, "currentType": 0,
            "unlockStates": [0, 0], "redPointState": 0,
            "styles": [[ui + "_1"], [ui + "_2"]],
            "cameraPos": "CameraPos", "cameraSize": 5, "ring": "Ring", "ringFill": "Ring/Fill",
        }],
        "children": [
            {"name": "Sprite", "layer": "Decorate", "components": [
                {"type": "SpriteRenderer", "sprite": "", "sortingLayerName": layer,
                 "sortingOrder": order},
                {"type": "BoxCollider2D", "size": [round(w, 2), round(h, 2)],
                 "offset": [0, round(centre_y, 2)]}]},
            {"name": "CameraPos", "position": [0, round(centre_y, 2), 0]},
            {"name": "Ring", "active": False, "components": [
                {"type": "SpriteRenderer", "sprite": "zs_quan", "color": "#FFFFFF99",
                 "sortingLayerName": "SceneTable", "sortingOrder": 1300}],
             "children": [{"name": "Fill", "components": [
                 {"type": "SpriteRenderer", "sprite": "zs_quan", "color": "#FFC83D",
                  "sortingLayerName": "SceneTable", "sortingOrder": 1301}]}]},
        ],
    }


def decorations(count, prefix):
    used = {k: 0 for k in KINDS}
    points = []
    for i, kind in enumerate(ORDER[:count]):
        points.append(point(i + 1, kind, SPOTS[kind][used[kind]], prefix))
        used[kind] += 1
    return {"name": "Decorations", "components": [{"type": "DecorateController"}],
            "children": points}


# A seat belongs to the table whose point is this close (the pairs sit 1.2 units either side).
SEAT_REACH = 2.0
# Where a seated guest's node stands from its table: a seated body sinks 2.5 units, so its feet
# come to rest just behind the table's foot and the table (drawn over seated guests, under
# walking ones) hides the legs; the pair face each other across it.
SEAT_OFFSET = (0.8, 2.85)


def bind_seats(root, decor):
    tables = [(p["position"][0], p["position"][1], p["name"]) for p in decor["children"]
              if p["components"][0]["uiName"].endswith("zs_zhuozi")]
    stroll = next(c for c in root["children"] if c["name"] == "StrollGuests")
    seats = next(c for c in stroll["children"] if c["name"] == "SitPoints")
    for seat in seats["children"]:
        x, y = seat["position"][0], seat["position"][1]
        # A seat already placed by this script stands SEAT_OFFSET above its table.
        near = [(abs(tx - x) + min(abs(ty - y), abs(ty + SEAT_OFFSET[1] - y)), name)
                for tx, ty, name in tables
                if abs(tx - x) <= SEAT_REACH
                and min(abs(ty - y), abs(ty + SEAT_OFFSET[1] - y)) <= SEAT_REACH / 2]
        sit = next(c for c in seat["components"] if c["type"] == "SitAiPoint")
        sit.pop("_bindPoint", None)
        if near:
            name = min(near)[1]
            sit["_bindPoint"] = "Decorations/" + name
            tx, ty = next((tx, ty) for tx, ty, n in tables if n == name)
            side = 1 if sit.get("_isLeft") else -1
            seat["position"] = [round(tx + side * SEAT_OFFSET[0], 2), round(ty + SEAT_OFFSET[1], 2), 0]


def main():
    repo = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    missions = json.loads((repo / "content/tables/dem.json").read_text(encoding="utf-8"))
    for rt, base in ((0, 0), (1, 35)):
        # A restaurant has one point per mission of its id range.
        count = sum(1 for m in missions if base < m["id"] <= base + 35)
        if count > len(ORDER):
            sys.exit("place_decor_points: %d missions, %d spots" % (count, len(ORDER)))
        path = repo / ("content/prefabs/restaurants/Restaurant%d.json" % rt)
        root = json.loads(path.read_text(encoding="utf-8"))
        kids = [c for c in root["children"] if c["name"] != "Decorations"]
        decor = decorations(count, "rt2_" if rt else "")
        kids.append(decor)
        root["children"] = kids
        bind_seats(root, decor)
        path.write_text(json.dumps(root, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
        print("Restaurant%d: %d decoration points" % (rt, count))


if __name__ == "__main__":
    main()
