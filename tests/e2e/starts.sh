#!/usr/bin/env bash
# Starts on a busy X server: the real game is started again and again, each time on a fresh Xvfb that
# another client has just left and while a client polls it for the game's window, as test harnesses
# and desktops do. Such a server resets whenever its last client leaves and drops a client let in at
# that moment; every start must still end in the game's window, with nothing on standard error that
# says the display could not be opened.
# Usage: starts.sh <path to ballpush> <scratch folder> [starts]
set -u

program=$1
work=$2
starts=${3:-30}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_prepare_game "$program"
xs_require_tools xdpyinfo
xs_write_two_levels "$game/Levels/Tervasol1-1.slc" "Starts"

# Waits (up to 15 s) for a visible window of the game, asking the server anew every 0.1 s: each ask
# is a client that connects and leaves. Fails when the game ends first.
wait_for_window() {  # start number
    for _ in $(seq 150); do
        xdotool search --onlyvisible --pid "$app_pid" >/dev/null 2>&1 && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "start $1 of $starts: the game ended without a window"
        sleep 0.1
    done
    fail "start $1 of $starts: no window within 15 s"
}

for i in $(seq "$starts"); do
    xs_start_display
    # A first client that answers and leaves: the server resets as the game starts.
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    "$game/ballpush" >"$work/out.txt" 2>"$work/err.txt" &
    app_pid=$!
    wait_for_window "$i"
    grep -q "Cannot open the display" "$work/err.txt" && fail "start $i of $starts: the display was refused"
    # How the game ends is not what is checked here; SIGKILL keeps the thirty starts quick.
    kill -KILL "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
    xs_stop "$xs_xvfb_pid"
    xs_xvfb_pid=
done
echo "$starts starts, $starts windows"
