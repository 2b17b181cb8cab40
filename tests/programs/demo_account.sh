#!/usr/bin/env bash
# The headless demo (no bounds, no control) tells in a few lines what the bot did with the first
# level, where the save and the log went and how to go on; the raw snapshot only on request.
set -euo pipefail
build=$1
bin="$build/countertop"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; echo "$out"; exit 1; }

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --data-dir "$tmp/data" --seed 3 2>"$tmp/err")
[ -s "$tmp/err" ] && { out=$(cat "$tmp/err"); fail "the demo wrote to stderr"; }
lines=$(wc -l <<<"$out")
[ "$lines" -le 20 ] || fail "$lines lines: not a short account"
grep -q '{"' <<<"$(head -n 6 <<<"$out")" && fail "raw JSON in the account"
grep -Eq '^  played: +level [0-9]+ of the burger bar: (won|lost), [0-9]+ (gold|of the)' <<<"$out" \
  || fail "no level played"
grep -Eq '^  purse: +[0-9]+ gold, [0-9]+ diamonds?, [0-9]+ hearts?$' <<<"$out" || fail "no purse"
taps=$(sed -nE 's/^  the bot: +([0-9]+) taps.*/\1/p' <<<"$out")
[ "${taps:-0}" -gt 0 ] || fail "the bot did nothing"
grep -q "^  saved in: $tmp/data/gamedb$" <<<"$out" || fail "where the save went"
[ -s "$tmp/data/gamedb/db_user.dat" ] || fail "the save is not where the account says"
grep -q "^  log: \+$tmp/data/countertop.log$" <<<"$out" || fail "where the log went"
grep -q "Scene - Main has been Loaded" "$tmp/data/countertop.log" || fail "the log file is empty"
grep -q -- "--autoplay" <<<"$out" && grep -q -- "--control -" <<<"$out" || fail "how to go on"

# The full snapshot on request: the same account, then the state as the last line.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --data-dir "$tmp/data2" --seed 3 --frames 120 \
  --print-state 2>/dev/null)
tail -n 1 <<<"$out" | python3 -c '
import json, sys
s = json.loads(sys.stdin.read())
assert s["frame"] == 120 and "level" in s and "bot" in s, s.keys()' || fail "no snapshot"
echo "ok: the demo's account"
