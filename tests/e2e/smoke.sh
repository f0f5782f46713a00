#!/usr/bin/env bash
# End-to-end smoke run of the real executable on its own virtual X display: the window appears with the
# expected picture, keys and clicks reach the program, and Esc, SIGTERM and SIGINT end it with exit code 0.
# Usage: smoke.sh <path to ballpush-demo (the toolkit demo)> <scratch folder>
# Every wait is bounded, and the X server and the program are stopped on every way out.
set -u

program=$1
work=$2
source "$(dirname "$0")/xsession.sh"

# The demo speaks on standard output; show that too when a check fails.
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/out.txt" ] && { echo "--- program output:" >&2; cat "$work/out.txt" >&2; }
    exit 1
}

xs_require_tools
[ -x "$program" ] || fail "no executable at $program"
rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
xs_start_display

# ---- helpers ----------------------------------------------------------------------------------------
start_program() {
    : >"$work/out.txt"
    "$program" >"$work/out.txt" 2>"$work/err.txt" &
    app_pid=$!
    timeout 15 xdotool search --sync --onlyvisible --name '^ballpush$' >/dev/null ||
        fail "the window did not appear within 15 s"
    wait_for_line "shown"
    # Input sent right after the window maps is lost.
    sleep 0.5
}

# Waits until the program has reported the line at least count times (default once).
wait_for_line() {
    local count=${2:-1}
    for _ in $(seq 100); do
        [ "$(grep -cxF "$1" "$work/out.txt")" -ge "$count" ] && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended while waiting for \"$1\""
        sleep 0.05
    done
    fail "the program did not report \"$1\" ($count times)"
}

# Waits for the program to end by itself and checks its exit code.
expect_exit_zero() {
    for _ in $(seq 50); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end within 5 s after $1"
    wait "$app_pid"
    local rc=$?
    app_pid=
    [ "$rc" -eq 0 ] || fail "exit code $rc after $1 (stderr: $(cat "$work/err.txt"))"
}

pixel() {  # prints "r g b" of the screenshot's pixel at x y
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

expect_pixel() {  # file x y "r g b" what
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$5 at ($2,$3) is ($got), expected ($4)"
}

# Takes screenshots (up to 5 s) until the pixel shows the colour, and checks it in the last one.
wait_pixel() {  # file x y "r g b" what
    for _ in $(seq 50); do
        import -window root "$1" || fail "no screenshot"
        [ "$(pixel "$1" "$2" "$3")" = "$4" ] && return 0
        sleep 0.1
    done
    expect_pixel "$@"
}

# ---- first run: picture, keys, clicks, a modal window, then SIGTERM ---------------------------------
start_program
import -window root "$work/shot.png" || fail "no screenshot"
mean=$(convert "$work/shot.png" -format "%[fx:mean]" info:)
awk -v m="$mean" 'BEGIN { exit !(m > 0.02) }' || fail "the screen is black (mean $mean)"
expect_pixel "$work/shot.png" 700 600 "24 30 48" "the window's background"
expect_pixel "$work/shot.png" 180 20 "250 200 40" "the top of the gradient picture"

xdotool key x
wait_for_line "key 88"
xdotool key alt+r
wait_for_line "key 82+Alt"
xdotool mousemove 80 174 click 1
wait_for_line "click BHello"
for _ in $(seq 50); do
    import -window root "$work/shot2.png" || fail "no second screenshot"
    xs_differing_pixels differing "$work/shot.png" "$work/shot2.png"
    [ "$differing" != 0 ] && break
    sleep 0.1
done
[ "$differing" != 0 ] || fail "the click changed nothing on the screen within 5 s"

# The modal window: Esc closes it alone, and keys then reach the main window again.
xdotool mousemove 430 174 click 1
wait_for_line "modal shown"
timeout 10 xdotool search --sync --onlyvisible --name '^ballpush dialog$' >/dev/null ||
    fail "the modal window did not appear"
wait_pixel "$work/modal.png" 357 324 "60 70 100" "the modal window's background"
xdotool key Escape
wait_for_line "modal closed 2"
xdotool key x
wait_for_line "key 88" 2
# Opened again and closed with its OK button (centred on the 1024x768 screen).
xdotool mousemove 430 174 click 1
wait_for_line "modal shown" 2
wait_pixel "$work/modal.png" 357 324 "60 70 100" "the modal window shown again"
xdotool mousemove 512 412 click 1
wait_for_line "modal closed 1"
xdotool key x
wait_for_line "key 88" 3

kill -TERM "$app_pid"
expect_exit_zero "SIGTERM"

# ---- second run: Esc ends the program ------------------------------------------------------------------
start_program
xdotool key Escape
expect_exit_zero "Esc"

# ---- third run: SIGINT, which this script's background jobs start out ignoring --------------------------
start_program
kill -INT "$app_pid"
expect_exit_zero "SIGINT"

echo "PASS"
