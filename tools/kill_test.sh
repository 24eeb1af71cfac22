#!/usr/bin/env bash
# The long kill test: the program killed hard at random moments of a demo run, KILLS times in a row
# (default 50) on one data folder; every save must stay whole and load on the next start.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${SALON_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target app_tests salon
SALON_KILLS="${1:-50}" "./$build/tests/app_tests" --gtest_filter='KillTest.*'
