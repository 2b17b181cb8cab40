#!/usr/bin/env bash
# Every level of both restaurants is won by the bot, played headless as a player would.
set -euo pipefail
build=$1
python3 "$(dirname "$0")/../../tools/bot-levels" "$build" --quiet
