#!/usr/bin/env bash
# Takes screenshots of the level editor on a private virtual X display: the empty room filled with a
# generated puzzle (3 then Ctrl+G) and its proof in the editor's column, in the Air skin in English and
# the Floor skin in Polish. Files: <folder>/air-editor.png and <folder>/floor-editor-pl.png (the face,
# 800 x 572).
# Usage: make_editor_screens.sh <path to ballpush> <folder>
set -u

program=$1
out=$2
work=$(mktemp -d)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_prepare_game "$program"
xs_write_two_levels "$game/Levels/Tervasol1-1.slc" "Screens"
mkdir -p "$out"
xs_start_display

shoot() {  # skin language file
    start_record "Tervasol1-1" "$1" "$2" 0 1 >"$game/Start.dat"
    xs_start_game "$game"
    xdotool key F4
    sleep 1
    xdotool key 3 ctrl+g
    sleep 6
    xs_wait_steady "$work/column.png" $((XS_FACE_LEFT + 14)) $((XS_FACE_TOP + 335)) 120 "the proof"
    import -window root -crop "800x572+$XS_FACE_LEFT+$XS_FACE_TOP" +repage "$out/$3" || fail "no screenshot"
    xdotool key alt+x
    xs_expect_exit_zero "Alt+X"
}

shoot 1 1 air-editor.png
shoot 2 0 floor-editor-pl.png
echo "screens in $out"
