#!/usr/bin/env bash
# The screens keep to their families' table; and the check itself notices a family reaching into
# another, a table with a cycle and a folder the table misses, so a passing run means something.
set -uo pipefail
src=$2
check=$src/scripts/check-screen-families
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$(python3 "$check" "$src") || fail "the screens break their table: $out"

copy() {
  rm -rf "$tmp/src"
  mkdir -p "$tmp/src/game"
  cp -r "$src/src/game/screens" "$tmp/src/game/"
}
s=$tmp/src/game/screens

# The main screen including the upgrade screen's header.
copy
echo '#include "game/screens/upgrade/UILevelUp.h"' >> "$s/main/UIMain.cpp"
out=$(python3 "$check" "$tmp") && fail "main including upgrade passed"
grep -q "UIMain.cpp:.*main may not include upgrade/UILevelUp.h" <<<"$out" || fail "not named: $out"

# A family including the glue above the families.
copy
echo '#include "game/screens/ScreenWiring.h"' >> "$s/level/UIGame.cpp"
out=$(python3 "$check" "$tmp") && fail "level including the wiring passed"
grep -q "level may not include ScreenWiring.h" <<<"$out" || fail "not named: $out"

# The table allowing a cycle (main using a family that uses main).
copy
sed -i 's/^main: .*/main: common store/' "$s/FAMILIES"
out=$(python3 "$check" "$tmp") && fail "a cycle in the table passed"
grep -q "main uses store, not declared above it" <<<"$out" || fail "not named: $out"

# A new folder nobody put in the table.
copy
mkdir "$s/extra"
out=$(python3 "$check" "$tmp") && fail "a folder outside the table passed"
grep -q "extra: the folder is not in the table" <<<"$out" || fail "not named: $out"
echo ok
