#!/usr/bin/env python3
"""Checks that includes point only down the layers: app -> game -> framework -> engine.

engine/ includes nothing of framework/, game/ or app/; framework/ nothing of game/ or app/; game/ nothing of
app/ and, of the framework, only its interface header for the game. The tests, benches and tools of a layer
follow the same rule as the layer (tests/game/ may use what game/ may use, and the test support).

    python3 tools/check_layers.py              check the tracked sources
    python3 tools/check_layers.py --self-test  show that planted upward includes fail
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# The folders a layer may include from (besides its own, the standard library and outside libraries).
ALLOWED = {
    "engine": ("engine/",),
    "framework": ("engine/", "framework/"),
    "game": ("engine/", "game/", "framework/core/zelk_interfaces.h"),
    "app": ("engine/", "framework/", "game/", "app/"),
}
PROJECT = ("engine/", "framework/", "game/", "app/")


def layer_of(path):
    parts = pathlib.PurePath(path).parts
    if parts and parts[0] in ("tests", "bench") and len(parts) > 1 and parts[1] in ALLOWED:
        return parts[1]
    return parts[0] if parts and parts[0] in ALLOWED else None


def problems_in(path, text):
    layer = layer_of(path)
    if layer is None:
        return []
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        target = match.group(1)
        if target.startswith(PROJECT) and not target.startswith(ALLOWED[layer]):
            found.append(f"{path}:{number}: {layer}/ may not include \"{target}\" (includes point down: "
                         "app -> game -> framework -> engine; game sees only framework/core/zelk_interfaces.h)")
    return found


def main():
    if "--self-test" in sys.argv:
        planted = {
            "engine/render/planted.cpp": '#include "framework/ui/layout.h"\n',
            "framework/ads/planted.cpp": '#include "game/shell/curve.h"\n',
            "game/items/planted.cpp": '#include "framework/ui/collider_for_main_camera_games.h"\n',
            "tests/game/items/planted_test.cpp": '#include "app/demo.h"\n',
        }
        for path, text in planted.items():
            assert problems_in(path, text), f"an upward include in {path} was not caught"
        assert not problems_in("game/items/fine.cpp", '#include "framework/core/zelk_interfaces.h"\n')
        print("check_layers self-test: planted upward includes were caught")
        return 0
    out = subprocess.run(["git", "ls-files", "engine", "framework", "game", "app", "tests", "bench"], cwd=ROOT,
                         capture_output=True, text=True, check=True).stdout.split()
    found = []
    for name in out:
        if name.endswith((".h", ".cpp")):
            found += problems_in(name, (ROOT / name).read_text(encoding="utf-8", errors="replace"))
    print("\n".join(found)) if found else None
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
