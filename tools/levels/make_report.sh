#!/usr/bin/env bash
# Writes the quality report of the shipped level sets (docs/content/levels.md)
# and a contact sheet of every set drawn with the built-in 15-pixel tiles
# (docs/content/<set>.png). Usage: tools/levels/make_report.sh <build folder>
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:?usage: make_report.sh <build folder>}"
stats="$build/ballpush-levelstats"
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
  for set in Tervasol1-1 Cellars Galleries; do
    "$stats" "data/Levels/$set.slc" "tools/levels/solutions/$set.txt" \
      --sheet resources/Pola15.jpg "$scratch/$set.ppm"
    convert "$scratch/$set.ppm" "$out/$set.png"
    echo "![$set: every level, left to right and top to bottom]($set.png)"
    echo
  done
} >"$out/levels.md.new"
mv "$out/levels.md.new" "$out/levels.md"
echo "wrote $out/levels.md"
