#!/usr/bin/env bash
# One game per data folder, on the real game and its own virtual X display. Game A makes player Alice and
# solves level 1; game B, started on the same folder, shows that the game is already running, ends with
# exit code 3 when its box is closed and leaves every file of the folder as it was, a temporary file of a
# save in progress included. A goes on and stores its progress; after A has ended a new game starts as
# usual, and so does one after a game killed with SIGKILL. Usage: lock.sh <path to ballpush> <scratch folder>
set -u

program=$1
work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_prepare_game "$program"
xs_write_two_levels "$game/Levels/Tervasol1-1.slc" "End to end"
xs_start_display

# Every file of the folder (the hidden lock file too) with its checksum.
snapshot() {
    (cd "$game" && find . -path ./Skins -prune -o -path ./Voice -prune -o -path ./Help -prune -o \
        -type f -print0 | sort -z | xargs -0 md5sum)
}

# ---- game A: a new player solves level 1 ---------------------------------------------------------------
xs_start_game "$game"
a_pid=$app_pid
xs_wait_file "$game/Players.dat"
keeper_x=$(cell_x 7 2)
keeper_y=$(cell_y 3 2)
xs_grab "$work/before.png" "$keeper_x" "$keeper_y" $TILE
xs_click_face $MENU_X $MENU_Y
xs_click_face $NEW_PLAYER_X $NEW_PLAYER_Y
xdotool type --delay 30 "Alice"
xdotool key Return
xs_wait_change "$work/before.png" "$keeper_x" "$keeper_y" $TILE "the first level"
xs_wait_steady "$work/keeper.png" "$keeper_x" "$keeper_y" $TILE "the keeper of the first level"
xdotool key Right Right Right
player_record "Alice" "Tervasol1-1" 2 3 1 2 >"$work/players.expected"
for _ in $(seq 50); do
    cmp -s "$game/Players.dat" "$work/players.expected" && break
    sleep 0.1
done
expect_bytes "$game/Players.dat" "$work/players.expected" "Alice's solved first level"
wait_keeper_at 7 4 2 2 "the keeper at the start of level 2"
[ "$(cat "$game/.ballpush.lock")" = "$a_pid" ] || fail "the lock file does not name game A"

# What a save of A's in progress would leave: a second game must not take it for a stale one.
printf 'half of a save' >"$game/Players.dat.Ab12Cd.ballpush-temp"
snapshot >"$work/before.sums"

# ---- game B on the same folder: says so and ends, touching nothing -------------------------------------
"$game/ballpush" >"$work/b-out.txt" 2>"$work/b-err.txt" &
b_pid=$!
# Start.dat names Polish (the first start's default record), so the box speaks Polish.
box=$(timeout 15 xdotool search --sync --onlyvisible --name '^Gra ju.* dzia.*a$' | head -n 1)
[ -n "$box" ] || { kill -KILL "$b_pid"; fail "game B showed no box saying that the game is running"; }
kill -0 "$b_pid" 2>/dev/null || fail "game B ended before its box was closed"
kill -0 "$a_pid" 2>/dev/null || fail "game A ended when game B started"
xdotool mousemove --window "$box" 20 20
xdotool key Return
for _ in $(seq 50); do
    kill -0 "$b_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$b_pid" 2>/dev/null && { kill -KILL "$b_pid"; fail "game B did not end after its box was closed"; }
wait "$b_pid"
b_rc=$?
[ "$b_rc" -eq 3 ] || fail "game B's exit code is $b_rc, not 3: $(cat "$work/b-err.txt")"
grep -q "already running" "$work/b-err.txt" || fail "game B said nothing on standard error"
snapshot >"$work/after.sums"
cmp -s "$work/before.sums" "$work/after.sums" ||
    fail "game B changed the folder: $(diff "$work/before.sums" "$work/after.sums")"

# ---- A goes on, then stores its progress at the close ----------------------------------------------------
rm -f "$game/Players.dat.Ab12Cd.ballpush-temp"
# B's box took the keyboard focus with it; A's window gets it back.
a_window=$(xdotool search --onlyvisible --name '^ballpush$' | head -n 1)
[ -n "$a_window" ] || fail "game A's window is gone"
xdotool windowfocus --sync "$a_window"
sleep 0.2
xdotool key Down Right
wait_keeper_at 7 4 3 3 "game A's keeper after two steps in level 2"
kill -TERM "$a_pid"
xs_expect_exit_zero "SIGTERM to game A"
player_record "Alice" "Tervasol1-1" 2 5 1 2 >"$work/players.expected"
expect_bytes "$game/Players.dat" "$work/players.expected" "Alice after game A's close"

# ---- after A: a new game starts as usual and continues Alice ---------------------------------------------
xs_start_game "$game"
[ "$(cat "$game/.ballpush.lock")" = "$app_pid" ] || fail "the lock file does not name the new game"
xs_click_face $MENU_X $MENU_Y
xs_click_face $CONTINUE_X $CONTINUE_Y
xdotool key Return
wait_keeper_at 7 4 2 2 "Alice's level 2 in the game after A"
# A game killed outright leaves no lock behind: the next one starts as usual.
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=
xs_start_game "$game"
xdotool key alt+x
xs_expect_exit_zero "Alt+X after a killed game"
expect_bytes "$game/Players.dat" "$work/players.expected" "Alice after every game"

echo "PASS"
