#!/usr/bin/env bash
# The interface language on the desktop: a German or French locale reads English (the table has
# no column of its own for them), a Simplified-Chinese locale reads Chinese. The language chosen
# in Settings -> Language is what the next start reads; --lang wins over it for one run; the
# configuration cache keeps the name it was given at the first start.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

python3 - "$build" "$data" <<'PY'
import json, os, subprocess, sys, tempfile

build, data = sys.argv[1], sys.argv[2]
GEMS = "UIMain/StoreUI/gemBtn/label"
SETTINGS = "UIMain/basePanel/basicsTopModel/settingBtn"
LANGUAGES = "UIMain/languagePanel/languageFrame/languageList/"

class Game:
    def __init__(self, data_dir, locale="C.UTF-8", *flags):
        env = dict(os.environ, LANG=locale, LC_ALL=locale, LC_MESSAGES=locale)
        self.p = subprocess.Popen(
            [f"{build}/countertop", "--headless", "--data-dir", data_dir, "--seed", "3",
             "--now", "2026-03-01 10:00:00", *flags, "--control", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
            env=env)
    def send(self, **cmd):
        self.p.stdin.write(json.dumps(cmd) + "\n")
        self.p.stdin.flush()
        reply = json.loads(self.p.stdout.readline())
        assert reply["ok"], (cmd, reply)
        return reply
    def to_main(self):
        self.send(cmd="advance", seconds=3)
        self.send(cmd="guides", done=True)
        self.send(cmd="progress", level=3)
        self.send(cmd="restaurant", index=1)
        self.send(cmd="advance", seconds=4)
        self.send(cmd="restaurant", index=0)
        self.send(cmd="advance", seconds=6)
    def label(self):
        return self.send(cmd="text", ui=GEMS)["text"]
    def quit(self):
        self.send(cmd="quit")
        self.p.wait(timeout=30)

def prefs(data_dir):
    with open(os.path.join(data_dir, "prefs.json"), encoding="utf-8") as f:
        return json.load(f)

for locale, want in (("de_DE.UTF-8", "Free gems"), ("fr_FR.UTF-8", "Free gems"),
                     ("zh_CN.UTF-8", "免费钻石"), ("zh_TW.UTF-8", "Free gems")):
    with tempfile.TemporaryDirectory() as d:
        g = Game(d, locale)
        g.to_main()
        got = g.label()
        g.quit()
        assert got == want, (locale, got)

# A German desktop chooses Chinese in the settings; the choice outlasts a restart.
g = Game(data, "de_DE.UTF-8")
g.to_main()
lan_sys = prefs(data).get("lan_sys")
g.send(cmd="click", ui=SETTINGS)
g.send(cmd="advance", frames=2)
g.send(cmd="click", ui="UIMain/settingPanel/settingFrame/languageBtn")
g.send(cmd="advance", frames=2)
g.send(cmd="click", ui=LANGUAGES + "ChineseSimplified")
g.send(cmd="advance", frames=2)
assert g.label() == "免费钻石", g.label()
g.quit()
assert prefs(data)["gameLanguage"] == "ChineseSimplified", prefs(data)
assert prefs(data).get("lan_sys") == lan_sys, (lan_sys, prefs(data))

g = Game(data, "de_DE.UTF-8")
g.send(cmd="advance", seconds=8)
assert g.label() == "免费钻石", g.label()
g.quit()

# --lang wins for the run it is given, and leaves the choice as it was.
g = Game(data, "de_DE.UTF-8", "--lang", "en")
g.send(cmd="advance", seconds=8)
assert g.label() == "Free gems", g.label()
g.quit()
assert prefs(data)["gameLanguage"] == "ChineseSimplified"
assert prefs(data).get("lan_sys") == lan_sys
print("language: ok")
PY
