#!/usr/bin/env bash
# Screenshots of the game on a large screen: a 2048 x 1536 Xvfb, where the game picks scale 2 by itself
# and shows its 800 x 572 face as 1600 x 1144 with every pixel doubled. Takes the menu, a level, the
# settings panel and the statistics window of the Air skin, and a level of the Snake skin.
# Usage: make_screens_2x.sh <path to ballpush> <output folder>
set -u

program=$1
out=$2
work=$(mktemp -d)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"
trap 'xs_cleanup; rm -rf "$work"' EXIT

xs_require_tools
mkdir -p "$out" || fail "cannot make $out"
readonly SCALE=2 WIDTH=2048 HEIGHT=1536
# The face, centred on the work area the game sees (1024 x 768), in screen pixels.
readonly FACE_LEFT=$((SCALE * (WIDTH / SCALE - 800) / 2)) FACE_TOP=$((SCALE * (HEIGHT / SCALE - 572) / 2))

game="$work/game"
xs_make_game_folder "$program" "$game"
cp "$(dirname "$program")"/Levels/*.slc "$game/Levels/"

rm -f "$work/display"
Xvfb -displayfd 3 -screen 0 "${WIDTH}x${HEIGHT}x24" -br -nolisten tcp >"$work/xvfb.log" 2>&1 3>"$work/display" &
xs_xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(tr -dc '0-9' <"$work/display")"

# Clicks at a point given in face pixels of the game's own (1x) drawing.
click_face() {  # x y
    xdotool mousemove $((FACE_LEFT + SCALE * $1)) $((FACE_TOP + SCALE * $2)) click 1
    sleep 0.3
}
face_shot() {  # name
    sleep 0.5
    import -window root -crop "$((SCALE * 800))x$((SCALE * 572))+$FACE_LEFT+$FACE_TOP" +repage \
        "$out/$1.png" || fail "no screenshot for $1"
    echo "$out/$1.png"
}

# Air: menu, settings, a level of the default set.
start_record "Tervasol1-1" 1 1 0 1 >"$game/Start.dat"
xs_start_game "$game"

click_face 65 131
face_shot "air-menu-2x"
click_face 59 299
face_shot "air-settings-2x"
xdotool key Escape
click_face 65 131
click_face 60 226
xdotool type --delay 30 "Ola"
xdotool key Return
sleep 0.5
xdotool key Right Right Down
face_shot "air-level-2x"
xs_stop "$app_pid"
app_pid=

# Snake: the largest boards, 15-pixel tiles doubled.
start_record "Big-Halls" 3 1 0 1 >"$game/Start.dat"
rm -f "$game/Players.dat"
xs_start_game "$game"
click_face 92 212
click_face $((38 + 45)) $((240 + 148 + 6))
sleep 0.3
xdotool key Return
face_shot "snake-level-2x"
xs_stop "$app_pid"
app_pid=
