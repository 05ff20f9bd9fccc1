#!/usr/bin/env bash
# Turns Qt Test files that end in QTEST_MAIN, QTEST_GUILESS_MAIN or
# QTEST_APPLESS_MAIN into members of a test executable of their folder
# (quibbets_test_group in tests/CMakeLists.txt): the same class, the same kind
# of application, registered by QUIBBETS_TEST_MAIN and its kin instead.
#   tests/support/to_test_group.sh tests/core/game/*_test.cpp
# Files already converted are left as they are.
set -euo pipefail
for file in "$@"; do
  grep -Eq '^QTEST_(GUILESS_|APPLESS_)?MAIN\(' "$file" || continue
  sed -i -E 's/^QTEST_((GUILESS_|APPLESS_)?MAIN)\(/QUIBBETS_TEST_\1(/' "$file"
  if ! grep -q '^#include "quibbets_test.h"' "$file"; then
    # Above the first of the library headers, in a group of its own.
    awk '!done && /^#include </ { print "#include \"quibbets_test.h\""; print ""; done = 1 } { print }' \
      "$file" >"$file.new" && mv "$file.new" "$file"
  fi
  echo "converted $file"
done
