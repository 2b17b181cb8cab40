#!/usr/bin/env bash
# Every way out of a headless run saves, as closing the window does: the quit command, the end
# of the command input, and the end of a bounded run.
set -euo pipefail
build=$1
bin="$build/countertop"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() { "$bin" --headless --data-dir "$data/game" --seed 3 --now "2026-03-01 10:00:00" "$@"; }

# A bounded run with no commands leaves the device record written.
run --seconds 9 >/dev/null 2>&1
test -s "$data/game/gamedb/db_userdata.dat" || { echo "a bounded run saved nothing"; exit 1; }

# Decoration coins handed over, then the quit command; then the same with the input just ending.
printf '%s\n' '{"cmd":"advance","seconds":2}' '{"cmd":"decorate","coins":7}' '{"cmd":"quit"}' |
  run --control - >/dev/null 2>&1
printf '%s\n' '{"cmd":"advance","seconds":2}' '{"cmd":"decorate","coins":2}' |
  run --control - >/dev/null 2>&1

out=$(printf '%s\n' '{"cmd":"advance","seconds":2}' '{"cmd":"state"}' | run --control - 2>/dev/null)
printf '%s\n' "$out" >"$data/out.jsonl"
python3 - "$data/out.jsonl" <<'PY'
import json, sys
state = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()][-1]["state"]
coins = state["level"]["currencies"]["decorateCoin"]
assert coins == 9, f"decoration coins after quit (7) and end of input (2): {coins}"
PY
