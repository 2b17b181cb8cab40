#!/usr/bin/env bash
# The game date is the device clock: the saved last-seen time keeps to it however long the game
# runs, and hearts come back for the whole time away, the session before not counted against it.
set -euo pipefail
build=$1
bin="$build/countertop"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() { "$bin" --headless --data-dir "$data/game" --seed 3 --control - "$@" 2>/dev/null; }

# A level quit from the pause menu costs a heart; ten minutes pass on the main screen before the
# game is left.
printf '%s\n' \
  '{"cmd":"advance","seconds":8}' \
  '{"cmd":"level","index":2}' '{"cmd":"advance","seconds":5}' \
  '{"cmd":"click","ui":"UIGame/TopBar/btnPause"}' '{"cmd":"advance","frames":5}' \
  '{"cmd":"click","ui":"UIGame/PausePanel/Panel/btnQuit"}' '{"cmd":"advance","frames":5}' \
  '{"cmd":"click","ui":"UIGame/QuitPanel/Panel/btnQuitYes"}' '{"cmd":"advance","seconds":6}' \
  '{"cmd":"state"}' \
  '{"cmd":"advance","seconds":100}' '{"cmd":"state"}' \
  '{"cmd":"advance","seconds":500}' '{"cmd":"state"}' |
  run --now "2026-03-01 10:00:00" >"$data/first.jsonl"
# Back 21 minutes after leaving: more than the 20 the heart still had to go.
printf '%s\n' '{"cmd":"advance","seconds":3}' '{"cmd":"state"}' |
  run --now "2026-03-01 10:31:55" >"$data/second.jsonl"

python3 - "$data/first.jsonl" "$data/second.jsonl" <<'PY'
import json, sys
from datetime import datetime
def states(path):
    return [r["state"] for r in map(json.loads, open(path).read().splitlines()) if "state" in r]
def date(text):
    return datetime.strptime(text, "%Y-%m-%d %H:%M:%S")
lost, after100, leaving = states(sys.argv[1])
assert lost["level"]["hearts"] == 4, lost["level"]
for s in (after100, leaving):
    gap = abs((date(s["player"]["offLineTime"]) - date(s["now"])).total_seconds())
    assert gap <= 1, (s["now"], s["player"]["offLineTime"])
back = states(sys.argv[2])[-1]
assert back["level"]["hearts"] == 5, (leaving["level"], back["level"])
PY
