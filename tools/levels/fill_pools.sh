#!/usr/bin/env bash
# Fills the level pools of every shipped set a slice of time at a time, round and round, niced, until
# each set's pool holds enough levels that pass the gates. Safe to stop at any moment: every try is in
# its pool file, and the next run goes on from there.
# Usage: fill_pools.sh [--each-slot] <build folder> [minutes per slice] [sets...]
# --each-slot fills every slot of a set side by side, one process a slot: for a machine with a core to
# spare for each.
set -uo pipefail
# Started in a session of its own (setsid), the script is a scheduling group of its own too, which the
# kernel weighs equally with the desktop's whatever the nice value: lower the group as well.
echo 19 2>/dev/null >/proc/self/autogroup || true
here="$(cd "$(dirname "$0")" && pwd)"
each_slot=0
if [ "${1:-}" = "--each-slot" ]; then
  each_slot=1
  shift
fi
build="$1"
slice="${2:-20}"
shift 2 || shift $#
sets=("$@")
if [ ${#sets[@]} -eq 0 ]; then
  mapfile -t sets < <("$build/ballpush-levelgen" --list | cut -d' ' -f1)
fi
# The number of slots of a set, from the line "<set> (<n> levels, <m> slots)" of --list.
slots_of() {
  "$build/ballpush-levelgen" --list | awk -v set="$1" '$1 == set { print $4 }'
}
while :; do
  busy=0
  for set in "${sets[@]}"; do
    pool="$here/pools/$set.pool"
    if [ $each_slot -eq 0 ]; then
      nice -n 19 "$build/ballpush-levelgen" --fill "$set" "$pool" "$slice"
      [ $? -eq 3 ] && busy=1   # 3: the slice ended before the pool was full
      continue
    fi
    slots="$(slots_of "$set")"
    if [ -z "$slots" ]; then
      echo "fill_pools.sh: no set named $set" >&2
      continue
    fi
    pids=()
    for slot in $(seq 1 "$slots"); do
      nice -n 19 "$build/ballpush-levelgen" --fill "$set" "$pool" "$slice" "$slot" &
      pids+=($!)
    done
    for pid in "${pids[@]}"; do
      wait "$pid"
      [ $? -eq 3 ] && busy=1
    done
  done
  [ $busy -eq 0 ] && break
done
