#!/usr/bin/env bash
# Every C++ source follows the repository's .clang-format. Prints the files that differ and fails.
#   bash tools/check_format.sh              check the tracked sources
#   bash tools/check_format.sh --fix        format them in place
#   bash tools/check_format.sh --self-test  show that a badly formatted file fails
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--self-test" ]; then
  planted="$(mktemp -d)"
  trap 'rm -rf "$planted"' EXIT
  cp .clang-format "$planted/"
  printf 'int  f( int a ){return a;}\n' >"$planted/planted.cpp"
  if clang-format --dry-run --Werror "$planted/planted.cpp" 2>/dev/null; then
    echo "check_format self-test: a badly formatted file passed"
    exit 1
  fi
  echo "check_format self-test: a badly formatted file fails"
  exit 0
fi
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=$(clang-format --dry-run "${files[@]}" 2>&1 | grep -oE '^[^:]+:[0-9]+:[0-9]+: warning' | cut -d: -f1 | sort -u || true)
if [ -n "$bad" ]; then
  printf '%s\n' "$bad"
  echo "these files differ from .clang-format: bash tools/check_format.sh --fix formats them"
  exit 1
fi
