#!/usr/bin/env bash
# The recorded runs of tests/data/replays, each played back by a test of its own
# (`countertop --headless --replay FILE`). As a test this script holds the recordings to their
# scenarios (each scenario has its file) and shows that a recording with one command changed
# fails, naming the frame where the game went another way.
#
#   tests/programs/replays.sh BUILD_DIR            the test
#   tests/programs/replays.sh BUILD_DIR --record   re-records every one
#
# A change meant to change the game (a rule, a fix, new tables) re-records them on purpose;
# a change that is not (speed, memory, drawing, moves) must leave them playing as they are.
# The levels are chosen by kind from the shipped tables, so new tables need no edit here.
set -euo pipefail
build=$1
mode=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

python3 - "$build" "$root" "$mode" <<'PY'
import json, os, re, subprocess, sys, tempfile

build, root, mode = sys.argv[1:4]
game = f"{build}/countertop"
folder = f"{root}/tests/data/replays"
tables = f"{root}/content/tables"
SEED, NOW = 7, "2026-03-01 10:00:00"
MAIN = "UIMain/basePanel/interactionPanel/interactionBottomModel"


def levels(restaurant):
    return json.load(open(f"{tables}/{'level.json' if restaurant == 0 else 'level2.json'}"))


def first_level(restaurant):
    return min(levels(restaurant), key=lambda lv: lv["id"])


def busiest_level(restaurant):
    # The most guests to serve, and of those the one that brings them fastest.
    guests = json.load(open(f"{tables}/{'guest.json' if restaurant == 0 else 'guest2.json'}"))
    def busy(lv):
        n = len(guests.get(f"level_{lv['id']}", []))
        return (n, n / lv["clearanceTime"], lv["id"])
    return max(levels(restaurant), key=busy)


