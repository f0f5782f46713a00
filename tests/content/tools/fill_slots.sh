#!/usr/bin/env bash
# Fills the first set's four lesson slots side by side, a process a slot, into one fresh pool: the pool
# must hold exactly the committed pool's lines of those slots, so filling by slot keeps the seeds and
# levels a rebuild gives, and concurrent appends leave every line whole. A slot the set lacks is refused.
# Usage: fill_slots.sh <ballpush-levelgen> <committed pool> <scratch folder>
set -euo pipefail
levelgen=$1 committed=$2 scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
pool="$scratch/lessons.pool"

pids=()
for slot in 1 2 3 4; do
  "$levelgen" --fill Tervasol1-1 "$pool" 5 "$slot" 2>>"$scratch/fill.log" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || { echo "FAIL: a slot's fill ended with an error"; cat "$scratch/fill.log"; exit 1; }
done

# Lessons are slots 0 to 3 in the file: one passing level each ends their fill.
awk -F'\t' '$1 < 4' "$committed" | sort >"$scratch/expected"
sort "$pool" >"$scratch/got"
if ! diff -q "$scratch/expected" "$scratch/got" >/dev/null; then
  echo "FAIL: the slots filled side by side differ from the committed pool"
  diff "$scratch/expected" "$scratch/got" | cut -c1-120
  exit 1
fi

set +e
"$levelgen" --fill Tervasol1-1 "$scratch/none.pool" 5 11 2>"$scratch/refused.log"
status=$?
set -e
if [ $status -ne 2 ] || ! grep -q "slots 1 to 10" "$scratch/refused.log" || [ -e "$scratch/none.pool" ]; then
  echo "FAIL: slot 11 of a ten-slot set was not refused with exit code 2 (got $status)"
  cat "$scratch/refused.log"
  exit 1
fi
echo "PASS"
