#!/usr/bin/env bash
# Installs what is missing, builds, runs the whole test suite, then runs it again in a second
# build under AddressSanitizer and UndefinedBehaviorSanitizer; where clang is present, ends with
# a short run of every fuzz target (10 seconds each).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

"$root/scripts/setup.sh" "$root/build-sanitize" -DVLUM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

if command -v clang++ >/dev/null; then
  "$root/scripts/fuzz.sh" 10
fi
