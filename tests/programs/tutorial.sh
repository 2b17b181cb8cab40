#!/usr/bin/env bash
# A new player's first level, guided: the guide opens with the first guest's order and is
# followed tap by tap on what it shows (its box, its hand), saying its lines in order; the level
# goes on after it, is won, and the finished guide is in the device record - also after the game
# is started again, when level 1 plays without it.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

python3 - "$build" "$data" <<'PY'
import json, subprocess, sys

build, data = sys.argv[1], sys.argv[2]

def texts():
    # The English column, wherever the table puts it (the game runs with --lang en).
    rows = {}
    with open(f"{build}/assets/text/gp.txt", encoding="utf-8") as f:
        lines = f.read().splitlines()
    column = next(i for i, h in enumerate(lines[0].split("\t")) if h.startswith("English"))
    for line in lines[1:]:
        cols = line.split("\t")
        if len(cols) > column:
            rows[cols[0]] = cols[column]
    return rows

class Game:
    def __init__(self):
        self.p = subprocess.Popen(
            [f"{build}/countertop", "--headless", "--data-dir", data, "--seed", "5", "--lang", "en",
             "--now", "2026-03-01 10:00:00", "--control", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    def send(self, **cmd):
        self.p.stdin.write(json.dumps(cmd) + "\n")
        self.p.stdin.flush()
        reply = json.loads(self.p.stdout.readline())
        assert reply["ok"], (cmd, reply)
        return reply
    def state(self):
        return self.send(cmd="state")["state"]
    def quit(self):
        self.send(cmd="quit")
        self.p.wait(timeout=30)

lines = texts()
# What the first level's guide says, in order: the burger (welcome, patty, griddle twice, bun,
# serving), the coins, the cola (pour, take, serve), the fries (take, serve), the last word.
expected = [lines[str(k)] for k in range(44, 57)]

g = Game()
g.send(cmd="advance", seconds=3)
said, ran = [], False
for _ in range(600):
    s = g.state()
    guide = s["guide"]
    if guide["running"]:
        assert guide["running"] == "FirstShopGuide", guide
        ran = True
        if guide["tap"]:
            assert s["level"]["state"] == "Pause", (guide, s["level"]["state"])
            if not said or said[-1] != guide["text"]:
                said.append(guide["text"])
            g.send(cmd="click", ui=guide["tap"].removeprefix("Main/Canvas/"))
    elif ran:
        break
    g.send(cmd="advance", seconds=0.5)
assert ran and said == expected, said

# After the guide the level plays on, its pause button kept hidden on the first level.
assert s["level"]["state"] == "Playing" and s["level"]["index"] == 1, s["level"]
assert not s["hud"]["pauseButton"], s["hud"]
assert 1 not in guide["finished"], "marked only when the level is won"

# The rest of the level by the bot: won, then on to the next level.
g.send(cmd="autoplay", on=True)
for _ in range(60):
    g.send(cmd="advance", seconds=5)
    s = g.state()
    if s["finish"].get("panels", {}).get("SuccessPanel"):
        break
assert s["finish"]["panels"]["SuccessPanel"], s["finish"]
g.send(cmd="advance", seconds=4)
g.send(cmd="click", ui="UIFinish/SuccessPanel/btnVideoContinue")
g.send(cmd="advance", seconds=6)
assert 1 in g.state()["guide"]["finished"]
g.send(cmd="focus", value=False)
g.quit()

# Started again: the record is read back, and level 1 plays untaught.
g = Game()
g.send(cmd="advance", seconds=3)
assert 1 in g.state()["guide"]["finished"]
g.send(cmd="level", index=1)
g.send(cmd="advance", seconds=20)
s = g.state()
assert s["guide"]["running"] is None and s["level"]["state"] == "Playing", (s["guide"], s["level"])
assert s["guests"]["seated"], "the first guest ordered"
g.quit()
PY
echo "tutorial: ok"
