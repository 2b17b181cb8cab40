#!/usr/bin/env bash
# Every sprite name the content uses has an SVG and is baked; and the check itself notices a name
# without one, so a passing run means something.
set -uo pipefail
build=$1
src=$2
check=$src/tools/art-check
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$(python3 "$check" --root "$src" --atlas "$build/assets/atlas") || fail "art-check: $out"

# A copy of the content whose prefab names a sprite nobody drew must fail, naming it.
mkdir -p "$tmp/content/prefabs"
cp -r "$src/content/tables" "$src/content/foodSpriteName.json" "$src/content/art" "$tmp/content/"
echo '{"name": "X", "components": [{"type": "Image", "sprite": "no_such_picture"}]}' \
  > "$tmp/content/prefabs/X.json"
out=$(python3 "$check" --root "$tmp") && fail "a missing sprite passed the check"
grep -q "no SVG for no_such_picture" <<<"$out" || fail "the missing name is not reported: $out"

# A broken table is an error of its own, not a silent pass.
echo '[{"id": 1,' > "$tmp/content/tables/cr.json"
rm "$tmp/content/prefabs/X.json"
python3 "$check" --root "$tmp" >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unreadable table is not reported"
echo ok
