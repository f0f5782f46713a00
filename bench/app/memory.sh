#!/usr/bin/env bash
# Peak memory of a running game without music: starts the real game on a private Xvfb in a fresh folder
# with the shipped data, enters a new player, makes moves on the first level, opens and closes the
# menu, the settings panel and the statistics window, starts a random board, and then reads the peak
# resident size (VmHWM) from /proc. Goal: under 64 MiB.
# Usage: memory.sh <path to ballpush>
set -u

program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/ballpush-memory.XXXXXX")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../tests/e2e/xsession.sh
source "$here/../../tests/e2e/xsession.sh"
trap 'xs_cleanup; rm -rf "$work"' EXIT

xs_require_tools
[ -x "$program" ] || fail "no executable at $program"
game="$work/game"
xs_make_game_folder "$program" "$game"
cp "$(dirname "$program")"/Levels/*.slc "$game/Levels/" || fail "no shipped level sets beside $program"

# The built-in skin Air: the menu hotspot and the menu entries, in face pixels.
menu() { xs_click_face 65 131; }
entry() { xs_click_face 60 $((145 + $1 + 6)); }

report() {  # moment
    local hwm rss
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status")
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status")
    printf '%-34s VmHWM %6.1f MiB   VmRSS %6.1f MiB\n' "$1" "$(echo "$hwm / 1024" | bc -l)" \
        "$(echo "$rss / 1024" | bc -l)"
}

xs_start_display
xs_start_game "$game"
report "started, no game"

# The board area of Air on the screen, as one square for the waits below.
readonly BOARD_X=$((XS_FACE_LEFT + 175)) BOARD_Y=$((XS_FACE_TOP + 110)) BOARD_SIDE=420

# Waits (up to 5 s) until the game shows the given number of windows.
wait_windows() {  # count what
    for _ in $(seq 50); do
        [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -eq "$1" ] && return 0
        sleep 0.1
    done
    fail "$2 did not happen within 5 s"
}

menu
entry 75
xdotool type "Bench"
xdotool key Return
# The player really exists: its record is in Players.dat.
for _ in $(seq 50); do
    grep -q Bench "$game/Players.dat" 2>/dev/null && break
    sleep 0.1
done
grep -q Bench "$game/Players.dat" || fail "the new player was not stored"
for _ in $(seq 10); do
    xdotool key Left Up Right Down Right Down Left Up
done
sleep 0.5
report "new player, 80 key presses"

xs_grab "$work/board.png" $BOARD_X $BOARD_Y $BOARD_SIDE
menu
entry 148
xs_wait_change "$work/board.png" $BOARD_X $BOARD_Y $BOARD_SIDE "the settings panel"
xdotool key Escape
menu
entry 103
wait_windows 2 "the statistics window"
# The statistics window's close button; closing it also closes the menu.
xs_click_face 443 363
wait_windows 1 "the closing of the statistics window"
xs_grab "$work/board.png" $BOARD_X $BOARD_Y $BOARD_SIDE
menu
entry 117
xs_wait_change "$work/board.png" $BOARD_X $BOARD_Y $BOARD_SIDE "the random board"
for _ in $(seq 5); do xdotool key Left Up Right Down; done
sleep 0.5
report "settings, statistics, random board"

hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status")
[ "$hwm" -lt $((64 * 1024)) ] || fail "peak memory $hwm KiB is above the 64 MiB goal"
echo "PASS: peak memory under 64 MiB"
