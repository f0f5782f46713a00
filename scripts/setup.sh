#!/usr/bin/env bash
# Installs every Debian package that building, running and testing ballpush needs.
# Safe to run again: it only asks apt for packages that are not installed yet.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libjpeg62-turbo-dev libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra
  libfluidsynth3 timgm6mb-soundfont
  xdg-utils
  xvfb xdotool x11-utils imagemagick xclip
  desktop-file-utils appstream
  python3 python3-pil
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
