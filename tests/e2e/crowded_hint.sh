#!/usr/bin/env bash
# The hint on the most crowded board the game holds, in the real game on its own virtual X display: a
# 40 x 40 room with 80 balls and 80 holes, where the solver works long on every position. H must answer
# (within its 2 s budget, which hint_exit_bench measures; here a bound of 8 s tells an answer from a hang),
# with a push or the box that no hint was found in time, and Alt+X and SIGTERM pressed while a hint runs
# must end the game at once (here: at most a second later than Alt+X ends it without a hint, which
# a busy machine or a sanitizer build makes slow; hint_exit_bench measures the 200 ms goal), leaving no
# process behind to keep a core busy.
# Usage: crowded_hint.sh <path to ballpush> <scratch folder>
set -u

program=$1
work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_prepare_game "$program"

# The room: walls round a 38 x 38 floor; holes anywhere on it, balls two cells or more from the walls
# (never in a corner, so no ball is dead at the start); the same room every time.
write_crowded_room() {  # file
    awk 'BEGIN {
        srand(7)
        size = 40
        for (y = 1; y <= size; y++)
            for (x = 1; x <= size; x++)
                cell[x, y] = (x == 1 || y == 1 || x == size || y == size) ? "#" : " "
        for (n = 0; n < 80;) {
            x = 2 + int(rand() * 38); y = 2 + int(rand() * 38)
            if (cell[x, y] == " ") { cell[x, y] = "."; n++ }
        }
        for (n = 0; n < 80;) {
            x = 3 + int(rand() * 36); y = 3 + int(rand() * 36)
            if (cell[x, y] == " " && !(cell[x + 1, y] == "$" && cell[x, y + 1] == "$")) { cell[x, y] = "$"; n++ }
        }
        for (;;) {
            x = 2 + int(rand() * 38); y = 2 + int(rand() * 38)
            if (cell[x, y] == " ") { cell[x, y] = "@"; break }
        }
        print "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
        print "<LevelSet>"
        print "  <Title>Crowded</Title>"
        print "  <LevelCollection Copyright=\"ballpush tests\" MaxWidth=\"40\" MaxHeight=\"40\">"
        print "    <Level Id=\"1\" Width=\"40\" Height=\"40\">"
        for (y = 1; y <= size; y++) {
            row = ""
            for (x = 1; x <= size; x++) row = row cell[x, y]
            print "      <L>" row "</L>"
        }
        print "    </Level>"
        print "  </LevelCollection>"
        print "</LevelSet>"
    }' >"$1"
}
write_crowded_room "$game/Levels/Tervasol1-1.slc"
xs_start_display

# A new player on the crowded room; the board's picture is kept in $work/board.png.
start_on_the_room() {
    xs_start_game "$game"
    xs_wait_file "$game/Players.dat"
    xs_shot "$work/menu.png"
    xs_click_face $MENU_X $MENU_Y
    xs_click_face $NEW_PLAYER_X $NEW_PLAYER_Y
    xdotool type --delay 30 "Tlok$1"
    xdotool key Return
    local differing
    for _ in $(seq 50); do
        sleep 0.1
        xs_shot "$work/board.png"
        xs_differing_pixels differing "$work/menu.png" "$work/board.png"
        [ "$differing" -gt 20000 ] && break
    done
    [ "$differing" -gt 20000 ] || fail "the crowded room did not appear"
    sleep 0.5
    xs_shot "$work/board.png"
}

# Time from a key or signal to the end of the process, in milliseconds, as exact as `wait` is (a
# watchdog kills the game after 5 s).
time_to_end() {  # what
    local start watchdog
    start=$(date +%s%N)
    (sleep 5 && kill -KILL "$app_pid" 2>/dev/null) &
    watchdog=$!
    wait "$app_pid"
    rc=$?
    ended_ms=$((($(date +%s%N) - start) / 1000000))
    kill "$watchdog" 2>/dev/null
    wait "$watchdog" 2>/dev/null
    app_pid=
    [ "$rc" -ne 137 ] || fail "the game did not end within 5 s after $1 during a hint"
    [ "$rc" -eq 0 ] || fail "exit code $rc after $1 during a hint"
}

# ---- H answers within its budget ---------------------------------------------------------------------------
start_on_the_room 1
start=$(date +%s%N)
xdotool key h
answered_ms=
deadline=$(($(date +%s%N) + 8000000000))
while [ "$(date +%s%N)" -lt "$deadline" ]; do
    sleep 0.1
    if xdotool search --all --onlyvisible --pid "$app_pid" --name '^(Hint|Podpowied.*)$' >/dev/null; then
        answered_ms=$((($(date +%s%N) - start) / 1000000))
        break
    fi
    xs_shot "$work/after.png"
    xs_differing_pixels differing "$work/board.png" "$work/after.png"
    if [ "$differing" -gt 0 ]; then
        answered_ms=$((($(date +%s%N) - start) / 1000000))
        break
    fi
done
[ -n "$answered_ms" ] || fail "H gave no answer within 8 s on the crowded room"
# The budget is 2 s (hint_exit_bench measures it inside the game); seen from here the time also holds
# the first step of the answer and this script's own screenshots, which a busy machine slows down.
echo "H answered after at most $answered_ms ms"
xs_stop "$app_pid"
app_pid=

# ---- Alt+X and SIGTERM during a hint ------------------------------------------------------------------------
# How long the game takes to end without a hint, on this machine and build, is measured first: a hint may
# add no more than a short cancel to it (the end used to wait for the whole search, tens of seconds).
readonly CANCEL_ALLOWANCE_MS=1000
start_on_the_room 2
xdotool key alt+x
time_to_end "Alt+X"
base_ms=$ended_ms
echo "Alt+X without a hint: the game ended after $base_ms ms"

start_on_the_room 3
xdotool key h
sleep 0.6
xdotool key alt+x
time_to_end "Alt+X"
[ "$ended_ms" -le $((base_ms + CANCEL_ALLOWANCE_MS)) ] ||
    fail "Alt+X during a hint took $ended_ms ms to end the game, $base_ms ms without one"
echo "Alt+X during a hint: the game ended after $ended_ms ms"

start_on_the_room 4
xdotool key h
sleep 0.6
kill -TERM "$app_pid"
time_to_end "SIGTERM"
[ "$ended_ms" -le $((base_ms + CANCEL_ALLOWANCE_MS)) ] ||
    fail "SIGTERM during a hint took $ended_ms ms to end the game, $base_ms ms without one"
echo "SIGTERM during a hint: the game ended after $ended_ms ms"

echo "PASS"
