#!/usr/bin/env bash
# A new player's first session through the real binary, by clicks on screen buttons only: level 1
# opens by itself with its guide, which is followed tap by tap on its box and hand; the guide is
# finished and its guests alone do not reach the target, so the rest of the level is played at a
# person's pace (the human-paced bot, tapping through the same input) until it is won. On the main screen the drink-upgrade guide pays the cola
# machine's first upgrade and starts level 2, which runs out of time: the revive offer is
# declined, the loss is confirmed, the upgrade screen (over the main screen) closes onto it, and
# the start button leads through the level list and the loading screen into the level again.
set -euo pipefail
build=$1
bin="$build/countertop"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

main=UIMain/basePanel/interactionPanel/interactionBottomModel
box='{"cmd":"click","ui":"NoviceGuideUI/Dialog/Box"}'
hand='{"cmd":"click","ui":"NoviceGuideUI/Dialog/Hand"}'
wait() { echo "{\"cmd\":\"advance\",\"seconds\":$1}"; }
# The first level's guide: the welcome, the burger (patty, griddle twice, bun, serve), the coins,
# the cola (pour, take, serve), the fries (take, serve) and the last word. Each wait covers the
# cook's walk and the cooking; the guide waits for the game in between.
tutorial() {
  echo "$box"; wait 3
  for w in 4 4 3 3 4 3 5 6 6 4 5; do echo "$hand"; wait "$w"; done
  echo "$box"; wait 1
}
out=$({
  wait 8
  echo '{"cmd":"state"}'
  tutorial
  echo '{"cmd":"state"}'
  echo '{"cmd":"autoplay","on":true,"pace":"human","seed":3}'
  wait 94
  echo '{"cmd":"autoplay","on":false}'
  echo '{"cmd":"state"}'
  echo '{"cmd":"click","ui":"UIFinish/SuccessPanel/btnVideoContinue"}'
  wait 10
  # Back on the main screen the drink-upgrade guide leads: the upgrade button, the cola
  # machine's card (paid), the upgrade screen's close button and the start button.
  for w in 1.5 1 1.5 2; do echo "$hand"; wait "$w"; done
  wait 6
  echo '{"cmd":"state"}'
  wait 130
  echo '{"cmd":"state"}'
  echo '{"cmd":"click","ui":"UIGame/RevivePanel/Panel/btnReviveClose"}'
  wait 3
  echo '{"cmd":"state"}'
  echo '{"cmd":"click","ui":"UIFinish/FailPanel/btnFailContinue"}'
  wait 4
  echo '{"cmd":"state"}'
  echo '{"cmd":"click","ui":"UILevelUp/Panel/CloseBtn"}'
  wait 1
  echo '{"cmd":"state"}'
  echo "{\"cmd\":\"click\",\"ui\":\"$main/baseStartBtn\"}"
  echo '{"cmd":"advance","frames":2}'
  echo '{"cmd":"click","ui":"UILevelList/Panel/StartBtn"}'
  echo '{"cmd":"advance","frames":2}'
  echo '{"cmd":"state"}'
  wait 5
  echo '{"cmd":"state"}'
} | "$bin" --headless --data-dir "$data" --seed 3 --now "2026-03-01 10:00:00" --control -)

printf '%s\n' "$out" >"$data/out.jsonl"
python3 - "$data/out.jsonl" <<'PY'
import json, sys
replies = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()]
assert all(r["ok"] for r in replies), [r for r in replies if not r["ok"]]
guided, taught, won, playing, revive, failed, upgrade, main, loading, again = (
    r["state"] for r in replies if r["cmd"] == "state")

# The first guest's order opens the guide; the level waits for it.
assert guided["guide"]["running"] == "FirstShopGuide", guided["guide"]
assert guided["level"]["state"] == "Pause" and guided["level"]["index"] == 1, guided["level"]
assert guided["screens"]["buttons"] == ["NoviceGuideUI/Dialog/Box"], guided["screens"]["buttons"]
assert taught["guide"]["running"] is None and taught["level"]["state"] == "Playing", taught
assert taught["level"]["gold"] > 0, taught["level"]
# What the guide's guests pay is short of the target: the level is not won by the guide alone.
assert taught["level"]["gold"] < taught["level"]["targetGold"], taught["level"]
assert won["finish"]["panels"]["SuccessPanel"], won["finish"]

assert playing["screens"]["open"] == ["UIGame"], playing["screens"]
assert playing["level"]["state"] == "Playing" and playing["level"]["index"] == 2
assert 1 in playing["guide"]["finished"] and 2 in playing["guide"]["finished"], playing["guide"]
cola = next(c for c in playing["screens"]["levelUp"]["cards"] if c["id"] == 3)
assert cola["level"] == 2, cola

assert revive["hud"]["panels"]["RevivePanel"], revive["hud"]
assert revive["timeScale"] == 0
assert "UIGame/RevivePanel/Panel/btnReviveClose" in revive["screens"]["buttons"]

assert failed["finish"]["panels"]["FailPanel"], failed["finish"]
assert failed["level"]["hearts"] == 4, failed["level"]

# Over the main screen, whose gold and diamond bars show what the player can afford.
assert upgrade["screens"]["open"] == ["UIMain", "UILevelUp"], upgrade["screens"]
assert upgrade["screens"]["levelUp"]["cards"], upgrade["screens"]["levelUp"]
shown = upgrade["screens"]["main"]
assert shown["gold"] == str(upgrade["player"]["gold"]), shown

assert main["screens"]["open"] == ["UIMain"], main["screens"]
m = main["screens"]["main"]
assert m["level"] == "2" and m["hearts"] == "4" and m["heartTime"] != "FULL", m
assert m["powerPlus"] and not m["fullHeart"], m
assert main["level"]["state"] == "Start"

assert loading["screens"]["open"] == ["UILoading"], loading["screens"]
assert again["screens"]["open"] == ["UIGame"], again["screens"]
assert again["level"]["state"] == "Playing", again["level"]
PY
