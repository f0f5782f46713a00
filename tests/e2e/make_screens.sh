#!/usr/bin/env bash
# Takes reference screenshots of the real game on a private virtual X display, for each built-in skin:
# the menu, the new-player, continuation and settings panels, a level at each tile size (24, 21, 18
# and 15 pixels) and the statistics window. The pictures show the face panel (800 x 572) only.
# Usage: make_screens.sh <path to ballpush> <output folder> [language: 0 Polish, 1 English (default)]
# Files are named <skin>-<view>.png, for example air-menu.png or snake-level-15.png.
set -u

program=$1
out=$2
language=${3:-1}
work=$(mktemp -d "${TMPDIR:-/tmp}/ballpush-screens.XXXXXX")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"
trap 'xs_cleanup; rm -rf "$work"' EXIT

xs_require_tools
[ -x "$program" ] || fail "no executable at $program"
mkdir -p "$out" || fail "cannot make $out"
game="$work/game"
xs_make_game_folder "$program" "$game"

# One row of a generated level: walls round the edge, a pillar every fourth cell on every fourth row,
# and a few balls, holes and a ball already in its hole spread over the floor.
level_row() {  # width height y
    local w=$1 h=$2 y=$3 x row="" c
    for x in $(seq "$w"); do
        if [ "$y" -eq 1 ] || [ "$y" -eq "$h" ] || [ "$x" -eq 1 ] || [ "$x" -eq "$w" ]; then
            c='#'
        elif [ "$x" -eq 2 ] && [ "$y" -eq 2 ]; then
            c='@'
        elif [ $((x % 4)) -eq 0 ] && [ $((y % 4)) -eq 0 ]; then
            c='#'
        elif [ $(((x * 7 + y * 3) % 17)) -eq 0 ]; then
            c='$'
        elif [ $(((x * 5 + y * 11) % 19)) -eq 0 ]; then
            c='.'
        elif [ $(((x + y * 13) % 23)) -eq 0 ]; then
            c='*'
        else
            c=' '
        fi
        row+=$c
    done
    printf '      <L>%s</L>\n' "$row"
}

write_level_set() {  # file
    # The largest boards that still take each tile size.
    local sizes=("18 16" "27 19" "33 22" "40 28") id=0 size w h y
    {
        echo '<?xml version="1.0" encoding="ISO-8859-1"?>'
        echo '<LevelSet>'
        echo '  <Title>Tile sizes</Title>'
        echo '  <LevelCollection Copyright="ballpush screenshots" MaxWidth="40" MaxHeight="28">'
        for size in "${sizes[@]}"; do
            read -r w h <<<"$size"
            id=$((id + 1))
            echo "    <Level Id=\"$id\" Width=\"$w\" Height=\"$h\">"
            for y in $(seq "$h"); do level_row "$w" "$h" "$y"; done
            echo '    </Level>'
        done
        echo '  </LevelCollection>'
        echo '</LevelSet>'
    } >"$1"
}

write_level_set "$game/Levels/Screens.slc"
# The shipped sets fill the settings panel's list as a player would see it.
cp "$(dirname "$program")"/Levels/*.slc "$game/Levels/" 2>/dev/null

# One player per level of the set; the continuation list shows them in this order.
{
    for level in 1 2 3 4; do player_record "Level $level" "Screens" "$level" $((level * 40)) $((level * 3)) \
        $((level * 9)); done
} >"$work/players.dat"

# The face-panel points of each built-in skin: the menu hotspot and the menu panel's corner.
skin_names=(air floor snake)
menu_hotspots=("65 131" "80 219" "92 212")
menu_corners=("14 145" "28 238" "38 240")

xs_start_display

face_shot() {  # name
    sleep 0.5
    import -window root -crop "800x572+$XS_FACE_LEFT+$XS_FACE_TOP" +repage "$out/$1.png" ||
        fail "no screenshot for $1"
    echo "$out/$1.png"
}

for skin in 1 2 3; do
    name=${skin_names[$((skin - 1))]}
    read -r hot_x hot_y <<<"${menu_hotspots[$((skin - 1))]}"
    read -r menu_x menu_y <<<"${menu_corners[$((skin - 1))]}"
    # Menu entries, centred a little left of their labels (face pixels).
    entry() {  # top of the entry inside the menu
        xs_click_face $((menu_x + 45)) $((menu_y + $1 + 6))
    }

    start_record "Screens" "$skin" "$language" 0 1 >"$game/Start.dat"
    cp "$work/players.dat" "$game/Players.dat"
    xs_start_game "$game"

    xs_click_face "$hot_x" "$hot_y"
    face_shot "$name-menu"
    entry 75
    face_shot "$name-new-player"
    entry 89
    face_shot "$name-continuation"
    entry 148
    face_shot "$name-settings"
    xdotool key Escape

    tile=24
    for down in 0 1 2 3; do
        xs_click_face "$hot_x" "$hot_y"
        entry 89
        sleep 0.2
        for _ in $(seq $down); do xdotool key Down; done
        xdotool key Return
        face_shot "$name-level-$tile"
        tile=$((tile - 3))
    done

    xs_click_face "$hot_x" "$hot_y"
    entry 103
    timeout 10 xdotool search --sync --onlyvisible --name '^FStatystyka$' >/dev/null 2>&1
    face_shot "$name-statistics"

    xs_stop "$app_pid"
    app_pid=
done
