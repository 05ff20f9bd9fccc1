#!/bin/sh
# The quick mode of the start-up benchmark: one interleaved run in a virtual
# display, in a play folder of its own. Skipped (77) without xvfb-run.
#   startup_quick.sh STARTUP_BENCH GAME BARE CATALOG_DIR
set -eu
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is missing: install xvfb"; exit 77; }
# The programs show real windows on the virtual display, whatever the tests use.
unset QT_QPA_PLATFORM
play=$(mktemp -d)
trap 'rm -rf "$play"' EXIT
cp "$4"/*.CAT "$play"/ 2>/dev/null || true
# The game plays in the folder it is told, not in the per-user one.
export QUIBBETS_PLAY_DIR="$play"
xvfb-run -a -s "-screen 0 1024x768x24" "$1" 1 "$2" "QUIBBETS *" "$3" "Bare window" "$play"
