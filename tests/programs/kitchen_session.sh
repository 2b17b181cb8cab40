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

python3 - "$out" <<'PY'
import json, sys
replies = [json.loads(l) for l in sys.argv[1].splitlines()]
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
echo "kitchen session: ok"
