#!/usr/bin/env python3
"""Writes content/design/calibration.json from a balance report of the tables checked in now:
per restaurant and level, the human-paced and the instant bot's figure (gold, or guests served
with a tip) over the model's. Then `make content` sets the targets from them.

usage: calibrate.py BALANCE_JSON   (tools/bot-levels --progressing --report DIR writes one)
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import calibration  # noqa: E402
import gen_content  # noqa: E402


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip())
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        report = json.load(f)
    if not report.get("progressing"):
        print("calibrate: the report must come from a progressing run")
        return 1
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    _, figures = gen_content.generate(root)
    runs = {(r["restaurant"], r["pace"], r["level"]): r for r in report["levels"]}
    out = {"_doc": "Written by tools/content-gen/calibrate.py from a balance report: per "
                   "restaurant and level, [human-paced bot, instant bot] over the model."}
    for rt, figs in figures:
        levels = {}
        for f in figs:
            pair = []
            for pace in ("human", "instant"):
                r = runs.get((rt, pace, f["level"]))
                if not r or "gold" not in r or not f["model"]:
                    pair = None
                    break
                got = r["gold"] if f["type"] == 1 else r["guestsServed"]
                pair.append(round(got / float(f["model"]), 3))
            if pair:
                levels[str(f["level"])] = pair
        out[str(rt)] = levels
    with open(calibration.PATH, "w", encoding="utf-8") as f:
        f.write(json.dumps(out, indent=1, sort_keys=True) + "\n")
    print("calibrate: wrote %s" % calibration.PATH)
    return 0


if __name__ == "__main__":
    sys.exit(main())
