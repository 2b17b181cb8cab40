#!/usr/bin/env bash
# The include check on a small tree with one fault of each kind (tests/data/layers): it fails,
# naming each file, line and forbidden edge, and lets through what the table and its module
# allow; a table that allows a cycle is refused.
#
#   tests/programs/layer_check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
root=${2:-$(cd "$(dirname "$0")/../.." && pwd)}
check="$root/scripts/check-layers"
fixture="$root/tests/data/layers"

set +e
out=$(python3 "$check" "$fixture")
rc=$?
set -e
expected='src/engine/core/Engine.h:4: includes game/low/Low.h: the engine knows nothing of the game
src/game/low/Low.cpp:6: includes SDL2/SDL.h: SDL belongs to src/frontend
src/game/low/Low.cpp:5: includes game/high/High.h: forbidden edge low -> high, not in src/game/LAYERS
src/game/low/Low.cpp:7: includes game/mid/Mid.h: forbidden edge low -> mid (low -> pair), not in src/game/LAYERS
layer check: 4 fault(s)'
if [[ $rc -ne 1 || "$out" != "$expected" ]]; then
  echo "the check on the fixture answered ($rc):"; echo "$out"
  echo "expected (1):"; echo "$expected"
  exit 1
fi

set +e
out=$(python3 "$check" "$fixture" --table "$fixture/cyclic-LAYERS")
rc=$?
set -e
if [[ $rc -ne 1 || "$out" != *"cyclic-LAYERS:2: the table allows a cycle: high -> low -> high"* ]]; then
  echo "a table with a cycle was not refused ($rc):"; echo "$out"
  exit 1
fi
echo "layer check: fixture faults found, cyclic table refused"
