#!/usr/bin/env bash
# Screenshots of the settings panel in each built-in skin and of both shipped skin packages with a level
# on the board, taken from the real game on a private Xvfb display.
# Usage: make_skin_screens.sh <path to ballpush> <output folder>
set -u
program=$1
out=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/ballpush-shots.XXXXXX")
source "$(dirname "$0")/xsession.sh"
trap 'xs_cleanup' EXIT
xs_require_tools
mkdir -p "$out"

write_set() {  # folder
cat >"$1/Levels/Tervasol1-1.slc" <<'EOF'
<?xml version="1.0" encoding="ISO-8859-1"?>
<LevelSet>
  <Title>Garden walk</Title>
  <LevelCollection Copyright="ballpush" MaxWidth="14" MaxHeight="9">
    <Level Id="1" Width="14" Height="9">
      <L>  ##########  </L>
      <L>  #   #    #  </L>
      <L>### $ # $  ###</L>
      <L>#  .   .  $  #</L>
      <L># $##*###.   #</L>
      <L>#   .  @  ## #</L>
      <L>###  $ .  #  #</L>
      <L>  #   #    ###</L>
      <L>  ##########  </L>
    </Level>
  </LevelCollection>
</LevelSet>
EOF
}

start_file() {  # folder skin language
    python3 - "$1/Start.dat" "$2" "$3" <<'EOF'
import struct, sys
name = b"Tervasol1-1"
rec = bytes([len(name)]) + name.ljust(14, b"\0") + b"\0" + struct.pack("<iiii", int(sys.argv[2]), int(sys.argv[3]), 0, 1)
open(sys.argv[1], "wb").write(rec)
EOF
}

# Face-panel points of the menu hotspot and the settings entry, per built-in skin.
declare -A MENU=([1]="60 131" [2]="75 219" [3]="90 212" [night]="60 131" [meadow]="100 161")
declare -A OPTIONS=([1]="30 296" [2]="44 389" [3]="54 391" [night]="30 296" [meadow]="68 331")

open_settings() {  # skin
    read -r mx my <<<"${MENU[$1]}"
    xs_click_face "$mx" "$my"; sleep 0.4
    read -r ox oy <<<"${OPTIONS[$1]}"
    xs_click_face "$ox" "$oy"; sleep 0.6
}

xs_start_display

# ---- the settings panel in each built-in skin, both packages listed, after a game was started ---------
names=([1]=air [2]=floor [3]=snake)
for skin in 1 2 3; do
    game="$work/game$skin"
    xs_make_game_folder "$program" "$game"
    rm -rf "$game/Skins"; cp -r /work/main/data/Skins "$game/"
    write_set "$game"
    start_file "$game" "$skin" 1
    xs_start_game "$game"
    open_settings "$skin"
    xdotool key Return; sleep 0.8      # applies: the level comes up
    open_settings "$skin"
    xs_shot "$out/settings-${names[$skin]}.png"
    xs_stop "$app_pid"; app_pid=
done

# ---- each package with a level on the board: chosen in Air's settings panel ------------------------
for pkg in Night Meadow; do
    game="$work/game-$pkg"
    xs_make_game_folder "$program" "$game"
    rm -rf "$game/Skins"; cp -r /work/main/data/Skins "$game/"
    write_set "$game"
    find "$game/Skins" -name '*.skv' ! -name "$pkg.skv" -delete
    start_file "$game" 1 1
    xs_start_game "$game"
    open_settings 1
    # Air's skin list: the fourth entry, the only package.
    xs_click_face $((120 + 16 + 20)) $((280 + 92 + 3 * 13 + 6)); sleep 0.3
    xdotool key Return; sleep 1.2
    lower=$(echo "$pkg" | tr 'A-Z' 'a-z')
    xs_shot "$out/package-$lower.png"
    open_settings "$lower"
    xs_shot "$out/settings-$lower.png"
    xs_stop "$app_pid"; app_pid=
done
echo "screens written to $out"
