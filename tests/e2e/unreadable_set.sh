#!/usr/bin/env bash
# A player's level set that is there but cannot be read, on the real game and its own virtual X display:
# a FIFO with no writer, an endless device, a folder and a symbolic-link loop in the set file's place.
# Continuing the player must show the reason at once (the game never waits on the FIFO nor reads the
# device), keep the player in Players.dat, and leave the game answering: the box closes with Enter and
# SIGTERM ends the game at once. Usage: unreadable_set.sh <path to ballpush> <scratch folder>
set -u

program=$1
work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_prepare_game "$program"
xs_write_two_levels "$game/Levels/Tervasol1-1.slc" "End to end"
xs_start_display

for kind in fifo device folder loop; do
    set_file="$game/Levels/Odd.slc"
    rm -rf "$set_file" "$set_file.other"
    case $kind in
        fifo) mkfifo "$set_file" ;;
        device) ln -s /dev/zero "$set_file" ;;
        folder) mkdir "$set_file" ;;
        loop) ln -s "$set_file.other" "$set_file" && ln -s "$set_file" "$set_file.other" ;;
    esac
    player_record "Ola" "Odd" 3 40 2 12 >"$game/Players.dat"
    cp "$game/Players.dat" "$work/players.expected"

    xs_start_game "$game"
    xs_click_face $MENU_X $MENU_Y
    xs_click_face $CONTINUE_X $CONTINUE_Y
    sleep 0.3
    xdotool key Return
    box=$(timeout 5 xdotool search --sync --onlyvisible --name '^B.*d otwarcia$' | head -n 1)
    [ -n "$box" ] || fail "$kind: no box within 5 s of continuing the player"
    xs_shot "$work/box-$kind.png"
    kill -0 "$app_pid" 2>/dev/null || fail "$kind: the game ended"
    # The game's memory stays small: the device was not read.
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$app_pid/status")
    [ "${rss:-0}" -lt 400000 ] || fail "$kind: the game grew to $rss kB"
    xdotool mousemove --window "$box" 20 20
    xdotool key Return
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^B.*d otwarcia$' >/dev/null || break
        sleep 0.1
    done
    xdotool search --onlyvisible --name '^B.*d otwarcia$' >/dev/null && fail "$kind: the box did not close"
    kill -TERM "$app_pid"
    xs_expect_exit_zero "SIGTERM after the box of the $kind"
    expect_bytes "$game/Players.dat" "$work/players.expected" "$kind: the player kept"
done

echo "PASS"
