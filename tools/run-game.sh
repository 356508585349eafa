#!/usr/bin/env bash
# Sets up a fresh machine, builds, and runs the game: in a window where a
# display exists, else headless through the demo play (events on stdout).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)" --target kitchen

if [ -n "${DISPLAY:-}" ] && [ "${1:-}" != "--headless" ]; then
  exec build/release/engine/driver/kitchen --assets assets "$@"
fi
exec build/release/engine/driver/kitchen --headless --assets assets --play tools/demo.play
