#!/usr/bin/env bash
# Installs what is missing, builds, lays out a play directory and starts the game there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
play=${QUIBBETS_PLAY_DIR:-$PWD/play}
mkdir -p "$play"
# The sample catalogs; a catalog the player has edited is not overwritten.
for cat in build/catalogs/*.CAT; do
  [ -e "$cat" ] || continue
  [ -e "$play/$(basename "$cat")" ] || cp "$cat" "$play/"
done
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to show the game on." >&2
  echo "Run it in a virtual display instead:  xvfb-run -s '-screen 0 1024x768x24' scripts/play.sh" >&2
  exit 1
fi
cd "$play"
exec "$OLDPWD/build/quibbets"
