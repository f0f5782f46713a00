#!/usr/bin/env bash
# Throws random input at the game under Xvfb (see tests/e2e/monkey.sh); not part of the default test
# run because it takes minutes. It builds outside the source tree, so it never mixes with the presets'
# own build folders, and leaves its scratch files there too.
# Usage: scripts/monkey.sh [--display :N] [events] [preset] [seed]
#   --display: throw the input at this X display instead of a private Xvfb (the game covers its screen);
#   events: at least this many random events (default 10000); preset: debug (default) or asan.
#   BALLPUSH_MONKEY_BUILD: the build folder (default ${XDG_CACHE_HOME:-~/.cache}/ballpush-monkey/<preset>).
set -euo pipefail
cd "$(dirname "$0")/.."
display=
if [ "${1:-}" = --display ]; then
  display="${2:?--display needs a display such as :1}"
  shift 2
fi
events="${1:-10000}"
preset="${2:-debug}"
build="${BALLPUSH_MONKEY_BUILD:-${XDG_CACHE_HOME:-$HOME/.cache}/ballpush-monkey/$preset}"
bash scripts/setup.sh
cmake --preset "$preset" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target ballpush ballpush_data
BALLPUSH_MONKEY_DISPLAY="$display" \
  exec bash tests/e2e/monkey.sh "$build/ballpush" "$build/monkey" "$events" ${3:+"$3"}
