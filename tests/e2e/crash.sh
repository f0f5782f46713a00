#!/usr/bin/env bash
# Crash safety of the data files: the real game is killed with SIGKILL at random moments of its saves
# (a new player, a solved level, the close request's store), at least 20 times. A preloaded library
# (SlowSave.c) makes each fsync and rename of a data file wait, so many kills land inside a save. After
# every kill Players.dat holds either the old or the new complete content, Start.dat its record, and the
# next start is clean: one window, no error on standard error, no temporary file left.
# Usage: crash.sh <path to ballpush> <path to the SlowSave library> <scratch folder> [kills]
set -u

program=$1
slow=$2
work=$3
kills=${4:-24}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_require_tools
[ -x "$program" ] || fail "no executable at $program"
[ -f "$slow" ] || fail "no library at $slow"
rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
game="$work/game"
xs_make_game_folder "$program" "$game"

# Level 1 is solved by three steps right.
xs_write_two_levels "$game/Levels/Tervasol1-1.slc" "Crash"

readonly SLOW_MS=150
export BP_SLOW_SAVE_MS=$SLOW_MS

xs_start_display

start_slow_game() {
    # A sanitizer build wants its runtime loaded first; the slowing library wraps only fsync and
    # rename, never memory, so the order does not matter to it. (The helper's own tools get the
    # library too; they save nothing.)
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" LD_PRELOAD="$slow" \
        xs_start_game "$game"
}

# The start after a kill: one window only (no notice of a damaged file), no error on standard error, no
# temporary file of an interrupted save left beside the data files.
check_clean_start() {  # what
    local windows
    windows=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
    [ "$windows" -eq 1 ] || fail "$1: $windows windows after the start (a message box?)"
    # (Without a sound card the game says so in one line; that is all it may say.)
    grep -qiE 'dat|error|damag' "$work/err.txt" && fail "$1: the game reported: $(cat "$work/err.txt")"
    for entry in "$game"/*; do
        case "${entry##*/}" in
        ballpush | Help | Levels | Skins | Voice | Players.dat | Start.dat | Records.dat | Skin.dat) ;;
        *) fail "$1: left in the game folder after the start: ${entry##*/}" ;;
        esac
    done
}

# Waits (up to 5 s) until the file holds the expected bytes.
wait_bytes() {  # file expected what
    for _ in $(seq 50); do
        cmp -s "$1" "$2" && return 0
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    expect_bytes "$1" "$2" "$3"
}

new_player() {  # name
    xs_click_face $MENU_X $MENU_Y
    xs_click_face $NEW_PLAYER_X $NEW_PLAYER_Y
    xdotool type --delay 20 "$1"
    xdotool key Return
}

# First run: the files are made; the start record is the same for the whole run of this script.
start_slow_game
xs_wait_file "$game/Players.dat"
xs_wait_file "$game/Start.dat"
start_record "Tervasol1-1" 1 0 1 1 >"$work/start.expected"
wait_bytes "$game/Start.dat" "$work/start.expected" "the first start"
inside=0
for i in $(seq "$kills"); do
    kind=$((i % 3))
    name="P$i"
    cp "$game/Players.dat" "$work/before"
    case $kind in
    0)  # killed while the new player is stored
        { cat "$work/before"; player_record "$name" "Tervasol1-1" 1 0 0 0; } >"$work/after"
        new_player "$name"
        ;;
    1)  # killed while the solved level is stored
        { cat "$work/before"; player_record "$name" "Tervasol1-1" 1 0 0 0; } >"$work/stored"
        new_player "$name"
        wait_bytes "$game/Players.dat" "$work/stored" "kill $i: the new player"
        cp "$work/stored" "$work/before"
        { cat "$work/before" | head -c $(($(stat -c %s "$work/before") - 52)); \
          player_record "$name" "Tervasol1-1" 2 3 1 2; } >"$work/after"
        xdotool key Right Right Right
        ;;
    2)  # killed while the close request stores the progress
        { cat "$work/before"; player_record "$name" "Tervasol1-1" 1 0 0 0; } >"$work/stored"
        new_player "$name"
        wait_bytes "$game/Players.dat" "$work/stored" "kill $i: the new player"
        cp "$work/stored" "$work/before"
        { cat "$work/before" | head -c $(($(stat -c %s "$work/before") - 52)); \
          player_record "$name" "Tervasol1-1" 1 1 0 0; } >"$work/after"
        xdotool key Right
        sleep 0.3
        kill -TERM "$app_pid"
        ;;
    esac
    # A random moment within the slowed save (two waits of SLOW_MS) and a little after it.
    sleep "$(printf '0.%03d' $((RANDOM % (2 * SLOW_MS + 150))))"
    kill -KILL "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
    compgen -G "$game/*.dat.??????.ballpush-temp" >/dev/null && inside=$((inside + 1))
    if cmp -s "$game/Players.dat" "$work/before"; then
        echo "kill $i: old content"
    elif cmp -s "$game/Players.dat" "$work/after"; then
        echo "kill $i: new content"
    else
        echo "old:" >&2; od -An -tx1 "$work/before" >&2
        echo "new:" >&2; od -An -tx1 "$work/after" >&2
        echo "found:" >&2; od -An -tx1 "$game/Players.dat" >&2
        fail "kill $i: Players.dat is neither the old nor the new content"
    fi
    expect_bytes "$game/Start.dat" "$work/start.expected" "kill $i"
    start_slow_game
    check_clean_start "the start after kill $i"
done
kill -TERM "$app_pid"
xs_expect_exit_zero "SIGTERM"
echo "killed $kills times, $inside inside a save (a temporary file was there)"
[ "$inside" -ge 3 ] || fail "too few kills landed inside a save to tell anything"
echo "PASS"
