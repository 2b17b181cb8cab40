#!/usr/bin/env bash
# The prize wheel through the real binary, by clicks only: a player who has won five levels comes
# back to the main screen, the wheel opens by itself for its first, free spin (no closing before
# it), turns, stops with the won slot under the pointer and pays it once; closed, it opens again
# from the store strip, where the next spin asks for a video.
# With a third argument the screenshots of the wheel and the strip are written to that folder.
set -euo pipefail
build=$1
shots=${3:-}
bin="$build/countertop"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

shot() { [ -n "$shots" ] && printf '{"cmd":"screenshot","path":"%s.png"}\n' "$1"; true; }
click() { printf '{"cmd":"click","ui":"%s"}\n' "$1"; }

out=$( {
  printf '%s\n' '{"cmd":"advance","seconds":6}' '{"cmd":"progress","level":6}' \
    '{"cmd":"level","index":6}' '{"cmd":"advance","seconds":6}'
  click UIGame/TopBar/btnPause; printf '%s\n' '{"cmd":"advance","frames":10}'
  click UIGame/PausePanel/Panel/btnQuit; printf '%s\n' '{"cmd":"advance","frames":10}'
  click UIGame/QuitPanel/Panel/btnQuitYes; printf '%s\n' '{"cmd":"advance","seconds":8}' '{"cmd":"state"}'
  shot wheel-first
  click UIPrizeWhell/Panel/startBtn; printf '%s\n' '{"cmd":"advance","seconds":2}' '{"cmd":"state"}'
  shot wheel-spinning
  printf '%s\n' '{"cmd":"advance","seconds":12}' '{"cmd":"state"}'
  shot wheel-paid
  click UIPrizeWhell/Panel/closeBtn; printf '%s\n' '{"cmd":"advance","seconds":1}' '{"cmd":"state"}'
  shot main-store-strip
  click UIMain/StoreUI/prizeWhellBtn; printf '%s\n' '{"cmd":"advance","seconds":1}' '{"cmd":"state"}'
  click UIPrizeWhell/Panel/startBtn; printf '%s\n' '{"cmd":"advance","seconds":1}' '{"cmd":"state"}'
} | "$bin" --headless --window 1280x720 --data-dir "$data" --seed 5 --now "2026-03-01 10:00:00" \
    --screenshots "${shots:-$data/screenshots}" --control -)

printf '%s\n' "$out" >"$data/out.jsonl"
python3 - "$data/out.jsonl" <<'PY'
import json, sys
replies = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()]
assert all(r["ok"] for r in replies), [r for r in replies if not r["ok"]]
first, spinning, paid, closed, again, video = (
    r["state"] for r in replies if r["cmd"] == "state")

def wheel(s):
    return s["screens"]["wheel"]

w = wheel(first)
assert first["screens"]["open"] == ["UIMain", "UIPrizeWhell"], first["screens"]["open"]
assert w["open"] and w["free"] and w["spinBtn"] and not w["closeBtn"], w
assert w["store"] == {"shown": True, "gemBtn": True, "wheelBtn": True}, w["store"]
assert w["device"]["first"], w

w = wheel(spinning)
assert w["state"] in (1, 2) and not w["spinBtn"] and not w["closeBtn"], w

w = wheel(paid)
assert w["state"] == 0 and w["payouts"] == 1, w
assert w["underPointer"] == w["rollID"], w
lo, hi = 45 * w["rollID"] + 5, 45 * w["rollID"] + 40
assert lo - 1e-3 <= w["angle"] <= hi + 1e-3, w
assert w["closeBtn"] and w["spinBtn"] and w["videoMark"] and not w["free"], w
before = first["screens"]["main"]
after = paid["screens"]["main"]
gained = (int(after["gold"]) - int(before["gold"]), int(after["diamond"]) - int(before["diamond"]))
assert sorted(gained)[0] == 0 and sorted(gained)[1] > 0, (gained, before, after)
assert int(after["gold"]) == paid["player"]["gold"], (after, paid["player"]["gold"])

assert closed["screens"]["open"] == ["UIMain"], closed["screens"]["open"]
assert "UIMain/StoreUI/prizeWhellBtn" in closed["screens"]["buttons"], closed["screens"]["buttons"]
assert wheel(closed)["store"]["shown"]

w = wheel(again)
assert w["open"] and w["closeBtn"] and w["videoMark"] and not w["free"], w
w = wheel(video)
assert w["state"] == 0 and w["payouts"] == 1 and not w["spinBtn"], w
assert video["ads"]["playing"] and video["ads"]["rewardType"] == 7, video["ads"]
PY
