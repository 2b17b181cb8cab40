#!/usr/bin/env bash
# The same seed, date and input give the same game: the bot plays the longest level of each
# restaurant headless to its end, and the game's own hash of its end state (the "hash" command,
# the one replays record) must equal the recorded one.
# A change that is meant to change the game (a rule, a fix, new tables, a new snapshot field)
# re-records with --record; a change that is not (speed, memory, drawing) must leave it alone.
#
#   tests/programs/end_state_hash.sh BUILD_DIR [--record | --dump DIR]
# --dump writes each end state as JSON into DIR, to compare two builds' states field by field.
set -euo pipefail
build=$1
record=${2:-}
dump=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
recorded="$root/tests/data/end-state-hashes.json"

python3 - "$build" "$root" "$recorded" "$record" "$dump" <<'PY'
import json, os, subprocess, sys, tempfile

build, root, recorded, record, dump = sys.argv[1:6]


def longest_level(table):
    levels = json.load(open(f"{root}/content/tables/{table}"))
    return max(levels, key=lambda lv: (lv["clearanceTime"], lv["id"]))


def end_state(restaurant, level):
    with tempfile.TemporaryDirectory() as data:
        cmds = [{"cmd": "advance", "seconds": 3}, {"cmd": "autoplay", "on": True}]
        if restaurant:
            cmds += [{"cmd": "restaurant", "index": restaurant}, {"cmd": "advance", "seconds": 4}]
        cmds += [{"cmd": "progress", "level": level["id"]}, {"cmd": "level", "index": level["id"]},
                 # through the level's own end and the result screen's opening
                 {"cmd": "advance", "seconds": level["clearanceTime"] + 40},
                 {"cmd": "state"}, {"cmd": "hash"}]
        out = subprocess.run(
            [f"{build}/countertop", "--headless", "--data-dir", data, "--seed", "7",
             "--now", "2026-03-01 10:00:00", "--control", "-"],
            input="".join(json.dumps(c) + "\n" for c in cmds), capture_output=True, text=True,
            timeout=600, check=True).stdout.splitlines()
    replies = [json.loads(line) for line in out]
    assert len(replies) == len(cmds) and all(r["ok"] for r in replies), replies[:-1]
    state = replies[-2]["state"]
    assert state["gameState"] == "Finish", (state["gameState"], state["level"])
    # Where this run keeps its files (a fresh temporary folder each time) is not game state;
    # the game's hash leaves it out too.
    state.pop("paths", None)
    return replies[-1]["hash"], state


got, summary = {}, {}
for restaurant, table in ((0, "level.json"), (1, "level2.json")):
    level = longest_level(table)
    key = f"restaurant {restaurant} level {level['id']}"
    got[key], s = end_state(restaurant, level)
    summary[key] = {k: s["level"][k] for k in ("gold", "guestsServed", "timeLeft")}
    if record == "--dump":
        os.makedirs(dump, exist_ok=True)
        with open(os.path.join(dump, f"restaurant-{restaurant}.json"), "w") as f:
            json.dump(s, f, indent=1, sort_keys=True)

if record == "--record":
    with open(recorded, "w") as f:
        json.dump(got, f, indent=2, sort_keys=True)
        f.write("\n")
    print(f"recorded {recorded}: {json.dumps(summary)}")
    sys.exit(0)
if record == "--dump":
    print(f"wrote the end states to {dump}: {json.dumps(summary)}")
    sys.exit(0)

try:
    want = json.load(open(recorded))
except FileNotFoundError:
    want = {}
if got != want:
    print(f"the end state differs from the recorded one\n  recorded: {want}\n  now:      {got}\n"
          f"  this run: {json.dumps(summary)}\n"
          "A change meant to change the game (rules, fixes, tables, snapshot fields) re-records:\n"
          f"  bash tests/programs/end_state_hash.sh {build} --record\n"
          "and commits tests/data/end-state-hashes.json. A change that should not change the game "
          "(speed, memory, drawing) has broken determinism: find out why instead.",
          file=sys.stderr)
    sys.exit(1)
PY
