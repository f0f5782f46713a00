#!/usr/bin/env bash
# End-to-end run of the level editor on the real game: F4 on an empty room, a small level typed with the
# keys, its proof read from the editor's column and kept in the par file by Ctrl+S, a test play solved
# with the arrows and Esc back to the editor, "My levels" played after a restart, and F5 giving a
# playable level within 5 s.
# Usage: editor.sh <path to ballpush> <scratch folder>
set -u

program=$1
work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_prepare_game "$program"
xs_write_two_levels "$game/Levels/Tervasol1-1.slc" "End to end"

# The editor's column lies left of the board area, below the menu button; its lines follow the palette.
readonly COLUMN_X=$((XS_FACE_LEFT + 14)) COLUMN_Y=$((XS_FACE_TOP + 235 + 4))
readonly LINES_X=$((XS_FACE_LEFT + 14)) LINES_Y=$((XS_FACE_TOP + 235 + 100))
# The empty room is 10 x 8 cells of 24 pixels.
readonly W=10 H=8

xs_start_display
xs_start_game "$game"
xs_wait_file "$game/Start.dat"

# ---- F4: the editor on an empty walled room -------------------------------------------------------------
xs_grab "$work/column.png" $COLUMN_X $COLUMN_Y 24
xdotool key F4
xs_wait_change "$work/column.png" $COLUMN_X $COLUMN_Y 24 "the editor's column"
xs_grab "$work/floor.png" "$(cell_x $W 3)" "$(cell_y $H 2)" $TILE

# A keeper, a ball and a hole in a row: one push solves it. The cursor starts on the corner wall.
xdotool key Right Down
xdotool type --delay 60 '@'
xdotool key Right
xdotool type --delay 60 '$'
xdotool key Right
xdotool type --delay 60 '.'
xs_wait_change "$work/floor.png" "$(cell_x $W 3)" "$(cell_y $H 2)" $TILE "the typed ball"
# The proof arrives in the column's lines; they settle once it is shown.
sleep 1
xs_wait_steady "$work/lines.png" $LINES_X $LINES_Y 120 "the proof in the editor's column"
xs_shot "$work/editor.png"

# ---- Ctrl+S: the level and its proven par in "My levels" ------------------------------------------------
xdotool key ctrl+s
timeout 10 xdotool search --sync --onlyvisible --name '^Saved$' >/dev/null || fail "no box after Ctrl+S"
sleep 0.3
xdotool key Return
sleep 0.5
[ -f "$game/Levels/My levels.slc" ] || fail "Ctrl+S made no \"My levels\" set"
grep -q '<L>#@\$\.     #</L>' "$game/Levels/My levels.slc" || fail "the saved level is not the typed one: $(cat "$game/Levels/My levels.slc")"
grep -q '^1 1 proven$' "$game/Levels/My levels.par" || fail "the proof of one push is not in the par file: $(cat "$game/Levels/My levels.par")"

# ---- Enter: test play, solved with an arrow; Esc back to the editor ------------------------------------
xdotool key Return
xs_wait_picture "$work/column.png" $COLUMN_X $COLUMN_Y 24 "the test play (the column gone)"
sleep 0.3
# The banner after the solve may cover the lower part of the row: the upper part of the cells is compared.
xs_grab "$work/keeper-top.png" "$(cell_x $W 2)" "$(cell_y $H 2)" 16
xdotool key Right
xs_wait_picture "$work/keeper-top.png" "$(cell_x $W 3)" "$(cell_y $H 2)" 16 "the keeper after the solving push"
xs_shot "$work/test-play.png"
xdotool key Escape
xs_wait_picture "$work/lines.png" $LINES_X $LINES_Y 120 "the editor as it was after the test play"
xdotool key Escape  # saved: leaving asks nothing
sleep 0.5
xdotool search --onlyvisible --name '^ballpush$' >/dev/null || fail "the game's window went away"

# ---- a restart: "My levels" is a set the game plays (solving its one level would end the set) ----------
xdotool key alt+x
xs_expect_exit_zero "Alt+X"
start_record "My levels" 1 1 0 1 >"$game/Start.dat"
xs_start_game "$game"
xs_grab "$work/before.png" "$(cell_x 10 2)" "$(cell_y 8 2)" $TILE
xs_click_face $MENU_X $MENU_Y
xs_click_face $NEW_PLAYER_X $NEW_PLAYER_Y
xdotool type --delay 30 "Ola"
xdotool key Return
xs_wait_picture "$work/keeper-top.png" "$(cell_x $W 2)" "$(cell_y $H 2)" 16 "the keeper of the saved level in play"
xs_shot "$work/my-levels.png"

# ---- F5: a fresh puzzle within 5 s ---------------------------------------------------------------------
xs_grab "$work/area.png" $((XS_FACE_LEFT + 175)) $((XS_FACE_TOP + 110)) 400
started=$(date +%s%N)
xdotool key F5
for _ in $(seq 60); do
    xs_grab "$work/probe.png" $((XS_FACE_LEFT + 175)) $((XS_FACE_TOP + 110)) 400
    xs_same_picture "$work/area.png" "$work/probe.png" || break
    sleep 0.1
done
elapsed=$((($(date +%s%N) - started) / 1000000))
xs_same_picture "$work/area.png" "$work/probe.png" && fail "F5 showed no level within 6 s"
[ "$elapsed" -le 5000 ] || fail "F5 took $elapsed ms"
sleep 0.5
xs_shot "$work/fresh.png"
# Playable: some arrow moves the keeper (the picture of the board changes).
xs_grab "$work/fresh-area.png" $((XS_FACE_LEFT + 175)) $((XS_FACE_TOP + 110)) 400
moved=no
for key in Left Up Right Down; do
    xdotool key $key
    sleep 0.3
    xs_grab "$work/probe.png" $((XS_FACE_LEFT + 175)) $((XS_FACE_TOP + 110)) 400
    if ! xs_same_picture "$work/fresh-area.png" "$work/probe.png"; then
        moved=yes
        break
    fi
done
[ "$moved" = yes ] || fail "no arrow moved the keeper of the fresh puzzle"

kill -TERM "$app_pid"
xs_expect_exit_zero "SIGTERM"
echo "PASS (F5 in $elapsed ms)"
