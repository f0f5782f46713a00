#!/usr/bin/env bash
# Random input thrown at the real game on its own virtual X display: keys (arrows, Backspace, Enter, Esc,
# F1, Tab, space, letters, digits, with Alt, Ctrl or Shift at times), clicks of either button anywhere on
# the window (with Alt or Shift at times) and drags, sent in bursts. Between bursts the game must be
# alive, must answer (a click on the menu hotspot or Esc changes the screen), must show no box that Esc
# or Enter cannot close, and its data files must be valid. A quit by the close hotspot is allowed: the
# game is started again. Usage: monkey.sh <path to ballpush> <scratch folder> [events] [seed]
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
RANDOM=$seed
echo "monkey: $events events, seed $seed"
# With an asan build, leaks inside system libraries at a quit are not findings of ours.
export LSAN_OPTIONS="suppressions=$here/lsan-system.supp:print_suppressions=0"

readonly BURST=200
keys=(Left Right Up Down Left Right Up Down BackSpace Return Escape F1 Tab space Home End Prior Next
      a b c d e k m n o p r s t x y z 1 2 3 Delete)
alt_keys=(e m n r Left Right BackSpace Return)  # Alt+X quits and is left out; the hotspot still can
restarts=0

main_window() {
    xdotool search --onlyvisible --pid "$app_pid" --name '^ballpush$' 2>/dev/null | head -1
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
    for entry in "$game"/*; do
        case "${entry##*/}" in
        ballpush | Help | Levels | Skins | Voice | Players.dat | Start.dat | Players.dat.bak | Start.dat.bak | Skin.dat) ;;
        *) fail "left in the game folder: ${entry##*/}" ;;
        esac
    done
}

# The game answers when a click on the menu hotspot or an Esc changes the screen.
check_answers() {
    local window
    window=$(main_window)
    [ -n "$window" ] || xdotool search --pid "$app_pid" --name '^ballpush$' windowmap windowactivate >/dev/null 2>&1
    xs_shot "$work/before.png"
    for probe in "click" "Escape" "click"; do
        if [ "$probe" = click ]; then
            xs_click_face $MENU_X $MENU_Y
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
    local r=$((RANDOM % 100)) x=$((RANDOM % XS_SCREEN_WIDTH)) y=$((RANDOM % XS_SCREEN_HEIGHT))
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
        0) x=$((XS_FACE_LEFT + MENU_X - 20 + RANDOM % 40)) y=$((XS_FACE_TOP + MENU_Y - 5 + RANDOM % 10)) ;;
        1) x=$((XS_FACE_LEFT + 10 + RANDOM % 100)) y=$((XS_FACE_TOP + 120 + RANDOM % 225)) ;;
        esac
        case $((RANDOM % 8)) in
        0) chain+=(mousemove "$x" "$y" keydown alt click "$button" keyup alt) ;;
        1) chain+=(mousemove "$x" "$y" keydown shift click "$button" keyup shift) ;;
        *) chain+=(mousemove "$x" "$y" click "$button") ;;
        esac
    else
        chain+=(mousemove "$x" "$y" mousedown 1 mousemove $((RANDOM % XS_SCREEN_WIDTH))
                $((RANDOM % XS_SCREEN_HEIGHT)) mouseup 1)
    fi
    if [ $((RANDOM % 4)) -eq 0 ]; then
        chain+=(sleep 0.02)
    fi
}

xs_start_display
xs_start_game "$game"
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
    if ! kill -0 "$app_pid" 2>/dev/null; then
        wait "$app_pid"
        rc=$?
        app_pid=
        [ "$rc" -eq 0 ] || fail "the game ended with exit code $rc after $sent events"
        # Quit by the close hotspot: allowed, and the game must start again cleanly.
        restarts=$((restarts + 1))
        check_files
        xs_start_game "$game"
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
