#!/usr/bin/env bash
# The window's mouse is recorded too: in a window on a private Xvfb, the mouse (xdotool) taps
# the patty supply while the control interface advances the level; the recording holds that
# touch as input at its frame, plays back headless to the same state hashes (the cook went to
# the patties), and played back with the touch moved off the station it fails.
# Skipped (passing) without Xvfb, xdotool or the front end.
set -euo pipefail
build=$1
bin="$build/countertop"
command -v xdotool >/dev/null || { echo "skipped: xdotool is not installed"; exit 0; }

tmp=$(mktemp -d)
xpid=""
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT

source "$(dirname "$0")/lib/xvfb.sh"

python3 - "$bin" "$tmp" <<'PY'
import json, subprocess, sys, time

bin, tmp = sys.argv[1:3]
run = ["--window", "1280x720", "--seed", "7", "--now", "2026-03-01 10:00:00", "--lang", "en"]
start = [{"cmd": "advance", "seconds": 3}, {"cmd": "guides", "done": True},
         {"cmd": "level", "index": 2}, {"cmd": "advance", "seconds": 5}]

# Where the patty supply is on this screen, from a headless run of the same game.
probe = subprocess.run([bin, "--headless", *run, "--data-dir", f"{tmp}/probe", "--control", "-"],
                       input="".join(json.dumps(c) + "\n" for c in
                                     start + [{"cmd": "tap", "object": "RouBing"}]),
                       capture_output=True, text=True, timeout=60, check=True)
x, y = json.loads(probe.stdout.splitlines()[-1])["screen"]

game = subprocess.Popen([bin, *run, "--data-dir", f"{tmp}/data", "--record", f"{tmp}/rec.jsonl",
                         "--control", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                        text=True)
def send(**cmd):
    game.stdin.write(json.dumps(cmd) + "\n")
    game.stdin.flush()
    reply = json.loads(game.stdout.readline())
    assert reply["ok"], (cmd, reply)
    return reply
for c in start:
    send(**c)
wid = subprocess.run(["xdotool", "search", "--sync", "--pid", str(game.pid)], capture_output=True,
                     text=True, timeout=30, check=True).stdout.split()[0]
# Engine screen pixels have y up; the window's have it down.
subprocess.run(["xdotool", "mousemove", "--window", wid, str(round(x)), str(round(720 - y)),
                "click", "1"], check=True, timeout=30)
time.sleep(0.5)  # the events reach the window's queue; the next frames take them in
send(cmd="advance", seconds=3)
kitchen = send(cmd="state")["state"]["kitchen"]
send(cmd="quit")
assert game.wait(timeout=60) == 0

lines = [json.loads(l) for l in open(f"{tmp}/rec.jsonl").read().splitlines()]
touches = [l for l in lines if l.get("input", {}).get("cmd") == "touch"]
assert [t["input"]["phase"] for t in touches][:1] == ["began"] and \
    touches[-1]["input"]["phase"] == "ended", touches
# The cook went to the patties and holds one.
assert kitchen["hands"]["left"] or kitchen["hands"]["right"], kitchen

def replay(path):
    return subprocess.run([bin, "--headless", "--replay", path], capture_output=True, text=True,
                          timeout=120)
r = replay(f"{tmp}/rec.jsonl")
assert r.returncode == 0, (r.stdout, r.stderr)

# The same touches at the far corner of the screen: the cook stays where it was.
for t in touches:
    t["input"]["screen"] = [5, 5]
with open(f"{tmp}/moved.jsonl", "w") as f:
    f.write("".join(json.dumps(l) + "\n" for l in lines))
r = replay(f"{tmp}/moved.jsonl")
assert r.returncode == 1 and "differs from the recording" in r.stderr, (r.returncode, r.stderr)
print(f"window replay: ok ({len(touches)} touches recorded; {r.stderr.strip()})")
PY
