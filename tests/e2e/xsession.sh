# shellcheck shell=bash
# Shared helpers of the scripts that drive the real game on a private virtual X display: starting and
# stopping Xvfb and the game, bounded waits, screenshots, cell pictures and the bytes of the data files.
# Source it after setting `work` (a scratch folder); call xs_start_display first. Every wait is bounded,
# and the game and Xvfb are stopped on every way out through the EXIT trap installed here.

xs_xvfb_pid=
app_pid=

# The face panel of the built-in skins is 800 x 572, centred on the 1024 x 768 screen used here.
readonly XS_SCREEN_WIDTH=1024
readonly XS_SCREEN_HEIGHT=768
readonly XS_FACE_LEFT=112
readonly XS_FACE_TOP=98
# Points of the built-in skin Air, in face pixels: the menu hotspot and the menu's entries.
readonly MENU_X=65 MENU_Y=131
readonly NEW_PLAYER_X=60 NEW_PLAYER_Y=226
readonly CONTINUE_X=60 CONTINUE_Y=240

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/err.txt" ]; then
        echo "--- game's standard error:" >&2
        cat "$work/err.txt" >&2
    fi
    exit 1
}

# Stops a process we started: politely, then for good after a second.
xs_stop() {
    kill -TERM "$1" 2>/dev/null || return 0
    for _ in $(seq 10); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

xs_cleanup() {
    [ -n "$app_pid" ] && xs_stop "$app_pid"
    [ -n "$xs_xvfb_pid" ] && xs_stop "$xs_xvfb_pid"
}
trap xs_cleanup EXIT
trap 'fail "interrupted"' INT TERM

xs_require_tools() {
    for tool in Xvfb xdotool import convert compare identify cmp od "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
    done
}

# A display of our own: Xvfb picks a free number and writes it into a file.
xs_start_display() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${XS_SCREEN_WIDTH}x${XS_SCREEN_HEIGHT}x24" -br -nolisten tcp \
        >"$work/xvfb.log" 2>&1 3>"$work/display" &
    xs_xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xs_xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    local display
    display=$(tr -dc '0-9' <"$work/display")
    [ -n "$display" ] || fail "Xvfb did not report its display"
    export DISPLAY=":$display"
}

# The common start of a script that drives a game of its own: the tools are there, the program is,
# the scratch folder is made anew, and $game is a fresh game folder in it (xs_make_game_folder).
xs_prepare_game() {  # program
    xs_require_tools
    [ -x "$1" ] || fail "no executable at $1"
    rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
    game="$work/game"
    xs_make_game_folder "$1" "$game"
}

# Makes a game folder as the game expects it: the executable with the shipped skins, music and help
# beside it. Levels/ is left empty for the caller, which writes the level sets its checks rely on.
xs_make_game_folder() {  # executable folder
    local exe=$1 folder=$2 data
    data=$(dirname "$exe")
    rm -rf "$folder" && mkdir -p "$folder/Levels" || fail "cannot make $folder"
    cp "$exe" "$folder/" || fail "cannot copy $exe"
    for sub in Skins Voice Help; do
        [ -d "$data/$sub" ] && cp -r "$data/$sub" "$folder/"
    done
    return 0
}

# Starts the game of the folder and returns once its window is mapped and ready for input.
xs_start_game() {  # folder
    "$1/ballpush" >"$work/out.txt" 2>"$work/err.txt" &
    app_pid=$!
    timeout 15 xdotool search --sync --onlyvisible --name '^ballpush$' >/dev/null ||
        fail "the game's window did not appear within 15 s"
    # Input sent right after the window maps is lost.
    sleep 0.4
    kill -0 "$app_pid" 2>/dev/null || fail "the game ended right after showing its window"
}

# Waits until a file exists (up to 5 s): the game writes its data files while it starts up.
xs_wait_file() {  # path
    for _ in $(seq 50); do
        [ -e "$1" ] && return 0
        sleep 0.1
    done
    fail "$1 did not appear within 5 s"
}

# Waits for the game to end by itself and checks its exit code.
xs_expect_exit_zero() {  # what ended it
    for _ in $(seq 50); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the game did not end within 5 s after $1"
    wait "$app_pid"
    local rc=$?
    app_pid=
    [ "$rc" -eq 0 ] || fail "exit code $rc after $1"
}

# Clicks at a point given in face-panel pixels.
xs_click_face() {  # x y
    xdotool mousemove $((XS_FACE_LEFT + $1)) $((XS_FACE_TOP + $2)) click 1
}

xs_shot() {  # file
    import -window root "$1" || fail "no screenshot"
}

# Saves the picture of a square of the screen (side pixels, top-left corner in screen pixels).
xs_grab() {  # file x y side
    import -window root -crop "${4}x${4}+$2+$3" +repage "$1" 2>/dev/null || fail "no screenshot"
}

# Two pictures of a cell are the same when at most one row's worth of pixels differ by more than a
# trace: the same tile matches, while another tile differs almost everywhere.
xs_same_picture() {  # a b
    local differing side
    xs_differing_pixels differing "$1" "$2" 10%
    side=$(identify -format '%w' "$1")
    [ "$differing" -le "$side" ]
}

