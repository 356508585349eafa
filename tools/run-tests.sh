#!/usr/bin/env bash
# Sets up a fresh machine, builds, and runs every test: once in a normal
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer, with
# the monkey over every scene for about a minute there; then the host-thread
# tests under ThreadSanitizer and each fuzz target for a few seconds.
# SKIP_SANITIZERS=1 skips all but the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
JOBS="$(nproc)"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$JOBS"
ctest --test-dir build/release --output-on-failure -j "$JOBS"

if [ "${SKIP_SANITIZERS:-0}" != "1" ]; then
  cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKITCHEN_SANITIZE=ON -DKITCHEN_BENCH=OFF
  cmake --build build/sanitize -j "$JOBS"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # The monkey runs on its own below, on a longer budget and with its counts shown.
  ctest --test-dir build/sanitize --output-on-failure -j "$JOBS" -E '^EveryScene/Monkey\.'
  echo "== monkey (sanitizer build): every scene, 3 s each"
  KITCHEN_MONKEY_SECONDS=3 KITCHEN_MONKEY_DIR="$PWD/build/monkey" \
    build/sanitize/tests/monkey/monkey_tests --gtest_filter='EveryScene/Monkey.*' | grep -E '^monkey |FAILED|PASSED'
  unset ASAN_OPTIONS UBSAN_OPTIONS

  # ThreadSanitizer: only the host-thread tests and the engine parts they use.
  cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKITCHEN_TSAN=ON -DKITCHEN_BENCH=OFF
  cmake --build build/tsan -j "$JOBS" --target host_threads_tests host_text_tests engine_base_tests
  TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build/tsan --output-on-failure -j "$JOBS" -R '^(HostThreads|HostText|LogTest)\.'

  echo "== fuzz: each reader for 5 s"
  JOBS="$JOBS" tools/fuzz.sh 5
fi
