#!/usr/bin/env bash
# End-to-end run of the play helpers on the real game under a virtual X display, with a small level set of
# its own: a ball dragged into its hole with the mouse solves level 1; H pressed again and again solves
# level 2; in level 3 a push against a wall leaves a dead ball, which gets the red warning cross (checked
# on a screenshot), H then answers with the message that the level can no longer be solved, and Backspace
# takes the cross away. Usage: assist.sh <path to ballpush> <scratch folder>
set -u

program=$1
work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_prepare_game "$program"

cat >"$game/Levels/Tervasol1-1.slc" <<'LEVELS'
<?xml version="1.0" encoding="ISO-8859-1"?>
<LevelSet>
  <Title>Play helpers</Title>
  <LevelCollection Copyright="ballpush tests" MaxWidth="8" MaxHeight="6">
    <Level Id="1" Width="7" Height="4">
      <L>#######</L>
      <L>#@ $ .#</L>
      <L>#     #</L>
      <L>#######</L>
    </Level>
    <Level Id="2" Width="8" Height="6">
      <L>########</L>
      <L>#      #</L>
      <L># @$ . #</L>
      <L>#  $ . #</L>
      <L>#      #</L>
      <L>########</L>
    </Level>
    <Level Id="3" Width="7" Height="5">
      <L>#######</L>
      <L>#     #</L>
      <L># $@  #</L>
      <L>#   . #</L>
      <L>#######</L>
    </Level>
  </LevelCollection>
</LevelSet>
LEVELS

# The warning mark's colour, as the renderer defines it (srgb(r,g,b)).
mark_colour=$(sed -n 's/.*kDeadMarkColour{\([0-9]*\), *\([0-9]*\), *\([0-9]*\)}.*/srgb(\1,\2,\3)/p' \
    "$here/../../src/render/DeadBallMark.h")
[ -n "$mark_colour" ] || fail "cannot read the warning mark's colour from src/render/DeadBallMark.h"

# The colour of one screen pixel, as srgb(r,g,b).
pixel() {  # x y
    import -window root -crop "1x1+$1+$2" +repage "$work/pixel.png" 2>/dev/null || fail "no screenshot"
    convert "$work/pixel.png" -format "%[pixel:p{0,0}]" info:
}
# Waits (up to 5 s) until a screen pixel shows the colour, or (with "not") until it no longer does.
wait_pixel() {  # x y colour [not] what
    local want=$3 negate=$4 what=$5 now
    for _ in $(seq 50); do
        now=$(pixel "$1" "$2")
        if [ "$negate" = not ]; then [ "$now" != "$want" ] && return 0; else [ "$now" = "$want" ] && return 0; fi
        kill -0 "$app_pid" 2>/dev/null || fail "the game ended while waiting for $what"
        sleep 0.1
    done
    fail "$what: the pixel at $1,$2 shows $now"
}
# Waits until the square of a cell shows the picture saved from another cell.
wait_cell_shows() {  # picture width height column row what
    xs_wait_picture "$1" "$(cell_x "$2" "$4")" "$(cell_y "$3" "$5")" $TILE "$6"
}
# The board of a level of this size as one square of the screen.
board_x() { cell_x "$1" 1; }
board_y() { cell_y "$2" 1; }
board_side() { echo $((TILE * ($1 > $2 ? $1 : $2))); }

xs_start_display
xs_start_game "$game"
xs_wait_file "$game/Players.dat"
xs_click_face $MENU_X $MENU_Y
xs_click_face $NEW_PLAYER_X $NEW_PLAYER_Y
xdotool type --delay 30 "Ola"
xs_wait_steady "$work/empty.png" "$(board_x 7 4)" "$(board_y 7 4)" "$(board_side 7 4)" "the new player's panel"
xdotool key Return
xs_wait_change "$work/empty.png" "$(board_x 7 4)" "$(board_y 7 4)" "$(board_side 7 4)" "level 1"
xs_wait_steady "$work/level1.png" "$(board_x 7 4)" "$(board_y 7 4)" "$(board_side 7 4)" "level 1 drawn"

# ---- level 1: the ball dragged into its hole -----------------------------------------------------------
xs_grab "$work/ball.png" "$(cell_x 7 4)" "$(cell_y 4 2)" $TILE
xs_grab "$work/floor.png" "$(cell_x 7 3)" "$(cell_y 4 3)" $TILE
xdotool mousemove $(($(cell_x 7 4) + 12)) $(($(cell_y 4 2) + 12)) mousedown 1
xdotool mousemove $(($(cell_x 7 5) + 12)) $(($(cell_y 4 2) + 12))
xdotool mousemove $(($(cell_x 7 6) + 12)) $(($(cell_y 4 2) + 12)) mouseup 1
xs_shot "$work/drag.png"
# Level 2 follows once the dragged ball is in its hole: its ball stands at (4, 3).
wait_cell_shows "$work/ball.png" 8 6 4 3 "level 2 after the drag"

# ---- level 2: hints until it is solved -----------------------------------------------------------------
# Each H waits for the board to stand still (the last push's walk over), then for the hint's push to
# show; the fourth push solves the level.
for hint in 1 2 3 4; do
    xs_wait_steady "$work/before.png" "$(board_x 8 6)" "$(board_y 8 6)" "$(board_side 8 6)" \
        "level 2 before hint $hint"
    xdotool key h
    xs_wait_change "$work/before.png" "$(board_x 8 6)" "$(board_y 8 6)" "$(board_side 8 6)" "hint $hint's push"
done
# Level 3's keeper stands at (4, 3) and its ball at (3, 3).
wait_cell_shows "$work/ball.png" 7 5 3 3 "level 3 after the hints"
xs_wait_steady "$work/level3.png" "$(board_x 7 5)" "$(board_y 7 5)" "$(board_side 7 5)" "level 3 drawn"

# ---- level 3: a dead ball, its mark, the message, and the undo -----------------------------------------
centre_x=$(($(cell_x 7 2) + TILE / 2))
centre_y=$(($(cell_y 5 3) + TILE / 2))
xdotool key Left
wait_pixel $centre_x $centre_y "$mark_colour" "" "the warning mark on the dead ball"
xs_shot "$work/dead.png"
xdotool key h
timeout 10 xdotool search --sync --onlyvisible --name '^Hint$' >/dev/null ||
    fail "no message box after H in a dead position"
xs_shot "$work/message.png"
xdotool key Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Hint$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Hint$' >/dev/null 2>&1 && fail "the message box stayed after Enter"
xdotool key BackSpace
wait_pixel $centre_x $centre_y "$mark_colour" not "the warning mark gone after the undo"
wait_cell_shows "$work/ball.png" 7 5 3 3 "the ball back after the undo"

kill -TERM "$app_pid"
xs_expect_exit_zero "SIGTERM"
echo "PASS"
