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

# The colour of one screen pixel, as srgb(r,g,b).
pixel() {  # x y
    xs_shot "$work/pixel.png"
    convert "$work/pixel.png" -format "%[pixel:p{$1,$2}]" info:
}
# Waits until the square of a cell shows the picture saved from another cell.
wait_cell_shows() {  # picture width height column row what
    xs_wait_picture "$1" "$(cell_x "$2" "$4")" "$(cell_y "$3" "$5")" $TILE "$6"
}

xs_start_display
xs_start_game "$game"
xs_wait_file "$game/Players.dat"
xs_click_face $MENU_X $MENU_Y
xs_click_face $NEW_PLAYER_X $NEW_PLAYER_Y
xdotool type --delay 30 "Ola"
xdotool key Return
sleep 0.5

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
sleep 0.5
for _ in 1 2 3 4; do
    xdotool key h
    sleep 1
done
# Level 3's keeper stands at (4, 3) and its ball at (3, 3).
wait_cell_shows "$work/ball.png" 7 5 3 3 "level 3 after the hints"
sleep 0.5

# ---- level 3: a dead ball, its mark, the message, and the undo -----------------------------------------
xdotool key Left
sleep 0.5
xs_shot "$work/dead.png"
centre_x=$(($(cell_x 7 2) + TILE / 2))
centre_y=$(($(cell_y 5 3) + TILE / 2))
[ "$(pixel $centre_x $centre_y)" = "srgb(224,32,32)" ] ||
    fail "no warning mark on the dead ball (centre shows $(pixel $centre_x $centre_y))"
xdotool key h
timeout 10 xdotool search --sync --onlyvisible --name '^Hint$' >/dev/null ||
    fail "no message box after H in a dead position"
sleep 0.3
xs_shot "$work/message.png"
xdotool key Return
sleep 0.5
xdotool key BackSpace
sleep 0.5
[ "$(pixel $centre_x $centre_y)" != "srgb(224,32,32)" ] || fail "the warning mark stayed after the undo"
wait_cell_shows "$work/ball.png" 7 5 3 3 "the ball back after the undo"

kill -TERM "$app_pid"
xs_expect_exit_zero "SIGTERM"
echo "PASS"
