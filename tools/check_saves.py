#!/usr/bin/env python3
"""Checks every file the game saved in a data folder, with the game not running: JSON saves must parse,
photos ("Image_N" and their share copies "Image_N.jpg", which have no PNG extension) and any other file
holding PNG bytes must be whole PNG (every chunk's CRC right, ending in IEND), the client id must be one
id, nothing may have been set aside as damaged and no temporary of an interrupted write may be left.
Exit 1 with one line per problem, 0 when all is well.

    python3 tools/check_saves.py DATA_DIR
"""
import json
import pathlib
import re
import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PHOTO = re.compile(r"Image_\d+(\.jpg)?")
TEMPORARY = re.compile(r"\..+\.\d+-\d+\.tmp")  # how the game names a file while writing it
CLIENT_ID = re.compile(rb"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\n?")


def png_problem(data):
    if not data.startswith(PNG_SIGNATURE):
        return "not PNG bytes"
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


def json_problem(data):
    try:
        json.loads(data.decode("utf-8"))
        return None
    except (ValueError, UnicodeDecodeError) as e:
        return f"does not parse ({e})"


def problem_of(path):
    name = path.name
    if ".bad" in name:
        return "set aside as damaged"
    if TEMPORARY.fullmatch(name):
        return "a temporary of an interrupted write was left behind"
    data = path.read_bytes()
    if PHOTO.fullmatch(name) or data.startswith(PNG_SIGNATURE) or path.suffix == ".png":
        return png_problem(data)
    if path.suffix == ".json":
        return json_problem(data)
    if name == "zelk_client_id" and not CLIENT_ID.fullmatch(data):
        return "does not hold one client id"
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip())
        return 2
    root = pathlib.Path(sys.argv[1])
    problems = []
    for path in sorted(p for p in root.rglob("*") if p.is_file()):
        why = problem_of(path)
        if why:
            problems.append(f"{path.relative_to(root)}: {why}")
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
