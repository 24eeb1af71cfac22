#!/usr/bin/env bash
# Builds the libFuzzer targets with Debian's clang 14 (in build-fuzz/) and runs each for SECONDS
# (default 8) from its seed corpus in tests/fuzz/corpus/<target>. New inputs go to a scratch copy, not
# into the repository; a crash leaves its input in build-fuzz/crashes/ and fails the run.
#
#   tools/fuzz.sh           # the short run of the test command (5 targets x 8 s)
#   tools/fuzz.sh 600       # the long run: ten minutes a target
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-8}"
build="${SALON_FUZZ_BUILD_DIR:-build-fuzz}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DSALON_FUZZ=ON -DSALON_TESTS=OFF -DSALON_BENCH=OFF >/dev/null
targets=(look_reader kv_store gift_and_marks config_answer image_decode)
cmake --build "$build" -j"${SALON_JOBS:-2}" --target "${targets[@]/%/_fuzz}"
mkdir -p "$build/crashes"
status=0
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  mkdir -p "$work"
  cp -n tests/fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
  echo "fuzz: $t for ${seconds}s"
  if ! SDL_VIDEODRIVER=dummy "./$build/tests/fuzz/${t}_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 \
      -max_len=65536 -artifact_prefix="$build/crashes/${t}-" -print_final_stats=1 "$work" 2>"$build/$t.log"; then
    echo "fuzz: $t found a fault; see $build/$t.log and $build/crashes/"
    status=1
  fi
  grep -E '^(stat::number_of_executed_units|stat::new_units_added)' "$build/$t.log" | sed "s/^/fuzz: $t /" || true
done
exit $status
