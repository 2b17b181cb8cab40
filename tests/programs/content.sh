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

# The generator set the targets with the same service model the check holds them to.
python3 "$src/tools/content-gen/gen_content.py" --root "$src" --check --report >"$tmp/gen.txt" || fail "report"
python3 - "$tmp/gen.txt" "$tmp/report.txt" <<'PY' || fail "the generator's and the check's models differ"
import sys
gen, chk = {}, {}
rt = None
for line in open(sys.argv[1]):
    f = line.split()
    if line.startswith("restaurant"):
        rt = int(f[1].rstrip(":"))
    elif len(f) == 12:
        gen[(rt, int(f[0]))] = int(f[5])
for line in open(sys.argv[2]):
    f = line.split()
    if len(f) == 8 and f[0] in ("0", "1"):
        chk[(int(f[0]), int(f[1]))] = int(f[4])
bad = sorted(k for k in gen if gen[k] != chk.get(k))
assert len(gen) == 120 and not bad, bad[:5]
PY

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
