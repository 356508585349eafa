#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each for
# SECONDS seconds (default 10), one after the other, starting from the
# seed corpora in fuzz/corpus/. What a run finds that is new goes to
# build/fuzz/corpus/NAME (the seeds in the repository stay as they are);
# a crash leaves its input in build/fuzz/crashes/ and makes the script fail.
#
#   tools/fuzz.sh            10 s each
#   tools/fuzz.sh 600        ten minutes each
#   tools/fuzz.sh 60 png     one target
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH="${1:-10}"
shift || true
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then TARGETS=(property_list png store particle play); fi
JOBS="${JOBS:-8}"

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKITCHEN_FUZZ=ON -DKITCHEN_TESTS=OFF -DKITCHEN_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$JOBS" --target $(printf 'fuzz_%s ' "${TARGETS[@]}") >/dev/null

mkdir -p build/fuzz/crashes
status=0
for t in "${TARGETS[@]}"; do
  work="build/fuzz/corpus/$t"
  mkdir -p "$work"
  log="build/fuzz/$t.log"
  # rss/malloc limits: an input that makes a reader take gigabytes is a finding too.
  if UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
     "build/fuzz/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
       -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="build/fuzz/crashes/$t-" \
       "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz $t: $runs executions in ${SECONDS_EACH} s, no finding"
  else
    status=1
    echo "fuzz $t: FINDING (see $log and build/fuzz/crashes/):"
    grep -E 'ERROR|SUMMARY|runtime error' "$log" | head -5 || true
  fi
done
exit $status
