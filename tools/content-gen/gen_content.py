#!/usr/bin/env python3
"""Writes the game's content tables, the food sprite-name list and the food templates from the
compact design under content/design. Deterministic: the same design gives the same bytes.

usage: gen_content.py [--root DIR] [--check] [--report]
  --check   write nothing; exit 1 when a generated file differs from the checked-in one
  --report  print the balance figures of every level
Hand edits go into content/design, never into the generated files.
"""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import balance  # noqa: E402
import food_prefabs  # noqa: E402
import kitchen  # noqa: E402
import levels  # noqa: E402


def read(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def rows(records):
    """A JSON array with one record per line, as the hand-written tables were."""
    return "[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in records) + "\n]\n"


def keyed_rows(table):
    parts = []
    for key, records in table.items():
        inner = ",\n".join("    " + json.dumps(r, ensure_ascii=False) for r in records)
        parts.append("  %s: [\n%s\n  ]" % (json.dumps(key), inner))
    return "{\n" + ",\n".join(parts) + "\n}\n"


def cr_table(stations):
    out = []
    for r in stations["records"]:
        top = r.get("maxLevel", 2)
        out.append({"id": r["id"], "name": r["name"], "upGoldAry": r["gold"],
                    "upDiamondsAry": r["diamonds"], "upTimeAry": [0] * top,
                    "makeTimeAry": r["makeTime"], "maxLevel": top, "foodIdAry": r["foods"],
                    "iconName": r["icon"]})
    return out


def box_rows(boxes):
    return [{"id": b["id"], "consumeNum": b["consumeNum"], "levelCondition": "",
             "rewardGold": [b["gold"]], "rewardDiamond": [b["diamond"]], "rewardPower": [0],
             "propIdNum": b["props"]} for b in boxes]


def place_boxes(plan):
    out = []
    for i in range(1, plan["count"] + 1):
        out.append({"id": i, "consumeNum": int(plan["consume"][0] + plan["consume"][1] * (i - 1)),
                    "levelCondition": "",
                    "rewardGold": [plan["gold"][0] + plan["gold"][1] * (i - 1)],
                    "rewardDiamond": [plan["diamond"][0] + plan["diamond"][1] * ((i - 1) // 2)],
                    "rewardPower": [0], "propIdNum": "1-1"})
    return out


def decorations(specs):
    groups, items, missions = [], [], []
    for s in specs:
        first, last = s["groups"]
        per = s["missionsPerGroup"]
        item = s["firstItem"]
        point = 1
        for g in range(first, last + 1):
            ids = []
            for _ in range(per):
                mission = point + s["base"]
                styles = []
                for k, icon in enumerate(s["icons"]):
                    step = point + k
                    # The first style costs gold, the others diamonds (or a video).
                    price = (s["gold"][0] + s["gold"][1] * step if k == 0 else
                             s["diamonds"][0] + s["diamonds"][1] * step)
                    items.append({"id": item, "iconName": icon, "goldCoins": price,
                                  "type": 0 if k == 0 else 1})
                    styles.append(item)
                    item += 1
                # A win pays one decoration coin: a restaurant's points cost about its 60 wins.
                missions.append({"id": mission, "unlockStar": s["coins"][0] + (point - 1) // s["coins"][1],
                                 "describe": "装修%d" % point, "positionId": point,
                                 "describeId": styles, "cameraSize": 5})
                ids.append(mission)
                point += 1
            groups.append({"id": g, "shopType": s["restaurant"], "describe": "装修任务%d" % g,
                           "decorateItemId": ids})
    return groups, items, missions


def generate(root):
    design = os.path.join(root, "content", "design")
    foods = read(os.path.join(design, "foods.json"))
    stations = read(os.path.join(design, "stations.json"))
    extras = read(os.path.join(design, "extras.json"))
    k = kitchen.Kitchen(foods, stations)

    out = {}  # path relative to root -> text
    t = "content/tables/"
    out[t + "food.json"] = rows(k.food_rows())
    out[t + "cr.json"] = rows(cr_table(stations))
    figures = []
    for name in ("restaurant0.json", "restaurant1.json"):
        rt = read(os.path.join(design, name))
        lv, guests, figs = levels.build(rt, k)
        out[t + rt["levelEntry"] + ".json"] = rows(lv)
        out[t + rt["guestEntry"] + ".json"] = keyed_rows(guests)
        figures.append((rt["restaurant"], figs))
    out[t + "lbox.json"] = rows(box_rows(extras["levelBoxes"]))
    out[t + "pbox.json"] = rows(place_boxes(extras["placeBoxes"]))
    groups, items, missions = decorations(extras["decoration"])
    out[t + "deg.json"] = rows(groups)
    out[t + "dei.json"] = rows(items)
    out[t + "dem.json"] = rows(missions)
    out[t + "pw.json"] = rows([dict(id=i, **w) for i, w in enumerate(extras["wheel"])])
    out[t + "shop.json"] = rows(extras["shops"])
    out[t + "shopBox.json"] = rows([dict(b, type=1, propsType=0, propsNum=0)
                                    for b in extras["shopBoxes"]])
    out["content/foodSpriteName.json"] = rows(k.sprite_names())
    layouts = os.path.join(root, "content", "foods", "layers")
    for fid, prefab in food_prefabs.build(k, layouts).items():
        out["content/prefabs/foods/food_%d.json" % fid] = json.dumps(prefab, indent=2) + "\n"
    return out, figures


def stale_prefabs(root, out):
    """Generated food templates (food_<id>.json) whose food left the table; the folder's
    other prefabs (the coin pile) are hand-made."""
    d = os.path.join(root, "content", "prefabs", "foods")
    have = {"content/prefabs/foods/" + f for f in os.listdir(d)
            if f.startswith("food_") and f.endswith(".json")}
    return sorted(have - set(out))


def main():
    here = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=here)
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--report", action="store_true")
    a = ap.parse_args()
    out, figures = generate(a.root)
    if a.report:
        for rt, figs in figures:
            balance.print_report(rt, figs)
    stale = stale_prefabs(a.root, out)
    if a.check:
        bad = [p for p, text in out.items() if not os.path.exists(os.path.join(a.root, p)) or
               open(os.path.join(a.root, p), encoding="utf-8").read() != text]
        for p in bad + stale:
            print("gen_content: %s is not what content/design makes; run make content" % p)
        return 1 if bad or stale else 0
    for p, text in out.items():
        full = os.path.join(a.root, p)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    for p in stale:
        os.remove(os.path.join(a.root, p))
    print("gen_content: wrote %d files, removed %d" % (len(out), len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
