#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test
# (unit, application and the end-to-end runs under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
bash scripts/build.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
