#!/usr/bin/env bash
# Played headless as a player would who goes on from level to level buying the upgrades the gold
# allows, every level of both restaurants is won at the first try by the instant bot, and the
# first levels of each by the human-paced bot; the balance report is written. (The full run of
# both paces over all 120 levels is scripts/balance-report.)
set -euo pipefail
build=$1
tool="$(dirname "$0")/../../tools/bot-levels"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$tool" "$build" --quiet --progressing
python3 "$tool" "$build" --quiet --pace human --progressing --levels 1-15 --report "$out"
python3 - "$out" <<'PY'
import json, os, sys
d = sys.argv[1]
doc = json.load(open(os.path.join(d, "balance.json")))
levels = doc["levels"]
assert len(levels) == 30 and all(l["result"] == "won" for l in levels), levels
for l in levels:
    assert 0 < l["timeUsed"] <= l["time"] <= 300, l
# A progressing player buys upgrades on the way.
assert max(l["upgrades"] for l in levels if l["restaurant"] == 0) > 0, levels
page = open(os.path.join(d, "index.html"), encoding="utf-8").read()
assert page.count("<svg") >= 6 and "<script" not in page, page[:200]
PY
echo "bot levels: ok"
