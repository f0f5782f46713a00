#!/usr/bin/env bash
# Failures the real game lives through, on its own virtual X display. Players.dat without write bits
# stands for a file that cannot be saved (the game refuses such a file even for the superuser).
#  - Start.dat is a folder: the window starts with the default settings, a box says they are not kept,
#    and the game answers once it is closed.
#  - A save that fails at the end of a level: the next level opens and takes moves; a box says the
#    progress was not saved; Players.dat stays as it was.
#  - SIGTERM with progress that cannot be saved: standard error says why and the game ends within 1 s
#    with exit code 4, waiting on no box.
#  - SIGHUP, and the loss of the display (Xvfb killed), store the progress like the system's close.
#  - The start stops on a --data-dir that is a file, on XDG_DATA_HOME that is a file, and without HOME or
#    XDG_DATA_HOME: a box says so as well as standard error, the first one that it is a file, not a
#    folder; exit code 1.
# Usage: failures.sh <path to ballpush> <scratch folder>
set -u

program=$1
work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_prepare_game "$program"
xs_write_two_levels "$game/Levels/Tervasol1-1.slc" "End to end"
xs_start_display

readonly BOX_TITLE='^B.*d$'  # "Błąd", the title of every error box

# Waits for an error box of the game (up to 10 s) and keeps a picture of the screen.
wait_box() {  # picture what
    timeout 10 xdotool search --all --sync --onlyvisible --pid "$app_pid" --name "$BOX_TITLE" >/dev/null ||
        fail "no box for $2"
    sleep 0.3
    xs_shot "$1"
}

# Closes the box with Enter and gives the main window the keyboard back.
close_box() {
    local box
    box=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "$BOX_TITLE" | head -n 1)
    [ -n "$box" ] || fail "the box to close is gone"
    xdotool mousemove --window "$box" 20 20
    xdotool key Return
    for _ in $(seq 30); do
        xdotool search --all --onlyvisible --pid "$app_pid" --name "$BOX_TITLE" >/dev/null || break
        sleep 0.1
    done
    xdotool search --all --onlyvisible --pid "$app_pid" --name "$BOX_TITLE" >/dev/null && fail "the box stays"
    xdotool search --all --onlyvisible --pid "$app_pid" --name '^ballpush$' windowfocus --sync >/dev/null
}

# Waits for the game to end by itself (a watchdog kills it after the given seconds); sets rc and
# elapsed_ms, the time from the call to the end, as exact as `wait` is.
wait_end() {  # seconds what
    local start watchdog
    start=$(date +%s%N)
    (sleep "$1" && kill -KILL "$app_pid" 2>/dev/null) &
    watchdog=$!
    wait "$app_pid"
    rc=$?
    elapsed_ms=$((($(date +%s%N) - start) / 1000000))
    kill "$watchdog" 2>/dev/null
    wait "$watchdog" 2>/dev/null
    app_pid=
    [ "$rc" -ne 137 ] || fail "the game did not end within $1 s after $2"
}

# The game's new player Ola on the first level, with the keeper's picture kept for wait_keeper_at.
new_player_ola() {
    keeper_x=$(cell_x 7 2)
    keeper_y=$(cell_y 3 2)
    xs_grab "$work/before.png" "$keeper_x" "$keeper_y" $TILE
    xs_click_face $MENU_X $MENU_Y
    xs_click_face $NEW_PLAYER_X $NEW_PLAYER_Y
    xdotool type --delay 30 "Ola"
    xdotool key Return
    xs_wait_change "$work/before.png" "$keeper_x" "$keeper_y" $TILE "the first level"
    xs_wait_steady "$work/keeper.png" "$keeper_x" "$keeper_y" $TILE "the keeper of the first level"
}

continue_ola() {
    xs_click_face $MENU_X $MENU_Y
    xs_click_face $CONTINUE_X $CONTINUE_Y
    xdotool key Return
    wait_keeper_at 7 4 2 2 "Ola's level 2"
}

# ---- Start.dat is a folder ---------------------------------------------------------------------------------
mkdir "$game/Start.dat"
xs_start_game "$game"
wait_box "$work/start-folder.png" "a Start.dat that is a folder"
close_box
xs_wait_file "$game/Players.dat"
new_player_ola
xdotool key Right
wait_keeper_at 7 3 3 2 "a step with Start.dat a folder"
xdotool key alt+x
xs_expect_exit_zero "Alt+X with Start.dat a folder"
[ -d "$game/Start.dat" ] || fail "the folder Start.dat was replaced"
rmdir "$game/Start.dat"

