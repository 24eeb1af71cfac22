#!/usr/bin/env python3
"""Checks every file the game saved in a data folder: JSON must parse, PNG must be whole (every chunk's
CRC right, ending in IEND), and nothing may have been set aside as damaged. Exit 1 with one line per
problem, 0 when all is well.

    python3 tools/check_saves.py DATA_DIR
"""
import json
import pathlib
import struct
import sys
import zlib


def png_problem(data):
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return "no PNG signature"
    at = 8
    while at + 12 <= len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        end = at + 12 + length
        if end > len(data):
            return "cut off inside a chunk"
        (crc,) = struct.unpack(">I", data[end - 4:end])
        if zlib.crc32(data[at + 4:end - 4]) != crc:
            return "a chunk's CRC is wrong"
        if kind == b"IEND":
            return None
        at = end
    return "no IEND chunk"


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip())
        return 2
    root = pathlib.Path(sys.argv[1])
    problems = []
    for path in sorted(p for p in root.rglob("*") if p.is_file()):
        name = path.relative_to(root)
        if ".bad" in path.name:
            problems.append(f"{name}: set aside as damaged")
        elif path.suffix == ".json":
            try:
                json.loads(path.read_text(encoding="utf-8"))
            except (ValueError, UnicodeDecodeError) as e:
                problems.append(f"{name}: does not parse ({e})")
        elif path.suffix == ".png":
            why = png_problem(path.read_bytes())
            if why:
                problems.append(f"{name}: {why}")
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
