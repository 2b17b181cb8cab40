#!/usr/bin/env bash
# The control interface's level command starts a level the way a player does: through the
# loading screen and the HUD, whose opening slide ends in play; quitting from the pause menu
# costs a heart and goes back through the loading screen to the main screen.
set -euo pipefail
build=$1
bin="$build/countertop"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

out=$(printf '%s\n' \
  '{"cmd":"advance","seconds":8}' \
  '{"cmd":"level","index":2}' \
  '{"cmd":"advance","seconds":1}' \
  '{"cmd":"state"}' \
  '{"cmd":"advance","seconds":4}' \
  '{"cmd":"state"}' \
  '{"cmd":"level","index":9999}' \
  '{"cmd":"click","ui":"UIGame/TopBar/btnPause"}' '{"cmd":"advance","frames":5}' \
  '{"cmd":"click","ui":"UIGame/PausePanel/Panel/btnQuit"}' '{"cmd":"advance","frames":5}' \
  '{"cmd":"click","ui":"UIGame/QuitPanel/Panel/btnQuitYes"}' '{"cmd":"advance","seconds":6}' \
  '{"cmd":"state"}' |
  "$bin" --headless --data-dir "$data" --seed 3 --now "2026-03-01 10:00:00" --control -)

printf '%s\n' "$out" >"$data/out.jsonl"
python3 - "$data/out.jsonl" <<'PY'
import json, sys
replies = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()]
adv, level, adv1, loading, adv4, playing, bad = replies[:7]
assert all(r["ok"] for r in replies[7:]), replies[7:]
back = replies[-1]["state"]
assert level["ok"] and level["level"] == 2 and level.get("loading") is True, level
s = loading["state"]
assert s["screens"]["open"] == ["UILoading"], s["screens"]
assert s["screens"]["loading"]["running"], s["screens"]
s = playing["state"]
assert s["screens"]["open"] == ["UIGame"], s["screens"]
assert s["level"]["index"] == 2 and s["gameState"] == "Playing", (s["level"], s["gameState"])
lv = s["level"]
target = lv["targetGuests"] if lv["targetType"] == 2 else int(lv["targetGold"])
assert s["hud"]["progress"] == "0 / %d" % target, (s["hud"], lv)
assert not bad["ok"] and "no level" in bad["error"], bad
assert "UIMain" in back["screens"]["open"], back["screens"]
assert back["level"]["hearts"] == lv["hearts"] - 1, (back["level"]["hearts"], lv["hearts"])
PY
