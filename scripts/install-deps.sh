#!/usr/bin/env bash
# Installs, from Debian's packages only, whatever the build, the tests and the
# programs need and the machine lacks.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev qt6-charts-dev
  libsqlite3-0 libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 qt6-wayland qt6-translations-l10n
  poppler-utils
  xvfb openbox libxcb1-dev libxcb-xtest0-dev libxcb-xinput-dev qt6-qpa-plugins
  # The X server's layouts, setxkbmap and the compose tables: the X tests type
  # dead keys on a Brazilian layout.
  x11-xkb-utils xkb-data libx11-data
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
