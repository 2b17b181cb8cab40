#!/usr/bin/env bash
# The decoration through the program's control interface, saved and read back: from the main
# screen's button a mission is paid in decoration coins and its table stands in the dining
# hall; a second run on the same data folder finds it there, and the coin spent.
set -euo pipefail
build=$1
bin="$build/countertop"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
main="UIMain/basePanel/interactionPanel/interactionBottomModel/decorateBtn"
run() { "$bin" --headless --data-dir "$data" --seed 3 --now "$1" --control -; }

first=$(printf '%s\n' \
  '{"cmd":"advance","seconds":3}' '{"cmd":"guides","done":true}' '{"cmd":"progress","level":4}' \
  '{"cmd":"restaurant","index":1}' '{"cmd":"advance","seconds":4}' \
  '{"cmd":"restaurant","index":0}' '{"cmd":"advance","seconds":6}' \
  '{"cmd":"decorate","coins":1}' \
  "{\"cmd\":\"click\",\"ui\":\"$main\"}" '{"cmd":"advance","seconds":1}' \
  '{"cmd":"click","ui":"UIDecorate/TaskPanel/Tasks/Task2/Lock"}' '{"cmd":"advance","seconds":1.5}' \
  '{"cmd":"state"}' \
  '{"cmd":"click","ui":"UIDecorate/DetailPanel/ConfirmBtn"}' '{"cmd":"advance","seconds":8}' \
  '{"cmd":"state"}' '{"cmd":"focus","value":false}' '{"cmd":"advance","frames":2}' | \
  run "2026-03-01 10:00:00")
second=$(printf '%s\n' '{"cmd":"advance","seconds":8}' '{"cmd":"state"}' | run "2026-03-01 11:00:00")

printf '%s\n' "$first" >"$data/first.jsonl"
printf '%s\n' "$second" >"$data/second.jsonl"
python3 - "$data/first.jsonl" "$data/second.jsonl" <<'PY'
import json, sys
first = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()]
second = [json.loads(l) for l in open(sys.argv[2]).read().splitlines()]
assert all(r["ok"] for r in first + second), [r for r in first + second if not r["ok"]]
states = [r["state"] for r in first if r["cmd"] == "state"]
styleView, after = states
assert styleView["screens"]["open"] == ["UIDecorate"], styleView["screens"]["open"]
assert "UIDecorate/DetailPanel/ConfirmBtn" in styleView["screens"]["buttons"]
point = styleView["decoration"]["points"][0]
assert point["sprite"] == "zs_zhuozi_1" and point["owned"] == [0, 0], point  # a preview
d = after["decoration"]
assert after["screens"]["open"] == ["UIMain"], after["screens"]["open"]
assert d["coins"] == 0 and d["group"] == 1, d
assert d["points"][0] == dict(point, style=1, owned=[1, 0]), d["points"][0]
assert all(p["sprite"] == "" for p in d["points"][1:]), "only the first point is decorated"
again = second[-1]["state"]["decoration"]
assert again["points"][0]["sprite"] == "zs_zhuozi_1" and again["coins"] == 0, again
PY
