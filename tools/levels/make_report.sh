#!/usr/bin/env bash
# Writes the quality report of the shipped level sets (docs/content/levels.md)
# and a contact sheet of every set drawn with the built-in 15-pixel tiles
# (docs/content/<set>.png). Usage: tools/levels/make_report.sh <build folder>
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:?usage: make_report.sh <build folder>}"
stats="$build/ballpush-levelstats"
gates="$build/ballpush-levelgates"
# Every shipped set, with the lessons at its start that no gate holds.
sets=("Tervasol1-1 4" "Cellars 0" "Corridors 0" "Storerooms 0" "Galleries 0")
out=docs/content
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

{
  echo "# The shipped level sets"
  echo
  echo "Made by \`tools/levels/make_report.sh\` from the set files and their stored solutions."
  echo "**pushes**: the fewest pushes that solve the level (the par), proven by the generator's"
  echo "breadth-first backward search unless marked; **moves**: of the stored line, the fewest for"
  echo "those pushes; **bound**: the fewest pushes if every ball could take its own hole alone, the"
  echo "keeper walking round it to each push from where it starts (minimum-cost matching); **ratio**:"
  echo "pushes ÷ bound, how much the balls get in each other's way; **ball changes**: pushes of another"
  echo "ball than the push before; **dead floor**: floor from which a lone ball can reach no hole,"
  echo "whichever side the keeper starts on; **keeper visits**: share of the floor the keeper walks"
  echo "over in the stored line."
  echo
  echo "The gates of each set follow its table: **depth** is pushes ÷ bound; **ball by ball**: whether"
  echo "the fewest pushes can be reached taking the balls one at a time, each in one go; **traps**: pushes"
  echo "on offer along the stored line that lose the level though they put no ball on a dead cell nor"
  echo "freeze one; **solvable**: of the positions reachable without an obvious mistake, those that can"
  echo "still be solved; **floor used**: by the keeper or a ball in the stored line; **stray walls**: wall"
  echo "pieces standing free that no ball of the line passes; **hole layout**: the shape of each group of"
  echo "touching holes, the same turned or mirrored; **effort**: positions the solver takes to prove the"
  echo "fewest pushes, which orders the set."
  echo
  for entry in "${sets[@]}"; do
    read -r set lessons <<<"$entry"
    "$stats" "data/Levels/$set.slc" "tools/levels/solutions/$set.txt" \
      --sheet resources/Pola15.jpg "$scratch/$set.ppm"
    echo
    echo "### $set: the gates"
    echo
    "$gates" "data/Levels/$set.slc" "tools/levels/solutions/$set.txt" "$lessons" 2>/dev/null || true
    echo
    convert "$scratch/$set.ppm" "$out/$set.png"
    echo "![$set: every level, left to right and top to bottom]($set.png)"
    echo
  done
} >"$out/levels.md.new"
mv "$out/levels.md.new" "$out/levels.md"
echo "wrote $out/levels.md"
