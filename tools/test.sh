#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test: a CI-sized monkey run on the sanitizer
# build (the long runs are tools/monkey.sh with its defaults), then the CTest suites.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_packages.sh
build="${SALON_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_WERROR=ON >/dev/null
cmake --build "$build"
bash tools/monkey.sh 5000 11
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
# The fuzz targets of the readers of outside data, 8 s each (tools/fuzz.sh 600 is the long run).
bash tools/fuzz.sh 8
