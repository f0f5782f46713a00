#!/usr/bin/env bash
# Fills the level pools of every shipped set a slice of time at a time, round and round, niced, until
# each set's pool holds enough levels that pass the gates. Safe to stop at any moment: every try is in
# its pool file, and the next run goes on from there.
# Usage: fill_pools.sh <build folder> [minutes per slice] [sets...]
set -uo pipefail
# Started in a session of its own (setsid), the script is a scheduling group of its own too, which the
# kernel weighs equally with the desktop's whatever the nice value: lower the group as well.
echo 19 2>/dev/null >/proc/self/autogroup || true
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
slice="${2:-20}"
shift 2 || shift $#
sets=("$@")
if [ ${#sets[@]} -eq 0 ]; then
  mapfile -t sets < <("$build/ballpush-levelgen" --list | cut -d' ' -f1)
fi
while :; do
  busy=0
  for set in "${sets[@]}"; do
    nice -n 19 "$build/ballpush-levelgen" --fill "$set" "$here/pools/$set.pool" "$slice"
    [ $? -eq 3 ] && busy=1   # 3: the slice ended before the pool was full
  done
  [ $busy -eq 0 ] && break
done
