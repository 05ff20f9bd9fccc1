#!/usr/bin/env bash
# Times the game's start-up against a bare Qt Widgets window under Xvfb:
#   bench/startup/run_startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-31}
. scripts/toolchain.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quibbets catalogs bare_window startup_bench --parallel "$(nproc)" >/dev/null
play=$(mktemp -d)
trap 'rm -rf "$play"' EXIT
cp build/catalogs/*.CAT "$play"/
# The game plays in the folder it is told, not in the per-user one.
export QUIBBETS_PLAY_DIR="$play"
exec xvfb-run -a -s "-screen 0 1024x768x24" build/bench/startup/startup_bench "$runs" \
  "$PWD/build/quibbets" "QUIBBETS *" "$PWD/build/bench/startup/bare_window" "Bare window" "$play"
