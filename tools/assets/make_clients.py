"""Writes the six clients: their part sprites, assets/Sprite/Character/<id>/, their data,
assets/data/clients.json, and a baked standing figure per client for the start stage.

Every client is built from the roster below (skin, face shape, eyes, colours, hair style, top). All face
parts are drawn in one frame, the head's: head.svg is 66 x 66 units with the head pivot at its centre, so a
part's position in clients.json is simply where its own centre sits relative to that pivot. Parts that
makeup tints (lips, cheeks, brows, eye shadow, iris) and the hair (fringe, back hair, strands) are drawn
light, since the game's tint multiplies; the rest carries its own colours.

Files per client: body (seated, for the salon), body_stand (standing, for the start stage), head (face
shape and ears), eye_white, iris, pupil (with the two highlight dots), eyelid (the closed lid, for blinks),
lashes, lashes_closed, eyeshadow, brow, nose, mouth (the open smile, never tinted), lips, cheeks, fringe,
hair_back, and, for some clients, freckles and hair_tie; start.svg is the whole standing figure with her
start hair, composed from the parts (see compose.py).

The drawing lives in client_frame.py (the head's frame and shared outlines), client_face.py, client_hair.py,
client_body.py and hair_layouts.py (the start strands); this file holds the roster and writes the files.

Usage: python3 tools/assets/make_clients.py [assets dir]
"""

import json
import os
import sys

import make_strands as strands
from client_body import body, body_stand
from client_face import (brow, cheeks, eye_white, eyelid, eyeshadow, freckles, head, iris, lashes,
                         lashes_closed, lips, mouth, nose, pupil)
from client_frame import (BROW_Y, C, CHEEK_Y, EYE_BOX, EYE_X, EYE_Y, HAIR_BOX, HEAD, IRIS_BOX, MOUTH_BOX,
                          MOUTH_Y, NOSE_Y, eye_size, iris_size, to_scene)
from client_hair import FRINGES, hair_back, hair_tie
from compose import compose_client, figure_svg, shared_frame
from hair_layouts import layout
from svg import CORAL, LAVENDER, MINT, PINK, SKY, YELLOW, svg_doc


# ---- the roster --------------------------------------------------------------------------------------------

CLIENTS = [
    dict(name="Lily", skin="#f6cfb0", face="oval", hair="#8e5b3f", iris="#8a5a3a", style="long_wavy",
         top=PINK, skirt=LAVENDER, motif="heart", lips="#f2899c", cheeks="#ff9aa6", brows="#6e4434",
         lash_style=0, eye=(1.0, 1.0), brow_tilt=4, nose="button"),
    dict(name="Amara", skin="#8c5a3e", face="round", hair="#4d3842", iris="#5e3a2c", style="afro",
         top=YELLOW, skirt=MINT, motif="star", lips="#d8727e", cheeks="#e8707e", brows="#3e2a30",
         lash_style=1, eye=(1.04, 1.04), brow_tilt=2, nose="wide"),
    dict(name="Emma", skin="#fde3d2", face="heart", hair="#f6cf6c", iris="#5aa6e8", style="bob",
         top=SKY, skirt=PINK, motif="collar", lips="#f59aa8", cheeks="#ffa3b0", brows="#c59a5c",
         lash_style=2, eye=(1.02, 1.06), brow_tilt=6, nose="button"),
    dict(name="Rosie", skin="#ffdcc8", face="long", hair="#e0652f", iris="#4fb883", style="long_straight",
         top=MINT, skirt=SKY, motif="dots", lips="#f38a8a", cheeks="#ff9c94", brows="#b9542e",
         lash_style=0, eye=(0.98, 1.02), brow_tilt=3, nose="curve", freckles=True),
    dict(name="Yuna", skin="#edc6a0", face="soft_square", hair="#ffa8d4", iris="#6b4a3c", style="pony",
         top=LAVENDER, skirt=YELLOW, motif="bow", lips="#f0808f", cheeks="#ff9aa0", brows="#6a4a3c",
         lash_style=1, eye=(1.0, 0.94), brow_tilt=1, nose="curve", hair_tie=MINT),
    dict(name="Zoe", skin="#b97a52", face="full", hair="#3f2e3a", iris="#8a6a2e", style="pixie",
         top=CORAL, skirt=SKY, motif="stripes", lips="#df7684", cheeks="#f27a82", brows="#33242c",
         lash_style=2, eye=(1.06, 1.0), brow_tilt=5, nose="wide"),
]


