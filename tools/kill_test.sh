#!/usr/bin/env bash
# The long kill test: the program killed hard KILLS times in a row (default 50) on one data folder, at
# random moments over the whole demo (up to 45 s in), then once at the look save and once at the photo
# save; after every kill the next start must reach the salon and the saves must pass tools/check_saves.py.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${SALON_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target app_tests salon
SALON_KILLS="${1:-50}" SALON_KILL_LATEST_MS=45000 "./$build/tests/app_tests" --gtest_filter='KillTest.*'
