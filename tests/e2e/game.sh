#!/usr/bin/env bash
# End-to-end run of the real game on its own virtual X display, in a fresh folder: a first start writes
# the default Start.dat and an empty Players.dat; a new player is typed in, solves a level and makes
# moves in the next; SIGTERM (the system's close request) stores that progress in Players.dat. A second
# start continues the player, moves and quits with Alt+X, which must store nothing. A third start meets a
# damaged Start.dat, whose notice a SIGTERM closes together with the game.
# The data files are checked byte by byte. Usage: game.sh <path to ballpush> <scratch folder>
set -u

program=$1
work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_prepare_game "$program"

# The default level set, replaced by two small levels whose moves this script knows. Level 1 is solved
# by three steps right (one walk, two pushes); level 2 has room to walk about.
xs_write_two_levels "$game/Levels/Tervasol1-1.slc" "End to end"

xs_start_display

# ---- first run: defaults written, a new player plays, SIGTERM stores the progress -------------------
xs_start_game "$game"
# Start-up writes the start file first and the player registry last.
xs_wait_file "$game/Players.dat"
start_record "Tervasol1-1" 1 0 1 1 >"$work/start.expected"
expect_bytes "$game/Start.dat" "$work/start.expected" "the first start"
: >"$work/empty"
expect_bytes "$game/Players.dat" "$work/empty" "the first start"

keeper_x=$(cell_x 7 2)
keeper_y=$(cell_y 3 2)
xs_grab "$work/before.png" "$keeper_x" "$keeper_y" $TILE
xs_click_face $MENU_X $MENU_Y
xs_click_face $NEW_PLAYER_X $NEW_PLAYER_Y
xdotool type --delay 30 "Ola K"
xdotool key Return
xs_wait_change "$work/before.png" "$keeper_x" "$keeper_y" $TILE "the first level"
xs_wait_steady "$work/keeper.png" "$keeper_x" "$keeper_y" $TILE "the keeper of the first level"

player_record "Ola K" "Tervasol1-1" 1 0 0 0 >"$work/players.expected"
expect_bytes "$game/Players.dat" "$work/players.expected" "the new player"

# Solving level 1 stores the next level and the totals at once, before the pause that precedes level 2.
xdotool key Right Right Right
player_record "Ola K" "Tervasol1-1" 2 3 1 2 >"$work/players.expected"
for _ in $(seq 50); do
    cmp -s "$game/Players.dat" "$work/players.expected" && break
    sleep 0.1
done
expect_bytes "$game/Players.dat" "$work/players.expected" "the solved first level"

wait_keeper_at 7 4 2 2 "the keeper at the start of level 2"
xdotool key Down Right
wait_keeper_at 7 4 3 3 "the keeper after two steps in level 2"
# The moves are on the screen but not yet in the file: only the close stores them.
expect_bytes "$game/Players.dat" "$work/players.expected" "moves before the close"

kill -TERM "$app_pid"
xs_expect_exit_zero "SIGTERM"
player_record "Ola K" "Tervasol1-1" 2 5 1 2 >"$work/players.expected"
expect_bytes "$game/Players.dat" "$work/players.expected" "the close by SIGTERM"
expect_bytes "$game/Start.dat" "$work/start.expected" "the close by SIGTERM"
# Replacing a data file leaves no temporary or backup file behind.
for entry in "$game"/*; do
    case "${entry##*/}" in
    ballpush | Help | Levels | Skins | Voice | Players.dat | Start.dat | Records.dat | Skin.dat) ;;
    *) fail "unexpected file in the game folder: ${entry##*/}" ;;
    esac
done

# ---- second run: the player continues, moves, and Alt+X stores nothing -------------------------------
xs_start_game "$game"
xs_click_face $MENU_X $MENU_Y
xs_click_face $CONTINUE_X $CONTINUE_Y
xdotool key Return
wait_keeper_at 7 4 2 2 "the continued player's level 2"
xdotool key Right Down
wait_keeper_at 7 4 3 3 "the keeper after two steps of the continued player"
xdotool key alt+x
xs_expect_exit_zero "Alt+X"
expect_bytes "$game/Players.dat" "$work/players.expected" "the quit by Alt+X"
expect_bytes "$game/Start.dat" "$work/start.expected" "the quit by Alt+X"

# ---- third run: the system's close request while the start-up notice of a damaged file is open ---------
# The close request closes the box and then the game at once, instead of waiting behind it.
printf 'short' >"$game/Start.dat"
xs_start_game "$game"
timeout 10 xdotool search --sync --onlyvisible --name '^B.*d$' >/dev/null ||
    fail "the notice of the damaged Start.dat did not appear"
kill -TERM "$app_pid"
xs_expect_exit_zero "SIGTERM during the notice"
printf 'short' >"$work/short.expected"
expect_bytes "$game/Start.dat.bak" "$work/short.expected" "the damaged Start.dat's copy"

echo "PASS"
