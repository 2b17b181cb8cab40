#!/usr/bin/env bash
# A short kill drill: the game killed at random moments while it saves, each restart reading
# exactly what was last written (scripts/kill-drill runs the long one).
set -euo pipefail
build=$1
src=$2
python3 "$src/scripts/kill-drill" "$build" --kills 12 --seed 4
