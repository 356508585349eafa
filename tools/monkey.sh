#!/usr/bin/env bash
# The monkey over every scene on a longer budget: SECONDS of wall clock for
# each scene (default 60), split over SEEDS seeds (default 10) starting at
# FIRST (default 1). Runs the sanitizer build (ASan + UBSan) when it exists
# or BUILD says so, else the release build. A failing seed's play stays in
# build/monkey/ (KITCHEN_MONKEY_DIR).
#
#   tools/monkey.sh                 a minute per scene, seeds 1 to 10
#   tools/monkey.sh 600 100 1000    ten minutes per scene, seeds 1000 to 1099
#   SCENE=PizzaView tools/monkey.sh 120
set -euo pipefail
cd "$(dirname "$0")/.."

SECS="${1:-60}"
SEEDS="${2:-10}"
FIRST="${3:-1}"
BUILD="${BUILD:-}"
if [ -z "$BUILD" ]; then
  if [ -x build/sanitize/tests/monkey/monkey_tests ]; then BUILD=build/sanitize; else BUILD=build/release; fi
fi
cmake --build "$BUILD" -j "${JOBS:-8}" --target monkey_tests >/dev/null
mkdir -p build/monkey
FILTER="EveryScene/Monkey.*${SCENE:+/$SCENE}"
KITCHEN_MONKEY_SECONDS="$SECS" KITCHEN_MONKEY_SEEDS="$SEEDS" KITCHEN_MONKEY_SEED="$FIRST" \
KITCHEN_MONKEY_DIR="$PWD/build/monkey" \
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$BUILD/tests/monkey/monkey_tests" --gtest_filter="$FILTER" | grep -E '^monkey |FAILED|Failure|error|PASSED'
