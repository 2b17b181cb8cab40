#!/usr/bin/env bash
# The control interface end to end through the real binary.
set -euo pipefail
build=$1
bin="$build/countertop"
root=$(cd "$(dirname "$0")/../.." && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

out=$(printf '%s\n' \
  '{"cmd":"advance","seconds":2}' \
  '{"cmd":"state"}' \
  'this is not json' \
  '{"cmd":"no-such-command"}' \
  '{"cmd":"advance"}' \
  '{"cmd":"log","since":0}' \
  '{"cmd":"focus","value":false}' \
  '{"cmd":"advance","frames":3}' \
  '{"cmd":"quit"}' \
  '{"cmd":"state"}' |
  "$bin" --headless --data-dir "$data" --seed 7 --now "2026-03-01 10:00:00" --control -)

printf '%s\n' "$out" >"$data/out.jsonl"
python3 - "$data/out.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()]
assert len(lines) == 9, f"expected 9 replies (nothing after quit), got {len(lines)}: {lines}"
adv, state, bad, unknown, noarg, log, focus, adv3, quit = lines
assert adv["ok"] and adv["frame"] == 120, adv
assert state["ok"] and state["state"]["frame"] == 120, state
assert state["state"]["now"] == "2026-03-01 10:00:02", state
assert state["state"]["timeScale"] == 1, state
assert not bad["ok"] and "malformed" in bad["error"], bad
assert not unknown["ok"] and "unknown command" in unknown["error"], unknown
assert not noarg["ok"], noarg
assert log["ok"] and isinstance(log["lines"], list), log
assert focus["ok"] and focus["focused"] is False, focus
assert adv3["frame"] == 123, adv3
assert quit["ok"], quit
PY

# End of input ends the run like quit.
out=$(printf '{"cmd":"advance","frames":1}\n' | "$bin" --headless --data-dir "$data" --control -)
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ]

# A headless screenshot is drawn offscreen, without any display, and written whole.
if [ -e "$build/countertop-frontend.so" ] || ldd "$bin" | grep -q libSDL2; then
  out=$(printf '%s\n' '{"cmd":"advance","frames":2}' \
    '{"cmd":"screenshot","path":"shot.png"}' '{"cmd":"screenshot"}' |
    env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --headless --data-dir "$data" --screenshots "$data" \
      --control -)
  printf '%s\n' "$out" >"$data/out.jsonl"
  python3 - "$data/out.jsonl" "$data/shot.png" <<'PY'
