#!/usr/bin/env bash
# The program opens its window when there is a display, runs the asked frames and exits cleanly.
# A private Xvfb is the display; skipped (passing) without Xvfb or without the front end.
set -euo pipefail
build=$1
bin="$build/countertop"

tmp=$(mktemp -d)
xpid=""
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT

source "$(dirname "$0")/lib/xvfb.sh"
set +e
out=$("$bin" --frames 30 --window 640x360 --data-dir "$tmp/data" 2>"$tmp/err")
rc=$?
set -e
[ $rc -eq 0 ] || { echo "exit $rc"; cat "$tmp/err"; exit 1; }
if grep -q "headless" <<<"$out$(cat "$tmp/err")"; then
  echo "ran headless although a display was there:"; echo "$out"; cat "$tmp/err"; exit 1
fi

# With --control the window follows the commands between frames and takes screenshots itself;
# every slot of the game and of the window is filled.
set +e
out=$(printf '%s\n' '{"cmd":"advance","frames":5}' \
  '{"cmd":"screenshot","path":"shot.png"}' '{"cmd":"state"}' '{"cmd":"quit"}' |
  timeout 30 "$bin" --window 640x360 --data-dir "$tmp/data" --screenshots "$tmp" --control - 2>"$tmp/err")
rc=$?
set -e
[ $rc -eq 0 ] || { echo "control in a window: exit $rc"; cat "$tmp/err"; exit 1; }
printf '%s\n' "$out" >"$tmp/out.jsonl"
python3 - "$tmp/out.jsonl" "$tmp/shot.png" <<'PY'
import json, struct, sys
adv, shot, state, quit = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()]
assert adv["ok"] and adv["frame"] == 5, adv
# The window's own hooks are wired by the program like every other seam.
assert state["state"]["wiring"]["unbound"] == [], state["state"]["wiring"]
assert shot["ok"] and (shot["width"], shot["height"]) == (640, 360), shot
png = open(sys.argv[2], "rb").read()
assert png[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", png[16:24]) == (640, 360)
PY

# The window keeps its size, place and fullscreen between runs, in the preferences; a run's
# --window wins over what was kept. The first run above was 640x360.
shot() {  # the size of the window's frame, opened without --window
  printf '%s\n' '{"cmd":"screenshot","path":"again.png"}' '{"cmd":"quit"}' |
    timeout 30 "$bin" --data-dir "$tmp/data" --screenshots "$tmp" --control - 2>>"$tmp/err" |
    head -n 1 |
    python3 -c 'import json, sys; r = json.loads(sys.stdin.read()); print(r["width"], r["height"])'
}
pref() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))' \
  "$tmp/data/prefs.json" "$1"; }
[ "$(pref window.width)x$(pref window.height)" = 640x360 ] || { echo "size not kept"; exit 1; }
[ "$(shot)" = "640 360" ] || { echo "the kept size was not used: $(shot)"; cat "$tmp/err"; exit 1; }
python3 - "$tmp/data/prefs.json" <<'PY'
import json, sys
p = json.load(open(sys.argv[1]))
p["window.fullscreen"] = "1"
json.dump(p, open(sys.argv[1], "w"))
PY
[ "$(shot)" = "1280 720" ] || { echo "not fullscreen again: $(shot)"; exit 1; }
# Fullscreen keeps the windowed size for the run that leaves it.
[ "$(pref window.fullscreen)" = 1 ] && [ "$(pref window.width)" = 640 ] ||
  { echo "fullscreen lost the windowed size"; cat "$tmp/data/prefs.json"; exit 1; }
echo "ok: windowed run on $DISPLAY"
