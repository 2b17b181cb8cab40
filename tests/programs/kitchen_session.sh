#!/usr/bin/env bash
# A level played through the control interface: queued taps walk the cook in tap order and
# the hands follow their rules, as the snapshot tells.
set -euo pipefail
build=$1
bin="$build/countertop"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

out=$(printf '%s\n' \
  '{"cmd":"advance","seconds":3}' \
  '{"cmd":"level","index":2}' \
  '{"cmd":"advance","seconds":6}' \
  '{"cmd":"state"}' \
  '{"cmd":"tap","object":"RouBing"}' \
  '{"cmd":"tap","object":"MianBao"}' \
  '{"cmd":"tap","object":"RouBing"}' \
  '{"cmd":"tap","object":"RouBing"}' \
  '{"cmd":"advance","frames":2}' \
  '{"cmd":"state"}' \
  '{"cmd":"advance","seconds":6}' \
  '{"cmd":"state"}' |
  "$bin" --headless --data-dir "$data" --seed 3 --now "2026-03-01 10:00:00" --control -)

printf '%s\n' "$out" >"$data/out.jsonl"
python3 - "$data/out.jsonl" <<'PY'
import json, sys
replies = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()]
assert all(r["ok"] for r in replies), [r for r in replies if not r["ok"]]
states = [r["state"] for r in replies if r["cmd"] == "state"]
before, walking, after = (s["kitchen"] for s in states)

# The cook starts on the restaurant's start point with empty hands.
assert before["cook"]["position"] == [0.0, -2.0], before["cook"]
assert before["hands"]["count"] == 0
assert states[0]["level"]["state"] == "Playing", states[0]["level"]

# (The level starts through the loading screen and the HUD's opening.)
# Four taps queue four walks; the cook is under way.
assert walking["cook"]["walking"] and walking["cook"]["queue"] == 4, walking["cook"]

# Patty, bun (a raw patty takes no bun), patty: both hands hold a raw patty and the fourth
# offer finds them full.
cook = after["cook"]
assert not cook["walking"] and cook["queue"] == 0, cook
hands = after["hands"]
assert hands["count"] == 2, hands
for h in ("right", "left"):
    assert hands[h]["id"] == 23 and hands[h]["state"] == "Living", hands
# The last walk ended at the patty supply's stand point, above the middle table.
x, y = cook["position"]
supply = next(s for s in after["stations"] if s["name"] == "RouBing")
assert supply["unlocked"] and supply["state"] == "None" and supply["food"] is None, supply
assert y > 0.5 and -8 < x < -4, cook["position"]
PY
# A snack taken, parked on a tray, taken back and thrown away, in tap order, at a level that
# forbids throwing food away (its notice confirmed first): the gold stays at 0 and the level
# fails at once (revive offer).
out=$(printf '%s\n' \
  '{"cmd":"advance","seconds":3}' \
  '{"cmd":"progress","level":12}' \
  '{"cmd":"level","index":12}' \
  '{"cmd":"advance","seconds":6}' \
  '{"cmd":"click","ui":"NoviceGuideUI/NoThrowingGuide/Panel/Btn"}' \
  '{"cmd":"advance","seconds":1}' \
  '{"cmd":"tap","object":"XiaoChi_ShuTiao"}' \
  '{"cmd":"tap","object":"TuoPan1"}' \
  '{"cmd":"tap","object":"TuoPan1"}' \
  '{"cmd":"tap","object":"LaJiTong"}' \
  '{"cmd":"advance","seconds":1.2}' \
  '{"cmd":"state"}' \
  '{"cmd":"advance","seconds":6}' \
  '{"cmd":"state"}' |
  "$bin" --headless --data-dir "$data/tray" --seed 2 --now "2026-03-01 10:00:00" --control -)

printf '%s\n' "$out" >"$data/out.jsonl"
python3 - "$data/out.jsonl" <<'PY'
import json, sys
replies = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()]
assert all(r["ok"] for r in replies), [r for r in replies if not r["ok"]]
first, last = (r["state"] for r in replies if r["cmd"] == "state")
assert first["level"]["specialFail"] == [4], first["level"]
# The levels before 12 count as won: 12 is the next one to play, and 11 has a record.
assert first["level"]["unlockedLevel"] == 12, first["level"]
assert first["player"]["levelKeyCount"][0].get("11") == 0, first["player"]["levelKeyCount"]
# First stop, the fries: the snack in the right hand, the cook on his way to the tray.
assert first["kitchen"]["hands"]["right"]["id"] == 3, first["kitchen"]["hands"]
assert first["kitchen"]["cook"]["queue"] == 3, first["kitchen"]["cook"]
# Parked, taken back, thrown away: empty hands and trays, no gold below 0, the level failed.
k = last["kitchen"]
assert k["hands"]["count"] == 0 and k["cook"]["queue"] == 0, k["cook"]
assert all(s["food"] is None for s in k["stations"] if s["name"].startswith("TuoPan")), k
assert last["level"]["gold"] == 0, last["level"]
# The failure offers a revive and stops the clock while it waits.
assert last["hud"]["panels"]["RevivePanel"] and last["timeScale"] == 0, (last["hud"], last["timeScale"])
PY
echo "kitchen session: ok"
