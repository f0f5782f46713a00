#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, address and undefined-behaviour sanitizers) and runs every
# fuzz target for the given number of seconds (default 60). Exits non-zero when any target found a
# crash, a leak, a timeout or an out-of-memory (inputs reported only as slow are listed, not counted);
# each finding is minimized and kept as
# tests/fuzz/corpus/<format>/finding-<hash>, where the ordinary test suite replays it.
#
# Usage: scripts/fuzz.sh [seconds per target]
#   FUZZ_TARGETS="levelset players"  only these formats (default: all eight, the solver's positions included)
#   FUZZ_SKIP_BUILD=1                use the targets already built
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
targets="${FUZZ_TARGETS:-levelset players start skinpack skininfo jpeg midi solver}"

# clang and the libFuzzer runtime are needed only here, so they are installed here, not by setup.sh.
if [ "${FUZZ_SKIP_BUILD:-0}" != 1 ]; then
  bash scripts/setup.sh
  missing=()
  for pkg in clang libclang-rt-14-dev; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    echo "fuzz: installing ${missing[*]}" >&2
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
  launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake --preset fuzz "${launcher[@]}" >/dev/null
  nice cmake --build --preset fuzz -j "$(nproc)"
fi

bin=build/fuzz/fuzz
work=build/fuzz/work
found=0
for format in $targets; do
  corpus="tests/fuzz/corpus/$format"
  scratch="$work/$format/corpus"
  findings="$work/$format/findings"
  mkdir -p "$scratch" "$findings"
  log="$work/$format/fuzz.log"
  # New inputs of interest go to the scratch corpus; the kept corpus is only read.
  nice "$bin/fuzz_$format" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$scratch" "$corpus" >"$log" 2>&1 || true
  runs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' | tail -1 || true)
  echo "fuzz: $format: ${runs:-?} executions in ${seconds}s (log: $log)"
  for artifact in "$findings"/*; do
    [ -e "$artifact" ] || continue
    case "$(basename "$artifact")" in
    slow-unit-*)
      # Slow only on the clock of a busy machine is no finding; it is named so it can be looked at.
      echo "fuzz: $format: slow input (not a finding): $artifact" >&2
      continue
      ;;
    esac
    found=1
    kept="$corpus/finding-$(sha1sum "$artifact" | cut -c1-16)"
    if ! nice "$bin/fuzz_$format" -minimize_crash=1 -max_total_time=60 -exact_artifact_path="$kept" \
        "$artifact" >"$log.minimize" 2>&1 || [ ! -e "$kept" ]; then
      cp "$artifact" "$kept"
    fi
    echo "fuzz: $format: FINDING $(basename "$artifact") kept as $kept" >&2
    rm -f "$artifact"
  done
done
exit "$found"
