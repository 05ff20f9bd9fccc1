#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-asan/ and runs each for the
# given number of seconds (default 60) over its seed corpus, as many side by
# side as there are processors (FUZZ_JOBS=n for another number). Prints the executions of each run and every crash with the command
# that reproduces it; exits non-zero when a target crashed.
#
#   scripts/fuzz.sh [seconds] [target...]     e.g. scripts/fuzz.sh 20 catalog_fuzz
#   FUZZ_RUNS=10000000 scripts/fuzz.sh        a number of executions instead of a time
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

# The compiler and its fuzzing runtime, for this script only: players never need them.
scripts/install-deps.sh checking
. scripts/toolchain.sh clang

# The fuzz targets link the core of the sanitizer suite's build (scripts/sanitize.sh),
# built once for both; a build-asan/ made with another compiler keeps its own.
build=build-asan
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^QUIBBETS_FUZZ:BOOL=ON' build-asan/CMakeCache.txt; then
  build=build-fuzz
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIBBETS_SANITIZE=ON -DQUIBBETS_FUZZ=ON -DQUIBBETS_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzzers --parallel "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

# One run: its log in $build/<target>.log, its findings in $build/crashes/<target>/.
run() {
  local target=$1
  # Absolute paths: a target works in a scratch directory of its own.
  local binary=$PWD/$build/fuzz/$target
  local work=$PWD/$build/corpus/$target   # what the run finds; the committed seeds stay as they are
  local crashes=$PWD/$build/crashes/$target
  mkdir -p "$work" "$crashes"
  local limit=(-max_total_time="$seconds")
  [ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
  local status=0
  # No input of a few kilobytes may make a reader ask for tens of megabytes.
  "$binary" "${limit[@]}" -malloc_limit_mb=64 -print_final_stats=1 -artifact_prefix="$crashes/" \
    "$work" "$PWD/fuzz/corpus/$target" >"$build/$target.log" 2>&1 || status=$?
  echo "$status" >"$build/$target.status"
}

jobs_at_once=${FUZZ_JOBS:-$(nproc)}
for target in "${targets[@]}"; do
  rm -f "$build/$target.status"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do wait -n || true; done
  run "$target" &
done
wait

# The reports, in the order asked.
failed=0
for target in "${targets[@]}"; do
  binary=$PWD/$build/fuzz/$target
  log=$build/$target.log
  status=$(cat "$build/$target.status" 2>/dev/null || echo 1)
  echo "== $target"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  echo "   executions: ${runs:-?} (${speed:-?} per second)"
  found=$(grep -ho "Test unit written to .*" "$log" | sed 's/Test unit written to //' || true)
  if [ "$status" -ne 0 ] || [ -n "$found" ]; then
    failed=1
    grep -m1 -E "ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error|check failed" "$log" | sed 's/^/   /' || true
    for unit in $found; do
      echo "   crash: $unit"
      echo "   reproduce: $binary $unit"
    done
    echo "   full log: $log"
  fi
done
exit $failed
