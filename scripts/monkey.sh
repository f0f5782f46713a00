#!/usr/bin/env bash
# Throws random input at the game under Xvfb (see tests/e2e/monkey.sh); not part of the default test
# run because it takes minutes. Usage: scripts/monkey.sh [events] [preset] [seed]
#   events: at least this many random events (default 10000); preset: debug (default) or asan.
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-10000}"
preset="${2:-debug}"
bash scripts/build.sh "$preset" ballpush ballpush_data
exec bash tests/e2e/monkey.sh "build/$preset/ballpush" "build/$preset/monkey" "$events" ${3:+"$3"}
