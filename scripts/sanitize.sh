#!/usr/bin/env bash
# Builds the game and its whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test headless,
# leak detection on. Any report fails the test that caused it. The benchmarks'
# quick runs are left to scripts/test.sh: timings mean nothing here, and they
# are not built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh checking
. scripts/toolchain.sh clang
# Built with clang, as the fuzz targets need: scripts/fuzz.sh then builds them
# over the same core. Only what runs here is built: no benchmarks, no fuzz targets.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIBBETS_SANITIZE=ON -DQUIBBETS_FUZZ=ON -DQUIBBETS_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$(nproc)"

here=$PWD
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
# Whole allocation stacks, so that a suppression can name the library's
# function however deep the allocation lies.
export LSAN_OPTIONS=suppressions=$here/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --timeout 600 --label-exclude bench