# Sets the variable named first to the number of pixels in which two pictures differ by more than fuzz.
# A comparison that cannot be made (a missing or unreadable picture, different sizes) is a failure of
# the test, never taken for "the pictures differ".
xs_differing_pixels() {  # variable a b [fuzz]
    local out rc
    out=$(compare -metric AE -fuzz "${4:-0%}" "$2" "$3" null: 2>&1)
    rc=$?
    out=${out%% *}
    if [ "$rc" -gt 1 ] || ! [[ "$out" =~ ^[0-9]+$ ]]; then
        fail "cannot compare $2 with $3: $out"
    fi
    printf -v "$1" '%s' "$out"
}

# Waits until the square of the screen shows the reference picture (up to 5 s).
xs_wait_picture() {  # reference x y side what
    for _ in $(seq 50); do
        xs_grab "$work/probe.png" "$2" "$3" "$4"
        xs_same_picture "$1" "$work/probe.png" && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the game ended while waiting for $5"
        sleep 0.1
    done
    fail "the screen did not show $5 within 5 s"
}

# Waits until two grabs of the square in a row are the same (up to 5 s) and keeps the last one: the
# picture of a cell once its drawing has finished.
xs_wait_steady() {  # file x y side what
    local differing
    xs_grab "$1" "$2" "$3" "$4"
    for _ in $(seq 50); do
        sleep 0.1
        xs_grab "$work/steady.png" "$2" "$3" "$4"
        xs_differing_pixels differing "$1" "$work/steady.png"
        [ "$differing" = 0 ] && return 0
        cp "$work/steady.png" "$1"
    done
    fail "the screen did not settle for $5 within 5 s"
}

# Waits until the square of the screen no longer shows the given picture (up to 5 s).
xs_wait_change() {  # before x y side what
    for _ in $(seq 50); do
        xs_grab "$work/probe.png" "$2" "$3" "$4"
        xs_same_picture "$1" "$work/probe.png" || return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the game ended while waiting for $5"
        sleep 0.1
    done
    fail "the screen did not change for $5 within 5 s"
}

# ---- bytes of the data files -------------------------------------------------------------------------

# A signed 32-bit little-endian integer.
le32() {
    local v=$(($1 & 0xFFFFFFFF))
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $(((v >> 8) & 255)) \
        $(((v >> 16) & 255)) $(((v >> 24) & 255)))"
}

# Writes the two small levels the end-to-end runs know the moves of, as a level set with this title.
# Level 1 is solved by three steps right (one walk, two pushes); level 2 has room to walk about.
xs_write_two_levels() {  # file title
    cat >"$1" <<LEVELS
<?xml version="1.0" encoding="ISO-8859-1"?>
<LevelSet>
  <Title>$2</Title>
  <LevelCollection Copyright="ballpush tests" MaxWidth="7" MaxHeight="4">
    <Level Id="1" Width="7" Height="3">
      <L>#######</L>
      <L>#@ \$ .#</L>
      <L>#######</L>
    </Level>
    <Level Id="2" Width="7" Height="4">
      <L>#######</L>
      <L>#@ \$ .#</L>
      <L>#     #</L>
      <L>#######</L>
    </Level>
  </LevelCollection>
</LevelSet>
LEVELS
}

# Where a cell of a level drawn with 24-pixel tiles lies on the screen: the built-in skins put the
# 615 x 425 board area at (175, 110) of the face and centre the level in it.
readonly TILE=24
cell_x() {  # level-width column
    echo $((XS_FACE_LEFT + 175 + (615 - TILE * $1) / 2 + TILE * ($2 - 1)))
}
cell_y() {  # level-height row
    echo $((XS_FACE_TOP + 110 + (425 - TILE * $1) / 2 + TILE * ($2 - 1)))
}
# Waits until the keeper stands at the cell; the caller saved the keeper's picture as $work/keeper.png.
wait_keeper_at() {  # width height column row what
    xs_wait_picture "$work/keeper.png" "$(cell_x "$1" "$3")" "$(cell_y "$2" "$4")" $TILE "$5"
}

# A length-prefixed text of fixed capacity, the bytes after the text zero.
pstr() {  # text capacity
    printf "$(printf '\\x%02x' ${#1})%s" "$1"
    head -c $(($2 - ${#1})) /dev/zero
}

# A 52-byte player record.
player_record() {  # name levelSet level moves balls pushes
    pstr "$1" 14
    pstr "$2" 20
    le32 "$3"
    le32 "$4"
    le32 "$5"
    le32 "$6"
}

# The 32-byte start record.
start_record() {  # levelSet skin language music effects
    pstr "$1" 14
    printf '\0'
    le32 "$2"
    le32 "$3"
    le32 "$4"
    le32 "$5"
}

# Compares a file with the expected bytes and shows both in hexadecimal when they differ.
expect_bytes() {  # file expected-bytes-file what
    [ -f "$1" ] || fail "$3: $1 does not exist"
    cmp -s "$1" "$2" && return 0
    echo "expected:" >&2
    od -An -tx1 -v "$2" >&2
    echo "found:" >&2
    od -An -tx1 -v "$1" >&2
    fail "$3: the bytes of $(basename "$1") differ"
}
