#!/usr/bin/env bash
# The spelling checks of the test command: codespell over every tracked text (its own dictionary plus the
# historical spellings of docs/NAMES.md), skipping the localisation tables, whose words the language
# check reads with each language's dictionary; then the check that no new name takes a historical spelling.
#   bash tools/spelling/check_spelling.sh              check the tracked files
#   bash tools/spelling/check_spelling.sh --self-test  show that planted misspellings fail both checks
set -euo pipefail
cd "$(dirname "$0")/../.."
here=tools/spelling
ignore="$(mktemp)"
trap 'rm -f "$ignore"' EXIT
# Kept names may stand alone too (an enum value, a JSON key, a parameter).
{ cat "$here/codespell_ignore.txt"; grep -v '^#' "$here/kept_names.txt"; } >"$ignore"
# "Clik" (capitalised) is the animator trigger and the tap handler that the scene data names.
args=(-D - -D "$here/codespell_dictionary.txt" -I "$ignore" --ignore-regex '\bClik\b')

if [ "${1:-}" = "--self-test" ]; then
  planted="$(mktemp -d)"
  # One word from codespell's own dictionary, one historical spelling from ours.
  printf '// A tap recieves the strip.\n' >"$planted/common.cpp"
  printf '// The strip follows the muve of the finger.\n' >"$planted/historical.cpp"
  for f in "$planted"/*.cpp; do
    if codespell "${args[@]}" "$f" >/dev/null; then echo "codespell missed the misspelling planted in $f"; exit 1; fi
  done
  rm -rf "$planted"
  python3 "$here/check_names.py" --self-test
  echo "spelling self-test: planted misspellings fail"
  exit 0
fi

git ls-files -z | grep -zvE '\.(png|jpg|ogg|wav|ttf|ttc|otf|bin|tsv)$|^assets/data/voice_lines\.json$|^assets/Zelk/.*Legal|^framework/ui/layout_app_quit_texts\.cpp$|^tools/spelling/|^docs/NAMES\.md$|^tests/fixtures/' |
  xargs -0 codespell "${args[@]}"
python3 "$here/check_names.py"
