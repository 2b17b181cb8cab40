#!/usr/bin/env bash
# The shipped content: what content/design generates is what is checked in, it passes the content
# rules, and a broken copy of it fails them with a message naming table, record and field.
set -uo pipefail
build=$1
src=$2
tool=$build/ct-pkg
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

python3 "$src/tools/content-gen/gen_content.py" --root "$src" --check || fail "generated content is stale"
check() {
  "$tool" check "$src/content/game.json" "$1" --sprites "$src/content/foodSpriteName.json" \
    --art "$src/content/art" --prefabs "$src/content/prefabs" "${@:2}"
}
check "$src/content/tables" --report >"$tmp/report.txt" 2>&1 || { cat "$tmp/report.txt"; fail "shipped content"; }
grep -q "content check: 120 levels pass" "$tmp/report.txt" || fail "no balance line"

cp -r "$src/content/tables" "$tmp/bad"
python3 - "$tmp/bad/guest.json" <<'PY'
import json, sys
t = json.load(open(sys.argv[1]))
t["level_1"][0]["demandId"] = "48"
json.dump(t, open(sys.argv[1], "w"))
PY
check "$tmp/bad" >"$tmp/out.txt" 2>&1 && fail "a hot dog in level 1 passed"
grep -q "error: guest level_1 guest 1 demandId: food 48 cannot be made" "$tmp/out.txt" \
  || { cat "$tmp/out.txt"; fail "message"; }
echo ok
