#!/usr/bin/env bash
# End-to-end run of best results on the real game: a new player solves level 1 the long way, plays it
# again from the records view (F2) with a shorter line, watches that line replayed (F3), and is closed by
# SIGTERM in the middle of a visit to the solved level. Records.dat keeps the shorter line across a
# restart, while Players.dat and Start.dat hold exactly the bytes the game writes without best results.
# Usage: records.sh <path to ballpush> <scratch folder>
set -u

program=$1
work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_prepare_game "$program"

# Level 1 is solved by right, right, right (3 moves, 2 pushes) or the long way right, left, right,
# right, right (5 moves, 2 pushes). Its par is 2 pushes.
xs_write_two_levels "$game/Levels/Tervasol1-1.slc" "End to end"
printf '# par of the test set\n1 2 proven\n' >"$game/Levels/Tervasol1-1.par"

# The records view covers the board area; its corner is painted in the skin's list colours.
readonly VIEW_X=$((XS_FACE_LEFT + 175 + 4)) VIEW_Y=$((XS_FACE_TOP + 110 + 4))
wait_records_view() {  # what
    xs_wait_change "$work/area.png" $VIEW_X $VIEW_Y 24 "$1"
}
wait_records_gone() {  # what
    xs_wait_picture "$work/area.png" $VIEW_X $VIEW_Y 24 "$1"
}
wait_players() {  # expected-bytes-file what
    for _ in $(seq 50); do
        cmp -s "$game/Players.dat" "$1" && return 0
        sleep 0.1
    done
    expect_bytes "$game/Players.dat" "$1" "$2"
}
# The fewest-pushes and fewest-moves lines of the one entry in Records.dat.
record_lines() {
    LC_ALL=C grep -a -o '[lurdLURD]\{3,\}' "$game/Records.dat" | tr '\n' ' '
}

xs_start_display

# ---- first run ----------------------------------------------------------------------------------------
xs_start_game "$game"
xs_wait_file "$game/Players.dat"
start_record "Tervasol1-1" 1 0 1 1 >"$work/start.expected"
expect_bytes "$game/Start.dat" "$work/start.expected" "the first start"
xs_grab "$work/area.png" $VIEW_X $VIEW_Y 24

keeper_x=$(cell_x 7 2)
keeper_y=$(cell_y 3 2)
xs_grab "$work/before.png" "$keeper_x" "$keeper_y" $TILE
xs_click_face $MENU_X $MENU_Y
xs_click_face $NEW_PLAYER_X $NEW_PLAYER_Y
xdotool type --delay 30 "Ola"
xdotool key Return
xs_wait_change "$work/before.png" "$keeper_x" "$keeper_y" $TILE "the first level"
sleep 0.2
xs_grab "$work/keeper.png" "$keeper_x" "$keeper_y" $TILE
xs_grab "$work/area.png" $VIEW_X $VIEW_Y 24

# The long line; the solve is stored at once, and the banner stays over the board during the pause.
xdotool key Right Left Right Right Right
player_record "Ola" "Tervasol1-1" 2 5 1 2 >"$work/players.expected"
wait_players "$work/players.expected" "the long solve of level 1"
xs_wait_file "$game/Records.dat"
xs_shot "$work/banner.png"
[ "$(record_lines)" = "rlrRR rlrRR " ] || fail "Records.dat after the long solve holds: $(record_lines)"
wait_keeper_at 7 4 2 2 "the start of level 2"

# F2, Up, Enter: level 1 again; the shorter line replaces both results; play comes back to level 2.
xdotool key F2
wait_records_view "the records view"
xs_shot "$work/records-long.png"
xdotool key Up Return
wait_keeper_at 7 3 2 2 "level 1 played again"
xdotool key Right Right Right
wait_keeper_at 7 4 2 2 "level 2 again after the shorter solve"
[ "$(record_lines)" = "rRR rRR " ] || fail "Records.dat after the shorter solve holds: $(record_lines)"
expect_bytes "$game/Players.dat" "$work/players.expected" "a visit to a solved level"

xdotool key F2
wait_records_view "the records view with the shorter line"
xs_shot "$work/records-short.png"
xdotool key Escape
wait_records_gone "the records view closed"

# F3 on level 1: the best line is played to the end, held, and the level starts again.
xdotool key F2
wait_records_view "the records view before the replay"
xdotool key Up Return
wait_keeper_at 7 3 2 2 "level 1 before the replay"
xdotool key F3
wait_keeper_at 7 3 5 2 "the end of the replay"
wait_keeper_at 7 3 2 2 "level 1 started again after the replay"
xdotool key Right
wait_keeper_at 7 3 3 2 "a step after the replay"
[ "$(record_lines)" = "rRR rRR " ] || fail "the replay changed Records.dat: $(record_lines)"

# Closed from outside in the middle of the visit: the player's own level and totals are stored.
kill -TERM "$app_pid"
xs_expect_exit_zero "SIGTERM"
expect_bytes "$game/Players.dat" "$work/players.expected" "the close by SIGTERM"
expect_bytes "$game/Start.dat" "$work/start.expected" "the close by SIGTERM"
for entry in "$game"/*; do
    case "${entry##*/}" in
    ballpush | Help | Levels | Skins | Voice | Players.dat | Start.dat | Records.dat | Skin.dat) ;;
    *) fail "unexpected file in the game folder: ${entry##*/}" ;;
    esac
done

# ---- second run: the record is still there ---------------------------------------------------------------
xs_start_game "$game"
xs_click_face $MENU_X $MENU_Y
xs_click_face $CONTINUE_X $CONTINUE_Y
xdotool key Return
wait_keeper_at 7 4 2 2 "the continued player's level 2"
xdotool key F2
wait_records_view "the records view after the restart"
xs_shot "$work/records-restart.png"
xdotool key Up Return
wait_keeper_at 7 3 2 2 "level 1 from the records view after the restart"
xdotool key F3
wait_keeper_at 7 3 5 2 "the replay after the restart"
[ "$(record_lines)" = "rRR rRR " ] || fail "Records.dat after the restart holds: $(record_lines)"
xdotool key alt+x
xs_expect_exit_zero "Alt+X"
expect_bytes "$game/Players.dat" "$work/players.expected" "the quit by Alt+X"
expect_bytes "$game/Start.dat" "$work/start.expected" "the quit by Alt+X"

echo "PASS"
