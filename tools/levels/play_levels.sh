#!/usr/bin/env bash
# Plays shipped levels in the real game on a private X display, the way a player would with the
# keyboard: a player record is put at the level, the game is started, the player is continued, the
# stored line is typed as arrow keys, and the screen is taken at the start and at the end of each
# level. For looking at the levels as a player sees them.
# Usage: tools/levels/play_levels.sh <path to ballpush> <set name> <out folder> <level>...
# LEVELS and SOLUTIONS name other folders than data/Levels and tools/levels/solutions.
set -u
program=$1 set=$2 out=$3
shift 3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../tests/e2e/xsession.sh
source "$here/../../tests/e2e/xsession.sh"
levels=${LEVELS:-$here/../../data/Levels}
solutions=${SOLUTIONS:-$here/solutions}
xs_require_tools
mkdir -p "$out"
work=$(mktemp -d)
xs_start_display

keys_of() {  # LURD line -> xdotool key names
    sed -e 's/./&\n/g' <<<"$1" | while read -r letter; do
        case "$letter" in
            [lL]) printf 'Left ' ;; [uU]) printf 'Up ' ;; [rR]) printf 'Right ' ;; [dD]) printf 'Down ' ;;
        esac
    done
}

for level in "$@"; do
    game="$work/game-$level"
    xs_make_game_folder "$program" "$game"
    cp "$levels/$set.slc" "$game/Levels/" || fail "no set $set in $levels"
    start_record "$set" 1 1 0 0 >"$game/Start.dat"
    player_record "Tester" "$set" "$level" 0 0 0 >"$game/Players.dat"
    line=$(awk -v n="$level" '$1 == n { print $4 }' "$solutions/$set.txt")
    xs_start_game "$game"
    xs_click_face $MENU_X $MENU_Y
    xs_click_face $CONTINUE_X $CONTINUE_Y
    sleep 0.5
    xdotool key Return
    sleep 1
    xs_shot "$out/$set-$level-start.png"
    # shellcheck disable=SC2046
    xdotool key --delay 40 $(keys_of "$line")
    sleep 1
    xs_shot "$out/$set-$level-end.png"
    # The last level of a set ends with the statistics window, which Esc closes.
    [ "$level" = "$(grep -c . "$solutions/$set.txt")" ] && xdotool key Escape && sleep 0.5
    xdotool key alt+x
    xs_expect_exit_zero "Alt+X" || true
done
# The EXIT trap of the session helpers stops the display.
rm -rf "$work"
