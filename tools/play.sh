#!/usr/bin/env bash
# Builds the game and runs it: in a window when a display exists, otherwise headless with a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_TESTS=OFF -DSALON_BENCH=OFF >/dev/null
cmake --build build --target salon
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/salon "$@"
else
  out="${SALON_SCREENSHOT:-$PWD/out/salon.png}"
  mkdir -p "$(dirname "$out")"
  # The picture is taken once the screen has settled (the gift window fully open, say), within a minute.
  ./build/app/salon --headless --settled --screenshot "$out" "$@"
  echo "no display: ran headless, screenshot written to $out"
fi
