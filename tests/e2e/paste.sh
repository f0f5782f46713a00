#!/usr/bin/env bash
# Levels in and out of the real game through the X clipboard (xclip) and its command line: a level put on
# the clipboard is played after Ctrl+V; Ctrl+C puts it back on the clipboard as text; a garbage paste shows
# a message and changes nothing; a three-level collection becomes a set in the Levels folder that, after a
# restart, is in the settings panel's list and is played from there; `ballpush file.txt` opens the file.
# Screenshots of the pasted level and of the refusal are kept in the scratch folder.
# Usage: paste.sh <path to ballpush> <scratch folder>
set -u

program=$1
work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_prepare_game "$program"
xs_require_tools xclip
xs_write_two_levels "$game/Levels/Tervasol1-1.slc" "Clipboard tests"

# Level 1 of the set has its keeper at (2, 2) and its ball at (4, 2); the pasted level, of the same size,
# has them at (6, 2) and (3, 2).
single=$'#######\n#.$  @#\n#######\nTitle: Pasted one\n'
collection=$'Title: 0 Three rooms\n\n#####\n#@$.#\n#####\n\n######\n#.$ @#\n######\n\n#######\n#@ $ .#\n#######\n'

to_clipboard() {  # text
    printf '%s' "$1" | xclip -selection clipboard -in || fail "xclip cannot set the clipboard"
    sleep 0.2
}
levels_folder() {
    (cd "$game/Levels" && ls -l --time-style=+%s.%N)
}

xs_start_display
xs_start_game "$game"
xs_wait_file "$game/Players.dat"
xs_click_face $MENU_X $MENU_Y
xs_click_face $NEW_PLAYER_X $NEW_PLAYER_Y
xdotool type --delay 30 "Ola"
xdotool key Return
sleep 0.5
xs_wait_steady "$work/keeper.png" "$(cell_x 7 2)" "$(cell_y 3 2)" $TILE "the keeper of level 1"
xs_wait_steady "$work/ball.png" "$(cell_x 7 4)" "$(cell_y 3 2)" $TILE "the ball of level 1"

# ---- one level: played at once -------------------------------------------------------------------------
to_clipboard "$single"
xdotool key ctrl+v
wait_keeper_at 7 3 6 2 "the keeper of the pasted level"
xs_wait_picture "$work/ball.png" "$(cell_x 7 3)" "$(cell_y 3 2)" $TILE "the ball of the pasted level"
xs_shot "$work/pasted-level.png"
xdotool key Left
sleep 0.3
xdotool key alt+r
wait_keeper_at 7 3 6 2 "the pasted level started again"

# ---- Ctrl+C gives it back ------------------------------------------------------------------------------
xdotool key ctrl+c
sleep 0.3
copied=$(timeout 5 xclip -selection clipboard -out) || fail "xclip cannot read the clipboard"
[ "$copied"$'\n' = "$single" ] || fail "Ctrl+C copied \"$copied\""

# ---- garbage: a message, and nothing changes -----------------------------------------------------------
levels_folder >"$work/levels-before.txt"
to_clipboard "Dear friends, no level here, only words."
xdotool key ctrl+v
# The error box is titled "Błąd"; xdotool's pattern matching does not take the Polish letter.
timeout 10 xdotool search --sync --onlyvisible --name '^B.*d$' >/dev/null ||
    fail "no message box after a garbage paste"
sleep 0.3
xs_shot "$work/refusal.png"
xdotool key Return
sleep 0.5
xdotool search --onlyvisible --name '^B.*d$' >/dev/null && fail "the message box did not close"
levels_folder >"$work/levels-after.txt"
cmp -s "$work/levels-before.txt" "$work/levels-after.txt" || fail "the garbage paste changed the Levels folder"
wait_keeper_at 7 3 6 2 "the pasted level still in play"

# ---- three levels: a new set, listed after a restart ---------------------------------------------------
to_clipboard "$collection"
xdotool key ctrl+v
xs_wait_file "$game/Levels/0-Three-rooms.slc"
[ "$(grep -c '<Level Id' "$game/Levels/0-Three-rooms.slc")" = 3 ] || fail "the new set does not hold three levels"
xs_wait_file "$game/Levels/0-Three-rooms.par"
# It opens at its first level (5 wide, the keeper at (2, 2)).
wait_keeper_at 5 3 2 2 "level 1 of the new set"
xdotool key alt+x
xs_expect_exit_zero "Alt+X"

xs_start_game "$game"
# Settings (Air skin): the menu hotspot, Options, the first (sorted) set of the list, OK.
xs_click_face $MENU_X $MENU_Y
xs_click_face 59 299
sleep 0.3
xs_click_face 281 379
xs_click_face 176 484
# Start.dat begins with the set's name (one length byte and 14 bytes).
pstr "0-Three-rooms" 14 >"$work/start-set.expected"
for _ in $(seq 50); do
    head -c 15 "$game/Start.dat" | cmp -s - "$work/start-set.expected" && break
    sleep 0.1
done
head -c 15 "$game/Start.dat" >"$work/start-set.txt"
expect_bytes "$work/start-set.txt" "$work/start-set.expected" "the new set chosen in the settings after a restart"
wait_keeper_at 5 3 2 2 "level 1 of the new set, chosen in the settings"
xdotool key alt+x
xs_expect_exit_zero "Alt+X"

# ---- the command line opens a file ---------------------------------------------------------------------
printf '%s' "$single" >"$work/file.txt"
"$game/ballpush" "$work/file.txt" >"$work/out.txt" 2>"$work/err.txt" &
app_pid=$!
timeout 15 xdotool search --sync --onlyvisible --name '^ballpush$' >/dev/null ||
    fail "the game's window did not appear within 15 s"
wait_keeper_at 7 3 6 2 "the level of file.txt"
xdotool key alt+x
xs_expect_exit_zero "Alt+X"
echo "paste: ok"
