#!/usr/bin/env bash
# Makes the screenshots the AppStream metainfo shows (dist/screenshots/*.png):
# the game under a virtual display, playing in a fresh temporary folder with
# the sample catalogs, driven with xdotool and captured with ImageMagick.
# Usage: scripts/screenshots.sh [build folder]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ -z "${QUIBBETS_SCREENSHOT_DISPLAY:-}" ]; then
  for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
  done
  # Ninja where it is installed (scripts/install-deps.sh brings it): a folder
  # made before keeps the generator it was made with.
  command -v ninja >/dev/null && export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target quibbets catalogs
  # Again, inside a virtual display of a common desktop size.
  exec env QUIBBETS_SCREENSHOT_DISPLAY=1 xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build"
fi

out=dist/screenshots
mkdir -p "$out"
work=$(mktemp -d)
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A home of its own, so the game's files and Qt's land in the temporary folder.
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
"$build/quibbets" --folder "$work/play" &
game=$!

# Waits for a window whose title is $1; prints its id.
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "no window '$1' showed" >&2
  return 1
}
press() {  # press KEY... in window ID
  local id=$1
  shift
  xdotool windowfocus --sync "$id"
  for key in "$@"; do
    xdotool key --window "$id" "$key"
    sleep 0.2
  done
}

main=$(window 'QUIBBETS phrase game')
sleep 1
# Next Phrase: the catalog and category are chosen in Select Style.
press "$main" F2
style=$(window 'Select Style')
sleep 0.5
press "$style" Down
import -window "$style" "$out/select_style.png"
# The sayings: long phrases, which show the board best.
press "$style" Return
sleep 0.5
# A few common letters: most of them turn up, some pop a quibbet.
press "$main" e t a o s n
sleep 0.5
import -window "$main" "$out/round.png"
echo "Wrote $out/select_style.png and $out/round.png"
