#!/usr/bin/env bash
# Takes screenshots of the banner after a solve and of the records view (F2) in built-in skins, on a
# private virtual X display. A new player solves the first three levels of the shipped set Tervasol1-1
# with the stored solutions (the first one the long way), then plays level 1 again from the records view
# with the shorter line: the banner of that solve and the records view afterwards are taken.
# Usage: make_record_screens.sh <path to ballpush> <solutions file> <output folder> [language] [skins]
# language: 0 Polish, 1 English (default); skins: numbers of built-in skins (default "1 3").
# Files are named <skin>-banner.png and <skin>-records.png (with a -pl suffix in Polish).
set -u

program=$1
solutions=$2
out=$3
language=${4:-1}
skins=${5:-1 3}
work=$(mktemp -d "${TMPDIR:-/tmp}/ballpush-record-screens.XXXXXX")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"
trap 'xs_cleanup; rm -rf "$work"' EXIT

xs_require_tools
[ -x "$program" ] || fail "no executable at $program"
[ -f "$solutions" ] || fail "no solutions file at $solutions"
mkdir -p "$out" || fail "cannot make $out"
game="$work/game"
xs_make_game_folder "$program" "$game"
cp "$(dirname "$program")"/Levels/Tervasol1-1.* "$game/Levels/" || fail "no shipped set beside $program"

skin_names=(air floor snake)
menu_hotspots=("65 131" "80 219" "92 212")
menu_corners=("14 145" "28 238" "38 240")
suffix=$([ "$language" = 0 ] && echo "-pl")

solution() {  # level
    awk -v n="$1" '$1 == n { print $2 }' "$solutions"
}
# Sends a line of letters as arrow keys.
play() {  # lurd
    local keys=() c
    for ((i = 0; i < ${#1}; i++)); do
        c=${1:i:1}
        case $c in
        l | L) keys+=(Left) ;;
        u | U) keys+=(Up) ;;
        r | R) keys+=(Right) ;;
        d | D) keys+=(Down) ;;
        esac
    done
    xdotool key --delay 40 "${keys[@]}"
}
# The level a player record holds (bytes 36 to 39 of the 52-byte record).
player_level() {
    od -An -tu4 -j36 -N4 "$game/Players.dat" 2>/dev/null | tr -d ' '
}
wait_level() {  # level
    for _ in $(seq 100); do
        [ "$(player_level)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the player did not reach level $1"
}
face_shot() {  # name
    import -window root -crop "800x572+$XS_FACE_LEFT+$XS_FACE_TOP" +repage "$out/$1.png" ||
        fail "no screenshot for $1"
    echo "$out/$1.png"
}

xs_start_display
for skin in $skins; do
    name=${skin_names[$((skin - 1))]}
    read -r hot_x hot_y <<<"${menu_hotspots[$((skin - 1))]}"
    read -r menu_x menu_y <<<"${menu_corners[$((skin - 1))]}"
    rm -f "$game/Players.dat" "$game/Records.dat"
    start_record "Tervasol1-1" "$skin" "$language" 0 0 >"$game/Start.dat"
    xs_start_game "$game"

    xs_click_face "$hot_x" "$hot_y"
    xs_click_face $((menu_x + 45)) $((menu_y + 75 + 6))
    xdotool type --delay 30 "Ola"
    xdotool key Return
    sleep 0.5
    first=$(solution 1)
    # A step and its way back before the solution: the same pushes, two moves more.
    case ${first:0:1} in
    l) detour=lr ;; r) detour=rl ;; u) detour=ud ;; *) detour=du ;;
    esac
    play "$detour$first"
    wait_level 2
    sleep 1.8
    play "$(solution 2)"
    wait_level 3
    sleep 1.8
    play "$(solution 3)"
    wait_level 4
    sleep 1.8

    xdotool key F2
    sleep 0.3
    xdotool key Up Up Up Return
    sleep 0.5
    cp "$game/Records.dat" "$work/records.before"
    play "$first"
    for _ in $(seq 50); do
        cmp -s "$game/Records.dat" "$work/records.before" || break
        sleep 0.05
    done
    sleep 0.3
    face_shot "$name-banner$suffix"
    sleep 2
    xdotool key F2
    sleep 0.5
    face_shot "$name-records$suffix"
    xs_stop "$app_pid"
    app_pid=
done
