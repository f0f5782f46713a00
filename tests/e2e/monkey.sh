#!/usr/bin/env bash
# Random input thrown at the real game on its own virtual X display: keys (arrows, Backspace, Enter, Esc,
# F1, F2 the records, F3 the replay, H the hint, Tab, space, letters, digits, with Alt, Ctrl or Shift at
# times), clicks of either button anywhere on the window (with Alt or Shift at times) and drags, sent in
# bursts. Between bursts the game must be
# alive, must answer (a click on the menu hotspot or Esc changes the screen), must show no box that Esc
# or Enter cannot close, and its data files must be valid. A quit by the close hotspot is allowed: the
# game is started again. The level sets are copied with their par files, so the banner and the records
# view show par. It runs on a private Xvfb, or on the display BALLPUSH_MONKEY_DISPLAY names (then the
# game's window is found by its process, and the screen's size is asked of the display).
# Usage: monkey.sh <path to ballpush> <scratch folder> [events] [seed]
set -u

program=$1
work=$2
events=${3:-10000}
seed=${4:-$$}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_prepare_game "$program"
cp "$(dirname "$program")"/Levels/*.slc "$game/Levels/" 2>/dev/null || fail "no shipped level sets"
cp "$(dirname "$program")"/Levels/*.par "$game/Levels/" 2>/dev/null || fail "no shipped par files"
RANDOM=$seed
echo "monkey: $events events, seed $seed"
# With an asan build, leaks inside system libraries at a quit are not findings of ours.
export LSAN_OPTIONS="suppressions=$here/lsan-system.supp:print_suppressions=0"

readonly BURST=200
keys=(Left Right Up Down Left Right Up Down BackSpace Return Escape F1 F2 F3 h h Tab space Home End Prior
      Next a b c d e k m n o p r s t x y z 1 2 3 Delete)
alt_keys=(e m n r Left Right BackSpace Return)  # Alt+X quits and is left out; the hotspot still can
restarts=0

main_window() {
    xdotool search --all --onlyvisible --pid "$app_pid" --name '^ballpush$' 2>/dev/null | head -1
}

# The screen and the face panel on it: fixed on the private Xvfb, asked of a display given from outside.
screen_width=$XS_SCREEN_WIDTH screen_height=$XS_SCREEN_HEIGHT
face_left=$XS_FACE_LEFT face_top=$XS_FACE_TOP
use_display() {
    if [ -z "${BALLPUSH_MONKEY_DISPLAY:-}" ]; then
        xs_start_display
        return
    fi
    export DISPLAY=$BALLPUSH_MONKEY_DISPLAY
    local geometry
    geometry=$(xdotool getdisplaygeometry 2>/dev/null) || fail "cannot reach the display $DISPLAY"
    read -r screen_width screen_height <<<"$geometry"
    face_left=$(((screen_width - 800) / 2)) face_top=$(((screen_height - 572) / 2))
}

# Starts the game and waits for its own window: on a shared display another window may bear its name.
start_game() {
    "$game/ballpush" >"$work/out.txt" 2>>"$work/err.txt" &
    app_pid=$!
    timeout 15 xdotool search --all --sync --onlyvisible --pid "$app_pid" --name '^ballpush$' >/dev/null ||
        fail "the game's window did not appear within 15 s"
    sleep 0.4  # input sent right after the window maps is lost
    kill -0 "$app_pid" 2>/dev/null || fail "the game ended right after showing its window"
}

click_menu() {
    xdotool mousemove $((face_left + MENU_X)) $((face_top + MENU_Y)) click 1
}

# Closes extra windows (a message box, the statistics) with Esc or Enter; fails when one stays.
close_boxes() {
    for _ in $(seq 6); do
        [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -le 1 ] && return 0
        xdotool key --clearmodifiers Escape
        sleep 0.3
        [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -le 1 ] && return 0
        xdotool key --clearmodifiers Return
        sleep 0.3
    done
    fail "a window of the game that neither Esc nor Enter closes"
}

check_files() {
    local size
    size=$(stat -c %s "$game/Players.dat" 2>/dev/null) || fail "Players.dat is gone"
    [ $((size % 52)) -eq 0 ] || fail "Players.dat is $size bytes, not whole records"
    size=$(stat -c %s "$game/Start.dat" 2>/dev/null) || fail "Start.dat is gone"
    [ "$size" -eq 32 ] || fail "Start.dat is $size bytes"
    local language
    language=$(od -An -tu4 -j20 -N4 "$game/Start.dat" | tr -d ' ')
    [ "$language" = 0 ] || [ "$language" = 1 ] || fail "Start.dat holds language $language"
    # Records.dat, when there is one, starts with its header and version byte.
    if [ -e "$game/Records.dat" ]; then
        [ "$(head -c 9 "$game/Records.dat")" = BPRECORDS ] || fail "Records.dat does not start with its header"
    fi
    for entry in "$game"/*; do
        case "${entry##*/}" in
        ballpush | Help | Levels | Skins | Voice) ;;
        Players.dat | Start.dat | Records.dat | Players.dat.bak | Start.dat.bak | Records.dat.bak | Skin.dat) ;;
        *) fail "left in the game folder: ${entry##*/}" ;;
        esac
    done
}

