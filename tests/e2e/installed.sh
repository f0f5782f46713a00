#!/usr/bin/env bash
# The game as a player gets it: installed into a scratch prefix (`cmake --install`), or unpacked from
# its Debian package into a scratch root (`dpkg -x`). The desktop entry and the AppStream metadata are
# validated and the icons checked; then the installed game runs as a user who cannot write the install
# folder (as root: the unprivileged user nobody, else a folder without write permission). A set dropped
# into the player's own Levels folder is chosen in the settings panel, a new player is made and plays a
# move; Start.dat and Players.dat appear in the player's XDG data folder and nothing changes in the
# install folder.
# Usage: installed.sh install|deb <build folder> <scratch folder>
set -u

mode=$1
source_path=$(realpath -m "$2")
work=$(realpath -m "$3")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_require_tools desktop-file-validate appstreamcli
rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
# The installed game and the player's folder live where the unprivileged user the game may run as can
# reach them, whatever the permissions above the build folder (a clone under /root, say).
stage=$(mktemp -d /tmp/ballpush-installed-XXXXXX) || fail "cannot make a scratch folder"
chmod 755 "$stage"
trap 'chmod -R u+w "$stage" 2>/dev/null; rm -rf "$stage"; xs_cleanup' EXIT

case "$mode" in
install)
    prefix="$stage/prefix"
    cmake --install "$source_path" --prefix "$prefix" >"$work/install.log" 2>&1 ||
        fail "cmake --install failed: $(cat "$work/install.log")"
    ;;
deb)
    # The package of the build under test, made as `cpack --preset release` makes the release one.
    command -v dpkg-deb >/dev/null || fail "dpkg-deb is not installed"
    cpack --config "$source_path/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
        fail "cpack failed: $(cat "$work/cpack.log")"
    package=$(ls "$work"/package/ballpush_*.deb 2>/dev/null | head -1)
    [ -n "$package" ] || fail "cpack made no package: $(cat "$work/cpack.log")"
    dpkg-deb -x "$package" "$stage/root" || fail "dpkg -x failed"
    prefix="$stage/root/usr"
    dpkg-deb -f "$package" Depends >"$work/depends.txt"
    for needed in libsdl2 libsdl2-mixer libsdl2-ttf libjpeg62-turbo libfontconfig fonts-dejavu-core; do
        grep -q "$needed" "$work/depends.txt" || fail "the package does not depend on $needed: $(cat "$work/depends.txt")"
    done
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac

# ---- the layout, the desktop entry, the metadata and the icons ---------------------------------------
[ -x "$prefix/bin/ballpush" ] || fail "no bin/ballpush"
for sub in Levels Skins Voice Help; do
    [ -d "$prefix/share/ballpush/$sub" ] || fail "no share/ballpush/$sub"
