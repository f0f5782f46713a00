#!/usr/bin/env bash
# The suite under the sanitizers: every test but the end-to-end runs under the address and undefined-
# behaviour sanitizers (preset asan), and the tests of the hint's worker thread under the thread
# sanitizer (preset tsan). Benchmarks are left out of both builds: they measure speed, not faults.
# Usage: sanitize.sh [asan|tsan]   (no argument: both)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

run_asan() {
  bash scripts/setup.sh
  cmake --preset asan -DBALLPUSH_BENCH=OFF >/dev/null
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -LE e2e --no-tests=error -j "$jobs"
}

# The window's hint runs the solver on a thread of its own; its tests drive it through the window.
run_tsan() {
  bash scripts/setup.sh
  cmake --preset tsan >/dev/null
  cmake --build --preset tsan -j "$jobs" --target shell_tests
  ctest --preset tsan -R "^PlayAssistTest\." --no-tests=error -j "$jobs"
}

case "${1:-both}" in
  asan) run_asan ;;
  tsan) run_tsan ;;
  both) run_asan && run_tsan ;;
  *) echo "usage: sanitize.sh [asan|tsan]" >&2; exit 2 ;;
esac