import json, struct, sys
adv, shot, missing = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()]
assert shot["ok"] and (shot["width"], shot["height"]) == (1920, 1080), shot
assert not missing["ok"] and "path" in missing["error"], missing
png = open(sys.argv[2], "rb").read()
assert png[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
assert struct.unpack(">II", png[16:24]) == (1920, 1080), "wrong size in the PNG header"
PY
  [ ! -e "$data/shot.png.tmp" ]

  # Screenshots stay inside their folder (by default <data>/screenshots) and write over nothing
  # but an earlier picture: no way out, no new folders, no device, link or folder replaced.
  shots="$data/data2/screenshots"
  mkdir -p "$shots/old" "$data/outside"
  ln -s /dev/null "$shots/device.png"
  ln -s "$data/outside" "$shots/link"
  printf '%s\n' '{"cmd":"screenshot","path":"../escape.png"}' \
    "{\"cmd\":\"screenshot\",\"path\":\"$data/outside/absolute.png\"}" \
    '{"cmd":"screenshot","path":"new/folder.png"}' '{"cmd":"screenshot","path":"device.png"}' \
    '{"cmd":"screenshot","path":"link/through.png"}' '{"cmd":"screenshot","path":"old"}' \
    '{"cmd":"screenshot","path":"bell\u0007.png"}' '{"cmd":"screenshot","path":"a/./b.png"}' \
    '{"cmd":"screenshot","path":"old/fine.png"}' '{"cmd":"screenshot","path":"old/fine.png"}' |
    env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --headless --data-dir "$data/data2" \
      --control - >"$data/shots.jsonl"
  python3 - "$data/shots.jsonl" "$shots" <<'PY'
import json, os, sys
replies = [json.loads(l) for l in open(sys.argv[1])]
assert len(replies) == 10, replies
for r in replies[:8]:
    assert not r["ok"] and r["error"], r
for r in replies[8:]:
    assert r["ok"] and r["path"] == os.path.join(sys.argv[2], "old/fine.png"), r
PY
  [ ! -e "$data/data2/escape.png" ] && [ ! -e "$data/outside/absolute.png" ]
  [ ! -e "$shots/new" ] && [ -L "$shots/device.png" ] && [ -z "$(ls "$data/outside")" ]
  [ -d "$shots/old" ] && [ -f "$shots/old/fine.png" ]
fi

# A folder given as the command file is an error, not an empty run.
set +e
"$bin" --headless --data-dir "$data" --control "$data" >/dev/null 2>"$data/err"; rc=$?
set -e
[ $rc -eq 2 ] && grep -q folder "$data/err"

# A progress past the restaurant's last level is refused at once.
out=$(printf '%s\n' '{"cmd":"advance","seconds":2}' '{"cmd":"progress","level":1000000000}' |
  timeout 20 "$bin" --headless --data-dir "$data" --control - | tail -1)
python3 -c 'import json,sys; r=json.loads(sys.argv[1]); assert not r["ok"] and "up to" in r["error"], r' "$out"

# A level of each restaurant starts through the level command with the shipped content.
levels=$(mktemp -d)
# (Through the loading screen and the HUD's opening: play begins a few seconds later.)
# Level 60's extra rule is told first: its notice is confirmed.
printf '%s\n' '{"cmd":"advance","seconds":2}' '{"cmd":"level","index":60}' \
  '{"cmd":"advance","seconds":6}' '{"cmd":"click","ui":"NoviceGuideUI/NoAngryGuide/Panel/Btn"}' \
  '{"cmd":"advance","seconds":1}' '{"cmd":"state"}' '{"cmd":"level","index":14,"restaurant":1}' \
  '{"cmd":"advance","seconds":10}' '{"cmd":"state"}' '{"cmd":"level","index":1,"restaurant":5}' |
  "$bin" --headless --control - --data-dir "$levels" >"$levels/out.jsonl"
python3 - "$levels/out.jsonl" "$root" <<'PY'
import json, sys
root = sys.argv[2]
replies = [json.loads(l) for l in open(sys.argv[1])]
snaps = [r["state"] for r in replies if r.get("cmd") == "state"]
states = [s["level"] for s in snaps]
# The dessert café's level 14 opens with its milky-tea guide for a new player: the level waits.
assert [(s["index"], s["state"]) for s in states] == [(60, "Playing"), (14, "Pause")], states
assert snaps[1]["guide"]["running"] == "MilkyTeaGuid", snaps[1]["guide"]
tables = [json.load(open(f"{root}/content/tables/{t}.json")) for t in ("level", "level2")]
own = [next(l["targetAmount"] for l in tables[rt] if l["id"] == s["index"])
       for rt, s in zip((0, 1), states)]
assert [s["targetGold"] for s in states] == own, ("each level reads its own table", states, own)
assert not replies[-1]["ok"] and "restaurant" in replies[-1]["error"], replies[-1]
PY
rm -rf "$levels"

# Bad flags print the usage and exit 2.
set +e
"$bin" --frames abc >/dev/null 2>"$data/err"; rc=$?
set -e
[ $rc -eq 2 ] && grep -qi usage "$data/err"

# A bounded headless run ends by itself with its account; --print-state adds the snapshot.
out=$("$bin" --headless --data-dir "$data" --seconds 1 --print-state)
grep -q "^  saved in: $data/gamedb" <<<"$out"
tail -n 1 <<<"$out" | grep -q '"frame":60'
echo "control interface: ok"