# ---- writing -----------------------------------------------------------------------------------------------


def parts_of(c):
    skin = c["skin"]
    ex, ey = EYE_X, EYE_Y
    rx, ry = eye_size(c)
    eye_l, eye_r = to_scene(C - ex, ey), to_scene(C + ex, ey)
    parts = {
        "hair_back": ({"position": [0.0, 0.0], "tint": "hair"}, hair_back, (HAIR_BOX, HAIR_BOX)),
        "body": ({"position": to_scene(C, 54.0 + 48.0), "tint": None}, body, None),
        "body_stand": ({"position": to_scene(C, 54.0 + 61.0), "tint": None}, body_stand, None),
        "head": ({"position": [0.0, 0.0], "tint": None}, head, (HEAD, HEAD)),
        "eyeshadow": ({"left": to_scene(C - ex, ey - ry - 1.4), "right": to_scene(C + ex, ey - ry - 1.4),
                       "tint": "start:eyelids"}, eyeshadow, (18.0, 8.0)),
        "cheeks": ({"position": to_scene(C, CHEEK_Y), "tint": "start:cheeks"}, cheeks, (50.0, 10.0)),
        "eye_white": ({"left": eye_l, "right": eye_r, "tint": None}, eye_white, EYE_BOX),
        # not mirrored for the right eye: the highlights stay on the same side as the light
        "iris": ({"left": eye_l, "right": eye_r, "mirror": False, "tint": "start:iris"}, iris, IRIS_BOX),
        "pupil": ({"left": eye_l, "right": eye_r, "mirror": False, "tint": None}, pupil, IRIS_BOX),
        "eyelid": ({"left": eye_l, "right": eye_r, "tint": None}, eyelid, EYE_BOX),
        "lashes": ({"left": eye_l, "right": eye_r, "tint": None}, lashes, EYE_BOX),
        "lashes_closed": ({"left": eye_l, "right": eye_r, "tint": None}, lashes_closed, EYE_BOX),
        "brow": ({"left": to_scene(C - ex, BROW_Y), "right": to_scene(C + ex, BROW_Y), "tint": "start:brows"},
                 brow, (14.0, 7.0)),
        "nose": ({"position": to_scene(C, NOSE_Y), "tint": None}, nose, (10.0, 7.0)),
        "mouth": ({"position": to_scene(C, MOUTH_Y), "tint": None}, mouth, MOUTH_BOX),
        "lips": ({"position": to_scene(C, MOUTH_Y), "tint": "start:lips"}, lips, MOUTH_BOX),
        "fringe": ({"position": [0.0, 0.0], "tint": "hair"}, FRINGES[c["style"]], (HAIR_BOX, HAIR_BOX)),
    }
    if c.get("freckles"):
        parts["freckles"] = ({"position": to_scene(C, CHEEK_Y - 1.0), "tint": None}, freckles, (34.0, 7.0))
    if c.get("hair_tie"):
        parts["hair_tie"] = ({"position": to_scene(C + 21.0, 7.0), "tint": None}, hair_tie, (20.0, 18.0))
    del skin
    return parts


DRAW_ORDER = ["hair_back", "strands:1", "body", "head", "eyeshadow", "cheeks", "freckles", "eye_white", "iris",
              "pupil", "eyelid", "lashes", "lashes_closed", "brow", "nose", "mouth", "lips", "strands:0",
              "fringe", "hair_tie"]


