#!/usr/bin/env bash
# A new player's first session through the real binary, by clicks on screen buttons only: level 1
# opens by itself, runs out of time, the revive offer is declined, the loss is confirmed, the
# upgrade screen closes onto the main screen, and the start button leads through the level list
# and the loading screen into the level again.
set -euo pipefail
build=$1
bin="$build/countertop"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

main=UIMain/basePanel/interactionPanel/interactionBottomModel
out=$(printf '%s\n' \
  '{"cmd":"advance","seconds":8}' \
  '{"cmd":"state"}' \
  '{"cmd":"advance","seconds":90}' \
  '{"cmd":"state"}' \
  '{"cmd":"click","ui":"UIGame/RevivePanel/Panel/btnReviveClose"}' \
  '{"cmd":"advance","seconds":3}' \
  '{"cmd":"state"}' \
  '{"cmd":"click","ui":"UIFinish/FailPanel/btnFailContinue"}' \
  '{"cmd":"advance","seconds":4}' \
  '{"cmd":"state"}' \
  '{"cmd":"click","ui":"UILevelUp/Panel/CloseBtn"}' \
  '{"cmd":"advance","seconds":1}' \
  '{"cmd":"state"}' \
  "{\"cmd\":\"click\",\"ui\":\"$main/baseStartBtn\"}" \
  '{"cmd":"advance","frames":2}' \
  '{"cmd":"click","ui":"UILevelList/Panel/StartBtn"}' \
  '{"cmd":"advance","frames":2}' \
  '{"cmd":"state"}' \
  '{"cmd":"advance","seconds":5}' \
  '{"cmd":"state"}' |
  "$bin" --headless --data-dir "$data" --seed 3 --now "2026-03-01 10:00:00" --control -)

python3 - "$out" <<'PY'
import json, sys
replies = [json.loads(l) for l in sys.argv[1].splitlines()]
assert all(r["ok"] for r in replies), [r for r in replies if not r["ok"]]
playing, revive, failed, upgrade, main, loading, again = (
    r["state"] for r in replies if r["cmd"] == "state")

assert playing["screens"]["open"] == ["UIGame"], playing["screens"]
assert playing["level"]["state"] == "Playing" and playing["level"]["index"] == 1

assert revive["hud"]["panels"]["RevivePanel"], revive["hud"]
assert revive["timeScale"] == 0
assert "UIGame/RevivePanel/Panel/btnReviveClose" in revive["screens"]["buttons"]

assert failed["finish"]["panels"]["FailPanel"], failed["finish"]
assert failed["level"]["hearts"] == 4, failed["level"]

assert upgrade["screens"]["open"] == ["UILevelUp"], upgrade["screens"]
assert upgrade["screens"]["levelUp"]["cards"], upgrade["screens"]["levelUp"]

assert main["screens"]["open"] == ["UIMain"], main["screens"]
m = main["screens"]["main"]
assert m["level"] == "1" and m["hearts"] == "4" and m["heartTime"] != "FULL", m
assert m["powerPlus"] and not m["fullHeart"], m
assert main["level"]["state"] == "Start"

assert loading["screens"]["open"] == ["UILoading"], loading["screens"]
assert again["screens"]["open"] == ["UIGame"], again["screens"]
assert again["level"]["state"] == "Playing", again["level"]
PY
