#!/usr/bin/env bash
# The program opens its window when there is a display, runs the asked frames and exits cleanly.
# A private Xvfb is the display; skipped (passing) without Xvfb or without the front end.
set -euo pipefail
build=$1
bin="$build/countertop"
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed"; exit 0; }
ldd "$bin" | grep -q libSDL2 || { echo "skipped: built without the front end"; exit 0; }

tmp=$(mktemp -d)
xpid=""
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$tmp/display" 2>/dev/null &
xpid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "Xvfb did not start"; exit 1; }

export DISPLAY=":$(tr -d '\n ' <"$tmp/display")" SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY
set +e
out=$("$bin" --frames 30 --window 640x360 --data-dir "$tmp/data" 2>"$tmp/err")
rc=$?
set -e
[ $rc -eq 0 ] || { echo "exit $rc"; cat "$tmp/err"; exit 1; }
if grep -q "headless" <<<"$out$(cat "$tmp/err")"; then
  echo "ran headless although a display was there:"; echo "$out"; cat "$tmp/err"; exit 1
fi

# With --control the window follows the commands between frames and takes screenshots itself.
set +e
out=$(printf '%s\n' '{"cmd":"advance","frames":5}' \
  '{"cmd":"screenshot","path":"shot.png"}' '{"cmd":"quit"}' |
  timeout 30 "$bin" --window 640x360 --data-dir "$tmp/data" --screenshots "$tmp" --control - 2>"$tmp/err")
rc=$?
set -e
[ $rc -eq 0 ] || { echo "control in a window: exit $rc"; cat "$tmp/err"; exit 1; }
printf '%s\n' "$out" >"$tmp/out.jsonl"
python3 - "$tmp/out.jsonl" "$tmp/shot.png" <<'PY'
import json, struct, sys
adv, shot, quit = [json.loads(l) for l in open(sys.argv[1]).read().splitlines()]
assert adv["ok"] and adv["frame"] == 5, adv
assert shot["ok"] and (shot["width"], shot["height"]) == (640, 360), shot
png = open(sys.argv[2], "rb").read()
assert png[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", png[16:24]) == (640, 360)
PY
echo "ok: windowed run on $DISPLAY"