def client_entry(i, c, parts):
    ex = EYE_X
    rx, ry = eye_size(c)
    iris_rx, iris_ry = iris_size(c)
    entry = {
        "id": i,
        "name": c["name"],
        "folder": f"Sprite/Character/{i}",
        "skin": c["skin"],
        "hair_colour": c["hair"],
        "start_colours": {"lips": c["lips"], "cheeks": c["cheeks"], "brows": c["brows"], "eyelids": c["skin"],
                          "iris": c["iris"]},
        "lash_style": c["lash_style"],
        "eyes": {"left": to_scene(C - ex, EYE_Y), "right": to_scene(C + ex, EYE_Y),
                 # the iris stays inside the white (less a hair of the outline) within this radius
                 "pupil_travel": round((min(rx - iris_rx, ry - iris_ry) - 0.3) / 100, 4),
                 "open": ["eye_white", "iris", "pupil", "lashes"], "closed": ["eyelid", "lashes_closed"]},
        "parts": {},
        "draw_order": [p for p in DRAW_ORDER if p.startswith("strands:") or p in parts],
        "strands": layout(c),
    }
    for name, (desc, _, _) in parts.items():
        entry["parts"][name] = dict({"sprite": name, "scale": 1.0}, **desc)
    return entry


def dump(value, indent=0):
    """JSON laid out for reading: objects one key a line, but flat records (a strand, a part, a stage) and
    lists of plain values on one line each."""
    pad = " " * indent

    def flat(v):
        return not isinstance(v, (dict, list)) or (isinstance(v, list) and not any(
            isinstance(x, (dict, list)) for x in v))

    if isinstance(value, dict) and not all(flat(v) for v in value.values()):
        items = [f'{pad} {json.dumps(k)}: {dump(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    if isinstance(value, list) and value and isinstance(value[0], dict):
        items = [f"{pad} {dump(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + f"\n{pad}]"
    return json.dumps(value)


def write(folder, name, w, h, elements, note):
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg_doc(w, h, "\n".join(elements), note))


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    entries = []
    for i, c in enumerate(CLIENTS):
        folder = os.path.join(assets, "Sprite", "Character", str(i))
        os.makedirs(folder, exist_ok=True)
        parts = parts_of(c)
        for name, (_, draw, size) in parts.items():
            result = draw(c)
            if size is None:
                w, h, elements = result
            else:
                (w, h), elements = size, result
            write(folder, name, w, h, elements, f"client {i} ({c['name']}) {name}: {w / 100:g} x {h / 100:g} "
                                                 "scene units, pivot at the centre")
        entries.append(client_entry(i, c, parts))
    strand_info = {"folder": "Sprite/Character/Strand", "width": strands.WIDTH / 100,
                   "unit_length": strands.UNIT_LENGTH / 100, "forms": strands.FORMS,
                   "stages": [{"stage": s, "reference": r, "from": lo, "below": hi if hi < 50 else None}
                              for s, r, lo, hi in strands.STAGES]}
    data = {"strand": strand_info, "clients": entries}
    with open(os.path.join(assets, "data", "clients.json"), "w", encoding="utf-8") as f:
        f.write(dump(data) + "\n")
    frame = shared_frame(entries, strand_info, assets, "stand")
    for i, entry in enumerate(entries):
        svg = figure_svg(compose_client(entry, strand_info, assets, pose="stand"), frame,
                         f"client {i} ({entry['name']}) standing with her start hair, for the start stage: "
                         f"{frame[2]:g} x {frame[3]:g} scene units, the head pivot {-frame[0]:g} from the left "
                         f"and {frame[1]:g} from the top")
        with open(os.path.join(assets, "Sprite", "Character", str(i), "start.svg"), "w", encoding="utf-8") as f:
            f.write(svg)
    print(f"clients: {len(entries)} clients, {sum(len(e['strands']) for e in entries)} strands in all")


if __name__ == "__main__":
    main()