class Game:
    """The game under the control interface, recording to `path`."""

    def __init__(self, path):
        self.data = tempfile.TemporaryDirectory()
        self.p = subprocess.Popen(
            [game, "--headless", "--data-dir", self.data.name, "--seed", str(SEED), "--now", NOW,
             "--lang", "en", "--record", path, "--control", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(self, **cmd):
        self.p.stdin.write(json.dumps(cmd) + "\n")
        self.p.stdin.flush()
        reply = json.loads(self.p.stdout.readline())
        assert reply["ok"], (cmd, reply)
        return reply

    def state(self):
        return self.send(cmd="state")["state"]

    def advance(self, seconds):
        return self.send(cmd="advance", seconds=seconds)

    def click(self, ui):
        return self.send(cmd="click", ui=ui)

    def until(self, pred, seconds, step=0.5):
        for _ in range(int(seconds / step)):
            s = self.state()
            if pred(s):
                return s
            self.advance(step)
        s = self.state()
        raise AssertionError(f"not reached in {seconds} s: screens {s['screens']['open']}, "
                             f"buttons {s['screens']['buttons']}")

    def close(self):
        self.send(cmd="quit")
        assert self.p.wait(timeout=60) == 0
        self.data.cleanup()


def follow_guide(g):
    # Once it opens, tap by tap on what the guide shows (its box, its hand), as a player does.
    ran = False
    for _ in range(600):
        guide = g.state()["guide"]
        if guide["running"]:
            ran = True
            if guide["tap"]:
                g.click(guide["tap"].removeprefix("Main/Canvas/"))
        elif ran:
            return
        g.advance(0.5)
    raise AssertionError("the guide did not end")


def won(s):
    return s["finish"].get("panels", {}).get("SuccessPanel")


def bot_to_the_win(g, seconds):
    g.send(cmd="autoplay", on=True)
    g.until(won, seconds, step=5)
    g.advance(4)
    g.click("UIFinish/SuccessPanel/btnVideoContinue")
    g.advance(6)


def burger_bar_tutorial(g):
    """A new player's first level of the burger bar, its guide followed, the rest by the bot."""
    first = first_level(0)
    g.advance(3)
    follow_guide(g)
    assert g.state()["level"]["index"] == first["id"]
    bot_to_the_win(g, first["clearanceTime"] + 30)


def dessert_cafe_tutorial(g):
    """The dessert café's first level with its guide, a new player gone straight there."""
    first = first_level(1)
    g.advance(3)
    g.send(cmd="level", index=first["id"], restaurant=1)
    g.advance(4)
    follow_guide(g)
    bot_to_the_win(g, first["clearanceTime"] + 30)


def busy_late_level(g):
    """The burger bar's busiest level, every station open, played by the bot to its end."""
    level = busiest_level(0)
    g.advance(3)
    g.send(cmd="guides", done=True)
    g.send(cmd="autoplay", on=True)
    g.send(cmd="progress", level=level["id"])
    g.send(cmd="level", index=level["id"])
    g.until(lambda s: s["gameState"] == "Finish", level["clearanceTime"] + 60, step=5)
    g.advance(5)


def between_levels(g):
    """Between levels: the prize wheel's first spin, an upgrade bought, a table decorated."""
    settings = json.load(open(f"{root}/content/game.json"))
    level = max(settings["prizeLevel"], settings["zsLevel"]) + 1
    g.advance(3)
    g.send(cmd="guides", done=True)
    g.send(cmd="progress", level=level)
    g.send(cmd="level", index=level)
    g.advance(6)
    # Left through the pause menu: back on the main screen the wheel opens for its free spin.
    for path in ("UIGame/TopBar/btnPause", "UIGame/PausePanel/Panel/btnQuit",
                 "UIGame/QuitPanel/Panel/btnQuitYes"):
        g.click(path)
        g.advance(0.2)
    s = g.until(lambda s: s["screens"]["wheel"]["open"] and s["screens"]["wheel"]["spinBtn"], 15)
    g.click("UIPrizeWhell/Panel/startBtn")
    s = g.until(lambda s: s["screens"]["wheel"]["payouts"] == 1 and s["screens"]["wheel"]["closeBtn"], 20)
    g.advance(1)
    g.click("UIPrizeWhell/Panel/closeBtn")
    g.until(lambda s: f"{MAIN}/levelUpBtn" in s["screens"]["buttons"], 10)
    g.click(f"{MAIN}/levelUpBtn")
    g.advance(1)
    assert g.send(cmd="upgrade")["bought"] is not None, "no upgrade the purse allows"
    g.advance(1)
    g.click("UILevelUp/Panel/CloseBtn")
    g.send(cmd="decorate", coins=1)
    g.until(lambda s: f"{MAIN}/decorateBtn" in s["screens"]["buttons"], 10)
    g.click(f"{MAIN}/decorateBtn")
    g.advance(1)
    task = next(b for b in g.state()["screens"]["buttons"]
                if re.fullmatch(r"UIDecorate/TaskPanel/Tasks/Task\d+/Lock", b))
    g.click(task)
    g.advance(1.5)
    g.click("UIDecorate/DetailPanel/ConfirmBtn")
    g.advance(8)
    d = g.state()["decoration"]
    assert any(p["owned"] != [0, 0] for p in d["points"]), d


SCENARIOS = {
    "burger-bar-tutorial": burger_bar_tutorial,
    "dessert-cafe-tutorial": dessert_cafe_tutorial,
    "busy-late-level": busy_late_level,
    "between-levels": between_levels,
}


def record():
    os.makedirs(folder, exist_ok=True)
    for name, scenario in SCENARIOS.items():
        path = f"{folder}/{name}.jsonl"
        g = Game(path)
        scenario(g)
        g.close()
        frames = json.loads(open(path).read().splitlines()[-1])["frame"]
        print(f"recorded {path}: {frames} frames")


def replay(path):
    return subprocess.run([game, "--headless", "--replay", path], capture_output=True, text=True,
                          timeout=600)


def test():
    have = sorted(f.removesuffix(".jsonl") for f in os.listdir(folder) if f.endswith(".jsonl"))
    assert have == sorted(SCENARIOS), f"recordings {have}, scenarios {sorted(SCENARIOS)}"
    # One command changed: the first state hash after it differs, and the playback says where.
    lines = open(f"{folder}/burger-bar-tutorial.jsonl").read().splitlines()
    entries = [json.loads(l) for l in lines]
    at = next(i for i, e in enumerate(entries) if e.get("cmd", {}).get("cmd") == "autoplay")
    entries[at]["cmd"]["on"] = False
    changed = entries[at]["frame"]
    diverges = next(e["frame"] for e in entries[at:] if "hash" in e or "end" in e)
    with tempfile.TemporaryDirectory() as tmp:
        path = f"{tmp}/changed.jsonl"
        with open(path, "w") as f:
            f.write("".join(json.dumps(e) + "\n" for e in entries))
        r = replay(path)
    assert r.returncode == 1, (r.returncode, r.stdout, r.stderr)
    assert f"frame {diverges}:" in r.stderr, (changed, diverges, r.stderr)
    print(f"replays: ok (the bot turned off at frame {changed} diverges at frame {diverges})")


if mode == "--record":
    record()
else:
    test()
PY
