#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing.
# Optional groups, named as arguments, add what a manual check needs:
#   wayland   scripts/wayland_check.sh (a headless sway, wtype, grim, Qt's Wayland plugin)
#   checking  clang's sanitizer and fuzzing runtimes, which scripts/sanitize.sh
#             and scripts/fuzz.sh build with (players never need them)
set -euo pipefail
packages=(
  build-essential clang cmake ccache ninja-build mold
  qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libx11-dev libxcb1-dev xvfb xauth xdotool imagemagick poppler-utils
  xdg-utils appstream desktop-file-utils lintian
)
for group in "$@"; do
  case $group in
    wayland) packages+=(sway wtype grim qt6-wayland) ;;
    checking) packages+=(libclang-rt-14-dev libfuzzer-14-dev) ;;
    *) echo "No such group of packages: $group (known: wayland, checking)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
