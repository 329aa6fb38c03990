#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, under ASan and UBSan, into build-fuzz/ and
# runs each for SECONDS seconds (default 10), starting from its kept corpus fuzz/corpus/TARGET.
# New inputs go to build-fuzz/corpus/TARGET; with --keep they are merged into fuzz/corpus so
# that they replay as tests. A fault stops the run with status 1 and leaves its input in
# build-fuzz/artifacts/.
# Usage: scripts/fuzz.sh [SECONDS] [--keep]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
keep=${2:-}
build="$root/build-fuzz"

command -v clang++ >/dev/null || { echo "clang++ não encontrado: os alvos de fuzzing precisam do clang" >&2; exit 1; }
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVLUM_FUZZ=ON -DVLUM_SANITIZE=ON >&2
cmake --build "$build" --target vlum_fuzz_targets >&2

mkdir -p "$build/artifacts"
for target in inclusao filtro formatfloat conversao formatdatetime sqldialect objecttext; do
  found="$build/corpus/$target"
  mkdir -p "$found"
  echo "fuzz_$target: ${seconds}s" >&2
  UBSAN_OPTIONS=print_stacktrace=1 "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=4096 -print_final_stats=0 -artifact_prefix="$build/artifacts/$target-" \
    "$found" "$root/fuzz/corpus/$target" 2>"$build/fuzz_$target.log" ||
    { tail -n 40 "$build/fuzz_$target.log" >&2; exit 1; }
  if [ "$keep" = "--keep" ]; then
    "$build/bin/fuzz_$target" -merge=1 "$root/fuzz/corpus/$target" "$found" 2>>"$build/fuzz_$target.log"
  fi
done
