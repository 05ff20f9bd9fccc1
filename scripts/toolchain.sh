# shellcheck shell=bash
# Sourced by the scripts that make a build folder: the generator and the
# compiler to make it with, where scripts/install-deps.sh has installed them.
# A folder made before keeps the generator and compiler it was made with;
# CMAKE_GENERATOR, CC and CXX set by hand win.
#   scripts/toolchain.sh          Ninja and clang
#   scripts/toolchain.sh clang    Ninja and clang, or stop: the sanitizer and
#                                 fuzz builds need it
command -v ninja >/dev/null && export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
# clang builds the game and its tests in under two thirds of gcc's time: its
# precompiled headers are made and read faster, and the tests' own code is
# left unoptimised (-O0, see CMakeLists.txt), which clang compiles fastest.
if [ "${1:-}" = clang ]; then
  export CC=clang CXX=clang++
elif [ -z "${CXX:-}" ] && command -v clang++ >/dev/null; then
  export CC=${CC:-clang} CXX=clang++
fi
