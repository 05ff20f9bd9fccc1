#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not the tests) and starts it
# playing in play/ (or in $QUIBBETS_PLAY_DIR), which gets the sample catalogs
# at the first start.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to show the game on." >&2
  echo "Run it in a virtual display instead:  xvfb-run -s '-screen 0 1024x768x24' scripts/play.sh" >&2
  exit 1
fi
scripts/install-deps.sh
. scripts/toolchain.sh
# The same build folder as scripts/test.sh, so neither builds twice what the
# other built; only the game, its modules and the sample catalogs here.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target quibbets catalogs
play=${QUIBBETS_PLAY_DIR:-$PWD/play}
exec build/quibbets --folder "$play"
