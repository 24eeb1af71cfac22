#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every check and test:
#   1. the rules, each first shown to fail on a planted fault: includes point down the layers, spelling,
#      formatting;
#   2. one build with AddressSanitizer and UndefinedBehaviorSanitizer, which serves both what follows;
#   3. a CI-sized monkey run (the long runs are tools/monkey.sh with its defaults);
#   4. the CTest suites, under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_packages.sh

python3 tools/check_layers.py --self-test
python3 tools/check_layers.py
bash tools/spelling/check_spelling.sh --self-test
bash tools/spelling/check_spelling.sh
bash tools/check_format.sh --self-test
bash tools/check_format.sh

# -O1 with line tables only: the sanitizers make optimised code costly to compile, and a report still
# names the file and line.
build="${SALON_BUILD_DIR:-build-asan}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DSALON_SANITIZE=ON -DSALON_TESTS=ON -DSALON_BENCH=ON -DSALON_WERROR=ON >/dev/null
cmake --build "$build"
SALON_SANITIZE_BUILD_DIR="$build" bash tools/monkey.sh 5000 11

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The GL driver keeps allocations to process exit; leaks are not what these runs look for.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
# The fuzz targets of the readers of outside data, 8 s each (tools/fuzz.sh 600 is the long run).
bash tools/fuzz.sh 8
