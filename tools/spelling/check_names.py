#!/usr/bin/env python3
"""Holds the line on the code's historical spellings.

Many class, method and field names keep the spelling that stored files, the server and the framework's
callers rely on (C_Hairbray, m_idYelashes, f_MuveBG). docs/NAMES.md lists those historical words with
their plain English. This check splits every identifier of the source folders into its words
(camelCase, snake_case, digits) and fails on a historical word unless the whole identifier is one of the
kept names in tools/spelling/kept_names.txt; it also fails on a historical word in a source file's name.
A new name is spelt right; a kept one is added to the list only when something outside the code needs it.

    python3 tools/spelling/check_names.py            check the tracked files
    python3 tools/spelling/check_names.py --self-test  show that a planted misspelling fails
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE_DIRS = ("engine", "framework", "game", "app", "tests", "bench", "tools")
SOURCE_SUFFIXES = {".h", ".cpp", ".py", ".sh", ".txt", ".cmake"}
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def historical_words():
    """The left column of docs/NAMES.md's table of historical spellings."""
    words = {}
    text = (ROOT / "docs" / "NAMES.md").read_text(encoding="utf-8")
    section = text.split("## Historical spellings", 1)[1].split("\n## ", 1)[0]
    for line in section.splitlines():
        cells = [c.strip().strip("`") for c in line.strip().strip("|").split("|")]
        if len(cells) >= 2 and re.fullmatch(r"[a-z]+", cells[0]) and cells[0] != "historical":
            words[cells[0]] = cells[1]
    return words


def kept_names():
    path = ROOT / "tools" / "spelling" / "kept_names.txt"
    return {l.strip() for l in path.read_text(encoding="utf-8").splitlines() if l.strip() and not l.startswith("#")}


def words_of(identifier):
    spaced = re.sub(r"([A-Z]+)([A-Z][a-z])", r"\1 \2", identifier)
    spaced = re.sub(r"([a-z0-9])([A-Z])", r"\1 \2", spaced)
    return [w.lower() for w in re.split(r"[\s_0-9]+", spaced) if w]


def tracked_sources():
    out = subprocess.run(["git", "ls-files", *SOURCE_DIRS], cwd=ROOT, capture_output=True, text=True, check=True)
    for name in out.stdout.splitlines():
        path = pathlib.Path(name)
        if path.suffix in SOURCE_SUFFIXES and not name.startswith("tools/spelling/"):
            yield path


def problems_in(name, text, historical, kept):
    found = []
    for word in words_of(pathlib.Path(name).stem):
        if word in historical:
            found.append(f"{name}: the file name spells '{word}' (write '{historical[word]}')")
    for number, line in enumerate(text.splitlines(), 1):
        for identifier in set(IDENTIFIER.findall(line)):
            if identifier in kept:
                continue
            for word in words_of(identifier):
                if word in historical:
                    found.append(f"{name}:{number}: '{identifier}' spells '{word}' (write '{historical[word]}', or "
                                 "add the name to tools/spelling/kept_names.txt if stored files or callers rely on it)")
    return found


def main():
    historical, kept = historical_words(), kept_names()
    if "--self-test" in sys.argv:
        planted = problems_in("game/items/items_muve.h", "int m_countMuve = 0;\nC_ItemsMuve* piece;\n", historical,
                              kept | {"C_ItemsMuve"})
        assert len(planted) == 2 and "m_countMuve" in planted[1], planted
        print("check_names self-test: a planted misspelt file name and field were caught")
        return 0
    found = []
    for path in tracked_sources():
        found += problems_in(str(path), (ROOT / path).read_text(encoding="utf-8", errors="replace"), historical, kept)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} misspelt name(s); docs/NAMES.md lists the historical spellings")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
