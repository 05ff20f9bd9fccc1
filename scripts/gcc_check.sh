#!/usr/bin/env bash
# Builds the game alone (no tests, no benchmarks) with gcc, Debian's default
# compiler, into build-gcc/, and starts it once (--version): the test build
# and the sanitizer build are made with clang, and this keeps the game
# building for a player or packager who builds it by hand with gcc
# (README.md). A check that gcc takes the code, not a build to play: it is
# unoptimised (gcc's code generation was most of its time) and compiles each
# folder in one unit (QUIBBETS_UNITY_BATCH=100), so no two of the game's
# files of a folder can hold helpers of the same name in any grouping.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
. scripts/toolchain.sh gcc
cmake -S . -B build-gcc -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
  -DQUIBBETS_UNITY_BATCH=100 >/dev/null
cmake --build build-gcc --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen build-gcc/quibbets --version
