#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for the
# given number of seconds (default 60) over its seed corpus, one after the
# other. Prints the executions of each run and every crash with the command
# that reproduces it; exits non-zero when a target crashed.
#
#   scripts/fuzz.sh [seconds] [target...]     e.g. scripts/fuzz.sh 20 catalog_fuzz
#   FUZZ_RUNS=10000000 scripts/fuzz.sh        a number of executions instead of a time
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

# The compiler and its fuzzing runtime, for this script only: players never need them.
scripts/install-deps.sh
missing=()
for p in clang libclang-rt-14-dev libfuzzer-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIBBETS_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzzers --parallel "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

failed=0
for target in "${targets[@]}"; do
  # Absolute paths: a target works in a scratch directory of its own.
  binary=$PWD/build-fuzz/fuzz/$target
  work=$PWD/build-fuzz/corpus/$target   # what the run finds; the committed seeds stay as they are
  crashes=$PWD/build-fuzz/crashes/$target
  mkdir -p "$work" "$crashes"
  limit=(-max_total_time="$seconds")
  [ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
  log=build-fuzz/$target.log
  echo "== $target"
  status=0
  # No input of a few kilobytes may make a reader ask for tens of megabytes.
  "$binary" "${limit[@]}" -malloc_limit_mb=64 -print_final_stats=1 -artifact_prefix="$crashes/" \
    "$work" "$PWD/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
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
