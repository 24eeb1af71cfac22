#!/usr/bin/env bash
# Monkey runs of the game on a sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer):
#   bash tools/monkey.sh [EVENTS] [SEED...]      default: 100000 events, seeds 1 2 3
# Each run starts from an empty data folder; afterwards every save file must parse and none may have been
# set aside as damaged (tools/check_saves.py). Prints the monkey's line (seed, events, events per second,
# peak memory); SALON_LOG=info also shows its line per thousand events (speed, memory, textures).
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-100000}"
shift || true
seeds=("$@")
((${#seeds[@]})) || seeds=(1 2 3)
build="${SALON_SANITIZE_BUILD_DIR:-build-asan}"
# A sanitizer build that is already there (the test command's) is used as it is configured.
if ! grep -qs '^SALON_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_SANITIZE=ON -DSALON_TESTS=OFF \
    -DSALON_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target salon
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SALON_LOG="${SALON_LOG:-warning}"
# The GL driver keeps allocations to process exit; leaks are not what these runs look for.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for seed in "${seeds[@]}"; do
  data="$(mktemp -d)"
  /usr/bin/time -f "peak memory %M KB" "./$build/app/salon" --headless --size 640x360 --monkey "$events" \
    --seed "$seed" --data-dir "$data"
  python3 tools/check_saves.py "$data" || { echo "seed $seed: the saves above are damaged"; ls -R "$data"; exit 1; }
  rm -rf "$data"
done
