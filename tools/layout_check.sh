#!/usr/bin/env bash
# Plays the demo at every screen shape (16:9, 19.5:9, 4:3 and 16:10, each wide and upright) with the
# layout check on, two shapes at a time. Each faulty step is printed with its shape and objects and its
# picture is written to out/layout/<W>x<H>/. Exits non-zero when any shape breaks a rule.
#   bash tools/layout_check.sh            # after a build in build/
set -uo pipefail
cd "$(dirname "$0")/.."
salon=./build/app/salon
[ -x "$salon" ] || { echo "build salon first (cmake --build build)"; exit 2; }
out="${SALON_LAYOUT_OUT:-$PWD/out/layout}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
shapes=(640x360 360x640 780x360 360x780 640x480 480x640 640x400 400x640)

check() {
  local size=$1 dir="$out/$1" data
  data=$(mktemp -d)
  rm -rf "$dir" && mkdir -p "$dir"
  "$salon" --headless --demo --size "$size" --data-dir "$data" --layout-check "$dir" >"$dir/run.log" 2>&1
  local code=$?
  rm -rf "$data"
  grep "layout: step" "$dir/run.log" | sed 's/^\[error\] //'
  if [ "$code" -eq 0 ]; then echo "$size: passes"; else echo "$size: FAILS (exit $code, pictures in $dir)"; fi
  return "$code"
}

failed=0
for ((i = 0; i < ${#shapes[@]}; i += 2)); do
  check "${shapes[i]}" >"$out.${shapes[i]}.txt" 2>&1 &
  a=$!
  check "${shapes[i + 1]}" >"$out.${shapes[i + 1]}.txt" 2>&1 &
  b=$!
  wait "$a" || failed=1
  wait "$b" || failed=1
  cat "$out.${shapes[i]}.txt" "$out.${shapes[i + 1]}.txt"
  rm -f "$out.${shapes[i]}.txt" "$out.${shapes[i + 1]}.txt"
done
exit "$failed"
