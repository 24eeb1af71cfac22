"""Checks the clients' art and data, assets/Sprite/Character/ and assets/data/clients.json, with the game's
own SVG rasteriser (SDL2_image, through check_assets.py's rasterise()).

Data: every client has the fields the game reads, colours are #rrggbb, every part the draw order names
exists as a file, and her start hair is 20 to 40 strands whose form, length stage, flip, depth and root are
valid and whose sprites exist (one per form, stage and wet look). Art: every part can be composed (flat
SVG), every tinted part is drawn light (a multiply tint would turn a dark part muddy), every strand sprite
has the shared size and starts at its root (the top centre). Pictures: the iris stays inside the eye white
when moved by the client's full pupil travel in any direction, and no strand of the start layout covers
her eyes, neither as laid out nor wet (hanging straight down), and the baked standing figure is whole.

Usage: python3 tools/assets/check_clients.py [assets dir]; exits 1 on any failure.
"""

import ctypes
import json
import math
import os
import re
import sys
import tempfile

import check_assets as check
from compose import draw_part, draw_strands, figure_svg, read_part, strand_sprite

PIXELS_PER_UNIT = 360
REQUIRED_PARTS = ["hair_back", "body", "body_stand", "head", "eyeshadow", "cheeks", "eye_white", "iris", "pupil",
                  "eyelid", "lashes", "lashes_closed", "brow", "nose", "mouth", "lips", "fringe"]
COLOUR_KEYS = ["lips", "cheeks", "brows", "eyelids", "iris"]
LIGHT_ENOUGH = 0.65  # median brightness of a tinted drawing's fill (wet hair is meant to be a little darker)
HEX = re.compile(r"^#[0-9a-fA-F]{6}$")

failures = []


def fail(message):
    failures.append(message)
    print("FAIL " + message)


# ---- pixels ------------------------------------------------------------------------------------------------


def raster(svg_text, scale=1.0):
    """The picture as (width, height, RGBA bytes), rasterised by SDL2_image at 360 px per scene unit."""
    fd, tmp = tempfile.mkstemp(suffix=".svg")
    with os.fdopen(fd, "w", encoding="utf-8") as f:
        f.write(svg_text)
    size, _ = check.view_box(tmp)
    w = max(1, round(size[0] * PIXELS_PER_UNIT / 100 * scale))
    h = max(1, round(size[1] * PIXELS_PER_UNIT / 100 * scale))
    surface = check.rasterise(tmp, w, h)
    os.remove(tmp)
    if not surface:
        return None
    s = surface.contents
    raw = ctypes.string_at(s.pixels, s.pitch * s.h)
    rows = b"".join(raw[y * s.pitch: y * s.pitch + s.w * 4] for y in range(s.h))
    out = (s.w, s.h, rows)
    check.sdl.SDL_FreeSurface(surface)
    return out


