#!/usr/bin/env bash
# A new player's first level played by a pointer that does what the game's advice says
# ({"cmd":"advise"}: the guide's box or hand while a guide runs, else the bot's choice) with
# taps at the advised screen points, as the browser test's mouse does: the guide closes, the
# level is won and the result screen opens. The advice itself taps nothing.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

python3 - "$build" "$data" <<'PY'
import atexit, json, subprocess, sys

build, data = sys.argv[1], sys.argv[2]
p = subprocess.Popen(
    [f"{build}/countertop", "--headless", "--data-dir", data, "--seed", "7",
     "--now", "2026-03-01 10:00:00", "--control", "-"],
    stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
atexit.register(lambda: p.poll() is None and (p.kill(), p.wait()))  # a failed check leaves no game behind

def send(**cmd):
    p.stdin.write(json.dumps(cmd) + "\n")
    p.stdin.flush()
    reply = json.loads(p.stdout.readline())
    assert reply["ok"], (cmd, reply)
    return reply

def state():
    return send(cmd="state")["state"]

# Until the first level plays.
for _ in range(40):
    send(cmd="advance", seconds=0.5)
    if state()["level"]["state"] in ("Playing", "Pause"):
        break

# The advice alone changes nothing: asked twice in the same frame, it is the same.
first, again = send(cmd="advise"), send(cmd="advise")
assert first == again, (first, again)

taps, kinds, guided = 0, set(), False
for _ in range(1200):  # ten minutes of game time, looked at every half second
    s = state()
    panels = s["finish"]["panels"]
    if "UIFinish" in s["screens"]["open"] and (panels["SuccessPanel"] or panels["FailPanel"]):
        break
    a = send(cmd="advise")
    kinds.add(a["kind"])
    guided = guided or a["why"] == "follow the guide"
    if a["kind"] == "tap":
        assert len(a["screen"]) == 1, a
        send(cmd="tap", screen=a["screen"][0])
        taps += 1
    elif a["kind"] == "swipe":
        assert len(a["screen"]) >= 2, a
        send(cmd="swipe", screen=a["screen"])
    else:
        assert a["kind"] == "wait" and a["screen"] == [], a
    send(cmd="advance", seconds=0.5)

s = state()
finish = s["finish"]
assert "UIFinish" in s["screens"]["open"] and finish["panels"]["SuccessPanel"], json.dumps(finish)
assert guided, "the first level's guide was followed"
assert s["guide"]["running"] is None, s["guide"]
print(f"advise: the first level won in {taps} taps ({sorted(kinds)})")
send(cmd="quit")
p.wait(timeout=30)
PY