# A game quit by the close hotspot has destroyed its windows but may take a while to end (a sanitizer
# build checks for leaks first): with no window of its own left, it is given up to 30 s to end.
wait_if_ending() {
    xdotool search --all --pid "$app_pid" --name '^ballpush$' >/dev/null 2>&1 && return 0
    for _ in $(seq 300); do
        kill -0 "$app_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "the game has no window left but did not end within 30 s"
}

# The game answers when a click on the menu hotspot or an Esc changes the screen.
check_answers() {
    local window
    window=$(main_window)
    [ -n "$window" ] || xdotool search --all --pid "$app_pid" --name '^ballpush$' windowmap windowactivate >/dev/null 2>&1
    xs_shot "$work/before.png"
    for probe in "click" "Escape" "click"; do
        if [ "$probe" = click ]; then
            click_menu
        else
            xdotool key --clearmodifiers "$probe"
        fi
        for _ in $(seq 20); do
            sleep 0.1
            xs_shot "$work/after.png"
            xs_differing_pixels differing "$work/before.png" "$work/after.png"
            [ "$differing" != 0 ] && return 0
        done
    done
    # What was on the display, for whoever looks into it; the last screenshot is $work/after.png.
    xwininfo -root -tree 2>&1 | grep -iE 'ballpush|statyst|children' >&2
    fail "the game did not answer a click on the menu or Esc within 6 s (screen: $work/after.png)"
}

# One event as xdotool chain arguments.
random_event() {
    local r=$((RANDOM % 100)) x=$((RANDOM % screen_width)) y=$((RANDOM % screen_height))
    if [ $r -lt 45 ]; then
        local key=${keys[$((RANDOM % ${#keys[@]}))]}
        case $((RANDOM % 10)) in
        0) key="alt+${alt_keys[$((RANDOM % ${#alt_keys[@]}))]}" ;;
        1) key="ctrl+$key" ;;
        2) key="shift+$key" ;;
        esac
        chain+=(key "$key")
    elif [ $r -lt 85 ]; then
        local button=$((RANDOM % 4 == 0 ? 3 : 1))
        # Half of the clicks go to the menu hotspot and the menu's column of the built-in skins, so the
        # panels behind the menu are reached too, not only the board and the background.
        case $((RANDOM % 4)) in
        0) x=$((face_left + MENU_X - 20 + RANDOM % 40)) y=$((face_top + MENU_Y - 5 + RANDOM % 10)) ;;
        1) x=$((face_left + 10 + RANDOM % 100)) y=$((face_top + 120 + RANDOM % 225)) ;;
        esac
        case $((RANDOM % 8)) in
        0) chain+=(mousemove "$x" "$y" keydown alt click "$button" keyup alt) ;;
        1) chain+=(mousemove "$x" "$y" keydown shift click "$button" keyup shift) ;;
        *) chain+=(mousemove "$x" "$y" click "$button") ;;
        esac
    else
        chain+=(mousemove "$x" "$y" mousedown 1 mousemove $((RANDOM % screen_width))
                $((RANDOM % screen_height)) mouseup 1)
    fi
    if [ $((RANDOM % 4)) -eq 0 ]; then
        chain+=(sleep 0.02)
    fi
}

use_display
: >"$work/err.txt"
start_game
xs_wait_file "$game/Players.dat"
sent=0
while [ "$sent" -lt "$events" ]; do
    chain=()
    for _ in $(seq $BURST); do
        random_event
    done
    sent=$((sent + BURST))
    xdotool "${chain[@]}" >/dev/null 2>&1
    sleep 0.3
    wait_if_ending
    if ! kill -0 "$app_pid" 2>/dev/null; then
        wait "$app_pid"
        rc=$?
        app_pid=
        [ "$rc" -eq 0 ] || fail "the game ended with exit code $rc after $sent events"
        # Quit by the close hotspot: allowed, and the game must start again cleanly.
        restarts=$((restarts + 1))
        check_files
        start_game
        continue
    fi
    close_boxes
    check_answers
    check_files
    echo "monkey: $sent events, alive"
done
xs_stop "$app_pid"
app_pid=
check_files
echo "monkey: $sent events sent, $restarts quits by the close hotspot"
echo "PASS"