# ---- a save that fails at the end of a level ---------------------------------------------------------------
rm -f "$game/Players.dat" "$game/Records.dat"
xs_start_game "$game"
xs_wait_file "$game/Players.dat"
new_player_ola
cp "$game/Players.dat" "$work/players.before"
chmod 0444 "$game/Players.dat"
xdotool key Right Right Right
wait_box "$work/not-saved.png" "the progress not saved at the end of level 1"
close_box
wait_keeper_at 7 4 2 2 "level 2 after the failed save"
xdotool key Down Right
wait_keeper_at 7 4 3 3 "two steps in level 2 after the failed save"
expect_bytes "$game/Players.dat" "$work/players.before" "the failed save"

# ---- SIGTERM with progress that cannot be saved -------------------------------------------------------------
kill -TERM "$app_pid"
wait_end 5 "SIGTERM with progress that cannot be saved"
[ "$rc" -eq 4 ] || fail "exit code $rc after SIGTERM with unsaved progress, not 4"
[ "$elapsed_ms" -le 1000 ] || fail "SIGTERM with unsaved progress took $elapsed_ms ms"
grep -q "the progress of Ola could not be stored: .*Players.dat" "$work/err.txt" ||
    fail "standard error does not say why the progress was lost"
expect_bytes "$game/Players.dat" "$work/players.before" "SIGTERM with unsaved progress"
echo "SIGTERM with unsaved progress: exit code $rc after $elapsed_ms ms"

# ---- SIGHUP and the loss of the display store the progress ----------------------------------------------------
chmod 0644 "$game/Players.dat"
player_record "Ola" "Tervasol1-1" 2 3 1 2 >"$work/players.level2"
cp "$work/players.level2" "$game/Players.dat"
xs_start_game "$game"
continue_ola
xdotool key Down
wait_keeper_at 7 4 2 3 "a step before SIGHUP"
kill -HUP "$app_pid"
wait_end 10 "SIGHUP"
[ "$rc" -eq 0 ] || fail "exit code $rc after SIGHUP"
player_record "Ola" "Tervasol1-1" 2 4 1 2 >"$work/players.expected"
expect_bytes "$game/Players.dat" "$work/players.expected" "SIGHUP"

xs_start_game "$game"
continue_ola
xdotool key Right
wait_keeper_at 7 4 3 2 "a step before the display is lost"
kill -KILL "$xs_xvfb_pid"
wait "$xs_xvfb_pid" 2>/dev/null
xs_xvfb_pid=
wait_end 10 "the display was lost"
[ "$rc" -eq 0 ] || fail "exit code $rc after the display was lost"
player_record "Ola" "Tervasol1-1" 2 5 1 2 >"$work/players.expected"
expect_bytes "$game/Players.dat" "$work/players.expected" "the lost display"
grep -q "connection to the display was lost" "$work/err.txt" || fail "standard error does not tell the loss"
xs_start_display

# ---- start-up stops: a box as well as standard error -----------------------------------------------------------
printf 'not a folder' >"$work/a-file"
start_failing() {  # what, then the command
    local what=$1
    shift
    "$@" >"$work/out.txt" 2>"$work/err.txt" &
    app_pid=$!
    wait_box "$work/$what.png" "$what"
    close_box 2>/dev/null || true
    wait_end 5 "the box of $what"
    [ "$rc" -eq 1 ] || fail "exit code $rc for $what, not 1"
}
start_failing data-dir-file "$game/ballpush" --data-dir "$work/a-file"
grep -q "Cannot make the data folder $work/a-file/: it is a file, not a folder" "$work/err.txt" ||
    fail "a --data-dir that is a file is not said to be a file: $(cat "$work/err.txt")"

mkdir -p "$work/bare"
cp "$game/ballpush" "$work/bare/"
start_failing xdg-file env XDG_DATA_HOME="$work/a-file" "$work/bare/ballpush"
grep -q "Cannot make the data folder $work/a-file/ballpush/" "$work/err.txt" ||
    fail "XDG_DATA_HOME that is a file is not told: $(cat "$work/err.txt")"

start_failing no-home env -u HOME -u XDG_DATA_HOME "$work/bare/ballpush"
grep -q "neither XDG_DATA_HOME nor HOME is set" "$work/err.txt" ||
    fail "a start without HOME does not say so: $(cat "$work/err.txt")"

echo "PASS"