done
ls "$prefix"/share/ballpush/Levels/*.slc >/dev/null 2>&1 || fail "no level sets installed"
desktop=$(ls "$prefix"/share/applications/*.desktop 2>/dev/null | head -1)
[ -n "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || fail "desktop entry: $(cat "$work/desktop.log")"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "the desktop entry's categories"
# The level-set file type: declared in share/mime/packages and named in the desktop entry, which passes
# the file on to the game.
mime="$prefix/share/mime/packages/$(basename "$desktop" .desktop).xml"
[ -f "$mime" ] || fail "no file type in share/mime/packages"
grep -q '<glob pattern="\*.slc"/>' "$mime" || fail "the file type does not claim *.slc"
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
grep -qx "MimeType=$mime_type;" "$desktop" || fail "the desktop entry does not name $mime_type"
grep -qx 'Exec=ballpush %f' "$desktop" || fail "the desktop entry does not pass the file on"
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null | head -1)
[ -n "$metainfo" ] || fail "no AppStream metadata"
appstreamcli validate --no-net "$metainfo" >"$work/metainfo.log" 2>&1 ||
    fail "AppStream metadata: $(cat "$work/metainfo.log")"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 48 64 128 256; do
    file="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$file" ] || fail "no ${size}px icon named $icon"
    [ "$(identify -format '%wx%h' "$file")" = "${size}x${size}" ] || fail "the ${size}px icon has another size"
done
# Every screenshot the metadata names is one of ours.
grep -o 'screens/[^<]*\.png' "$metainfo" | while read -r shot; do
    [ -f "$here/../../docs/$shot" ] || fail "the metadata names $shot, which docs/screens does not hold"
done

# ---- the installed game, run by someone who cannot write the install folder --------------------------
data="$stage/xdg/ballpush"
mkdir -p "$data/Levels"
cat >"$data/Levels/0Mine.slc" <<'XML'
<?xml version="1.0" encoding="ISO-8859-1"?>
<LevelSet>
  <Title>My own</Title>
  <LevelCollection Copyright="a player" MaxWidth="7" MaxHeight="3">
    <Level Id="1" Width="7" Height="3">
      <L>#######</L>
      <L>#@ $ .#</L>
      <L>#######</L>
    </Level>
  </LevelCollection>
</LevelSet>
XML

run_as=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || fail "setpriv is not installed"
    chown -R 65534:65534 "$stage/xdg"
    run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    chmod -R a-w "$prefix"
fi
# The proof that the game cannot write there.
"${run_as[@]}" sh -c 'touch "$1/bin/probe"' _ "$prefix" 2>/dev/null && fail "the install folder is writable"

find "$prefix" -printf '%p %s %T@\n' | sort >"$work/before.txt"
xs_start_display
"${run_as[@]}" env HOME=/nonexistent XDG_DATA_HOME="$stage/xdg" "$prefix/bin/ballpush" \
    >"$work/out.txt" 2>"$work/err.txt" &
app_pid=$!
timeout 15 xdotool search --sync --onlyvisible --name '^ballpush$' >/dev/null ||
    fail "the game's window did not appear within 15 s"
sleep 0.4
xs_wait_file "$data/Players.dat"
grep -q "kept in $data/" "$work/err.txt" || fail "standard error does not name the data folder"

# Settings (Air skin): the menu hotspot, Options, the first (sorted) set of the list, OK.
xs_click_face 65 131
xs_click_face 59 299
sleep 0.3
xs_click_face 281 379
xs_click_face 176 484
start_record "0Mine" 1 1 0 1 >"$work/start.expected"
for _ in $(seq 50); do
    cmp -s "$data/Start.dat" "$work/start.expected" && break
    sleep 0.1
done
expect_bytes "$data/Start.dat" "$work/start.expected" "the player's own set chosen in the settings"

# A new player plays one step right in that set; the system's close request stores it.
xs_click_face 65 131
xs_click_face 60 226
xdotool type --delay 30 "Ola"
xdotool key Return
player_record "Ola" "0Mine" 1 0 0 0 >"$work/players.expected"
for _ in $(seq 50); do
    cmp -s "$data/Players.dat" "$work/players.expected" && break
    sleep 0.1
done
expect_bytes "$data/Players.dat" "$work/players.expected" "the new player"
sleep 0.3
xdotool key Right
sleep 0.5
kill -TERM "$app_pid"
xs_expect_exit_zero "SIGTERM"
player_record "Ola" "0Mine" 1 1 0 0 >"$work/players.expected"
expect_bytes "$data/Players.dat" "$work/players.expected" "the move stored at the close"

find "$prefix" -printf '%p %s %T@\n' | sort >"$work/after.txt"
cmp -s "$work/before.txt" "$work/after.txt" || fail "the install folder changed: $(diff "$work/before.txt" "$work/after.txt")"
[ -d "$data/Skins" ] && [ -d "$data/Voice" ] || fail "the player's Skins and Voice folders were not made"
echo "installed game ($mode): ok"
