# shellcheck shell=bash
# Sourced by the scripts that make a build folder: the generator and the
# compiler to make it with, where scripts/install-deps.sh has installed them.
# A folder made before keeps the generator and compiler it was made with;
# CMAKE_GENERATOR, CC and CXX set by hand win.
#   scripts/toolchain.sh          Ninja, and clang where installed (else the
#                                 system's compiler)
#   scripts/toolchain.sh clang    Ninja and clang, whatever CC and CXX say: the
#                                 sanitizer and fuzz builds need it
#   scripts/toolchain.sh gcc      Ninja and gcc, whatever CC and CXX say
command -v ninja >/dev/null && export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
# clang builds the game and its tests in under two thirds of gcc's time: its
# precompiled headers are made and read faster, and the tests' own code is
# left unoptimised (-O0, see CMakeLists.txt), which clang compiles fastest.
case ${1:-} in
  clang) export CC=clang CXX=clang++ ;;
  gcc) export CC=gcc CXX=g++ ;;
  *) if [ -z "${CXX:-}" ] && command -v clang++ >/dev/null; then export CC=${CC:-clang} CXX=clang++; fi ;;
esac