def opaque(pixels, threshold=128):
    w, h, data = pixels
    return {i // 4 for i in range(3, len(data), 4) if data[i] >= threshold}


def lightness(pixels):
    """Median brightness (0..1) of the solid pixels: the fill the tint acts on, whatever the outline."""
    _, _, data = pixels
    values = sorted((0.3 * data[i] + 0.59 * data[i + 1] + 0.11 * data[i + 2]) / 255
                    for i in range(0, len(data), 4) if data[i + 3] >= 200)
    return values[len(values) // 2] if values else 0.0


# ---- data --------------------------------------------------------------------------------------------------


def check_strand_info(info, assets):
    forms, stages = info.get("forms", []), info.get("stages", [])
    if len(forms) != 5:
        fail(f"clients.json strand.forms: {len(forms)} forms, one per iron (5) expected")
    lower = 0.0
    for st in stages:
        if abs(st["from"] - lower) > 1e-9 or not st["from"] <= st["reference"]:
            fail(f"clients.json strand.stages: stage {st['stage']} does not follow on from {lower} or its "
                 f"reference lies outside it")
        lower = st["below"] if st["below"] is not None else math.inf
    if lower != math.inf:
        fail("clients.json strand.stages: the last stage must be open-ended")
    folder = os.path.join(assets, info["folder"])
    for form in forms:
        for st in stages:
            for wet in (False, True):
                name = strand_sprite(form, st["stage"], wet)
                p = os.path.join(folder, name + ".svg")
                if not os.path.isfile(p):
                    fail(f"{info['folder']}/{name}.svg: missing")
                    continue
                check_strand_sprite(p, f"{info['folder']}/{name}.svg", info, st["reference"])


def check_strand_sprite(p, rel, info, reference):
    part = read_part(p)
    want = (info["width"] * 100, info["unit_length"] * reference * 100)
    if abs(part.width - want[0]) > 0.01 or abs(part.height - want[1]) > 0.01:
        fail(f"{rel}: {part.width:g} x {part.height:g} units, the stage's size is {want[0]:g} x {want[1]:g}")
        return
    pixels = raster(open(p, encoding="utf-8").read(), scale=2.0)
    w, h, _ = pixels
    cover = opaque(pixels)
    # the lock must start at its root: something drawn right under the top centre
    root = {(y * w + x) for y in range(0, max(2, h // 30)) for x in range(w // 2 - 2, w // 2 + 3)}
    if not cover & root:
        fail(f"{rel}: nothing drawn at the root (top centre), the strand would float off its pivot")
    if lightness(pixels) < LIGHT_ENOUGH:
        fail(f"{rel}: drawn too dark ({lightness(pixels):.2f}) for a multiply tint by the hair colour")


def check_client(i, client, info, assets):
    name = f"client {i}"
    for key in ("name", "folder", "skin", "hair_colour", "start_colours", "eyes", "parts", "draw_order",
                "strands"):
        if key not in client:
            fail(f"{name}: no '{key}'")
            return
    name = f"client {i} ({client['name']})"
    if client.get("id") != i:
        fail(f"{name}: id {client.get('id')} at index {i}")
    for label, value in [("skin", client["skin"]), ("hair_colour", client["hair_colour"])] + \
                        [(f"start_colours.{k}", client["start_colours"].get(k, "")) for k in COLOUR_KEYS]:
        if not HEX.match(value or ""):
            fail(f"{name}: {label} '{value}' is not #rrggbb")
    parts = client["parts"]
    for part in REQUIRED_PARTS:
        if part not in parts:
            fail(f"{name}: no '{part}' part")
    for layer in client["draw_order"]:
        if layer.startswith("strands:"):
            continue
        if layer not in parts:
            fail(f"{name}: draw order names '{layer}', which is not among the parts")
    for part, desc in parts.items():
        p = os.path.join(assets, client["folder"], desc["sprite"] + ".svg")
        if not os.path.isfile(p):
            fail(f"{name}: part '{part}': {client['folder']}/{desc['sprite']}.svg missing")
            continue
        if not ("position" in desc) ^ ("left" in desc and "right" in desc):
            fail(f"{name}: part '{part}' needs a position, or a left and a right one")
        if desc.get("scale", 1.0) <= 0:
            fail(f"{name}: part '{part}' has scale {desc.get('scale')}")
        try:
            read_part(p)
        except ValueError as e:
            fail(str(e))
            continue
        if desc.get("tint"):
            pixels = raster(open(p, encoding="utf-8").read(), scale=2.0)
            if lightness(pixels) < LIGHT_ENOUGH:
                fail(f"{name}: part '{part}' is tinted but drawn too dark ({lightness(pixels):.2f})")
    eyes = client["eyes"]
    for side in ("left", "right"):
        if parts.get("iris", {}).get(side) != eyes[side] or parts.get("pupil", {}).get(side) != eyes[side]:
            fail(f"{name}: the {side} iris and pupil are not on the {side} eye centre")
    if not 0 < eyes.get("pupil_travel", 0) < 0.05:
        fail(f"{name}: pupil_travel {eyes.get('pupil_travel')} outside (0, 0.05) scene units")
    check_strands(name, client["strands"], info)


def check_strands(name, strands, info):
    if not 20 <= len(strands) <= 40:
        fail(f"{name}: {len(strands)} strands, 20 to 40 expected")
    stages = info["stages"]
    for k, s in enumerate(strands):
        where = f"{name} strand {k}"
        if s.get("form") not in info["forms"]:
            fail(f"{where}: form '{s.get('form')}'")
        length = s.get("length", 0)
        if not 0.3 <= length <= 2.0:
            fail(f"{where}: length {length} outside 0.3 .. 2 (cutting stops at 0.3, growing at 2)")
        stage = next((st["stage"] for st in stages
                      if st["from"] <= length < (st["below"] if st["below"] is not None else math.inf)), None)
        if s.get("stage") != stage:
            fail(f"{where}: stage {s.get('stage')} does not match its length {length} (stage {stage})")
        if s.get("flip") not in (1, -1):
            fail(f"{where}: flip {s.get('flip')}, 1 or -1 expected")
        if s.get("depth") not in (0, 1):
            fail(f"{where}: depth {s.get('depth')}, 0 (in front) or 1 (behind) expected")
        if not isinstance(s.get("wet"), bool):
            fail(f"{where}: wet must be true or false")
        root, angle = s.get("root", [9, 9]), s.get("angle", 999)
        if not (abs(root[0]) <= 0.45 and abs(root[1]) <= 0.45):
            fail(f"{where}: root {root} is not on the head")
        if not -180 <= angle <= 180:
            fail(f"{where}: angle {angle} outside -180 .. 180")


# ---- pictures ----------------------------------------------------------------------------------------------


def eye_frame(centre, half=0.1):
    return (centre[0] - half, centre[1] + half, 2 * half, 2 * half)


def check_pupil_travel(name, client, assets):
    """At full travel in eight directions the iris must stay on the eye white (a hair of antialiasing
    aside)."""
    eye = client["eyes"]["left"]
    travel = client["eyes"]["pupil_travel"]
    frame = eye_frame(eye)
    white = opaque(raster(figure_svg(draw_part(client, assets, "eye_white")[:1], frame, "eye"), scale=4.0))
    for k in range(8):
        a = math.pi * k / 4
        look = (travel * math.cos(a), travel * math.sin(a))
        iris = opaque(raster(figure_svg(draw_part(client, assets, "iris", look)[:1], frame, "iris"), scale=4.0))
        outside = len(iris - white)
        if outside > 0.003 * len(iris):
            fail(f"{name}: the iris leaves the eye white when looking {round(math.degrees(a))} degrees "
                 f"({outside} pixels outside)")
            return


def check_eyes_clear(name, client, info, assets):
    """The start hair in front of the face (depth 0) must leave the eyes uncovered, as laid out and when
    the shower has left every strand hanging straight down (the first thing a player does)."""
    frame = (-0.45, 0.45, 0.9, 0.9)
    eyes = opaque(raster(figure_svg(draw_part(client, assets, "eye_white"), frame, "eyes")))
    for wet, state in ((False, "start"), (True, "wet")):
        front = opaque(raster(figure_svg(draw_strands(client, info, assets, 0, wet=wet) +
                                         draw_part(client, assets, "fringe"), frame, "front hair")))
        covered = len(eyes & front)
        if covered > 0.02 * len(eyes):
            fail(f"{name}: the {state} hair covers {covered / len(eyes):.0%} of her eyes")


def check_start_figure(name, client, assets):
    """The baked standing figure must fit its file: anything drawn on the file's edge has been cut off."""
    p = os.path.join(assets, client["folder"], "start.svg")
    if not os.path.isfile(p):
        fail(f"{name}: {client['folder']}/start.svg missing")
        return
    w, h, data = raster(open(p, encoding="utf-8").read())
    edge = [(x, 0) for x in range(w)] + [(x, h - 1) for x in range(w)] + \
           [(0, y) for y in range(h)] + [(w - 1, y) for y in range(h)]
    if any(data[(y * w + x) * 4 + 3] > 16 for x, y in edge):
        fail(f"{name}: start.svg is cut off at its edge")


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    with open(os.path.join(assets, "data", "clients.json"), encoding="utf-8") as f:
        data = json.load(f)
    info = data["strand"]
    check_strand_info(info, assets)
    clients = data["clients"]
    if len(clients) != 6:
        fail(f"clients.json: {len(clients)} clients, 6 expected")
    if len({c.get("name") for c in clients}) != len(clients):
        fail("clients.json: two clients share a name")
    for i, client in enumerate(clients):
        before = len(failures)
        check_client(i, client, info, assets)
        if len(failures) == before:
            name = f"client {i} ({client['name']})"
            check_pupil_travel(name, client, assets)
            check_eyes_clear(name, client, info, assets)
            check_start_figure(name, client, assets)
            if len(failures) == before:
                print(f"ok   {name}: {len(client['parts'])} parts, {len(client['strands'])} strands")
    verdict = f"FAILED: {len(failures)} problem(s)" if failures else "all clients fine"
    print(verdict)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
