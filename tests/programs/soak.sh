#!/usr/bin/env bash
# A short soak on the normal build: the bot plays the first levels of each restaurant in one
# process per restaurant with random extra taps, its state checked as it goes (scripts/soak runs
# every level under the sanitizers).
set -euo pipefail
build=$1
src=$2
python3 "$src/scripts/soak" --build "$build" --levels 8 --seed 2
