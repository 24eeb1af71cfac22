"""Composes a client from her part files and her entry in assets/data/clients.json into one SVG, the way
the game draws her: every part placed on its pivot in the head's frame, tinted by multiplying its colours
(as the game's sprite tint does), strands stretched to their length and drawn in their depth layer.

compose_client(client, strand_info, assets, ...) gives the body elements in scene space (1 scene unit =
100 SVG units, y pointing down as SVG does, the head pivot at 0, 0); figure_svg() wraps them in a file with
a frame around the figure. Used by make_clients.py (the baked start figures) and preview_clients.py.
"""

import math
import os
import re

from svg import num

HEX = re.compile(r"#([0-9a-fA-F]{6})\b")


class Part:
    def __init__(self, width, height, body):
        self.width, self.height, self.body = width, height, body


_cache = {}


def read_part(path):
    """The drawing inside an SVG part file and its viewBox size. The parts are flat (no gradients or ids),
    so their elements can be copied into another document as they are."""
    if path not in _cache:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
        if not m:
            raise ValueError(f"{path}: no viewBox 0 0 w h")
        if "<defs" in text or " id=" in text:
            raise ValueError(f"{path}: parts must be flat (no defs, no ids) to be composed")
        body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
        _cache[path] = Part(float(m.group(1)), float(m.group(2)), body.strip())
    return _cache[path]


def multiply(body, colour):
    """Every colour of the drawing multiplied by colour, channel by channel (a sprite tint)."""
    if not colour:
        return body
    tr, tg, tb = (int(colour[i:i + 2], 16) for i in (1, 3, 5))

    def mul(m):
        v = m.group(1)
        r, g, b = (int(v[i:i + 2], 16) for i in (0, 2, 4))
        return f"#{round(r * tr / 255):02x}{round(g * tg / 255):02x}{round(b * tb / 255):02x}"

    return HEX.sub(mul, body)


def place(part, position, pivot, angle=0.0, scale=(1.0, 1.0), tint=None):
    """The part's drawing with its pivot (file units) at position (scene units, y up), turned by angle
    degrees counter-clockwise and scaled by scale (a negative x mirrors it)."""
    x, y = position[0] * 100, -position[1] * 100
    transform = (f"translate({num(x)} {num(y)}) rotate({num(-angle)}) scale({num(scale[0])} {num(scale[1])}) "
                 f"translate({num(-pivot[0])} {num(-pivot[1])})")
    return f'<g transform="{transform}">\n{multiply(part.body, tint)}\n</g>'


def _tint(desc, client):
    if desc == "hair":
        return client["hair_colour"]
    if desc and desc.startswith("start:"):
        return client["start_colours"][desc[6:]]
    return desc


def strand_sprite(form, stage, wet):
    return f"strand_{form}_L{stage}" + ("_wet" if wet else "")


def draw_strands(client, strand_info, assets, depth, wet=False, colours=None):
    """The strands of one depth layer. wet: every strand wet, and hanging straight down as the shower
    leaves it (its rotation reset)."""
    folder = os.path.join(assets, strand_info["folder"])
    out = []
    for i, s in enumerate(client["strands"]):
        if s["depth"] != depth:
            continue
        part = read_part(os.path.join(folder, strand_sprite(s["form"], s["stage"], wet or s["wet"]) + ".svg"))
        width, unit = strand_info["width"] * 100, strand_info["unit_length"] * 100
        # drawn stretched to width x unit length, then by the strand's flip and length
        sx = s["flip"] * width / part.width
        sy = s["length"] * unit / part.height
        colour = (colours[i] if colours else None) or client["hair_colour"]
        angle = 0.0 if wet else s["angle"]
        out.append(place(part, s["root"], (part.width / 2, 0.0), angle, (sx, sy), colour))
    return out


def draw_part(client, assets, name, look=(0.0, 0.0)):
    desc = client["parts"][name]
    part = read_part(os.path.join(assets, client["folder"], desc["sprite"] + ".svg"))
    pivot = (part.width / 2, part.height / 2)
    s = desc.get("scale", 1.0)
    tint = _tint(desc.get("tint"), client)
    moves = name in ("iris", "pupil")
    if "position" in desc:
        places = [(desc["position"], 1)]
    else:
        places = [(desc["left"], 1), (desc["right"], -1)]
    out = []
    for pos, mirror in places:
        if moves:
            pos = (pos[0] + look[0], pos[1] + look[1])
        m = mirror if desc.get("mirror", True) else 1
        out.append(place(part, pos, pivot, desc.get("angle", 0.0) * m, (s * m, s), tint))
    return out


def compose_client(client, strand_info, assets, pose="salon", wet=False, blink=False, look=(0.0, 0.0),
                   strand_colours=None):
    """The figure's elements in draw order. pose: 'salon' (seated, upper body) or 'stand' (the start
    stage's standing figure, at the head's size; the caller scales the whole). look: the pupils' offset."""
    out = []
    for layer in client["draw_order"]:
        if layer.startswith("strands:"):
            out += draw_strands(client, strand_info, assets, int(layer[8:]), wet, strand_colours)
            continue
        if layer == "body" and pose == "stand":
            layer = "body_stand"
        if layer == "eyelid" and not blink:
            continue
        if layer == "lashes_closed" and not blink:
            continue
        if blink and layer in ("lashes",):
            continue
        out += draw_part(client, assets, layer, look)
    return out


def figure_bounds(client, strand_info, assets, pose="salon"):
    """The box (left, top, right, bottom; scene units, y up) that holds every part and strand of the
    figure as laid out, from the files' sizes and the strands' turned rectangles."""
    xs, ys = [], []
    for layer in client["draw_order"]:
        if layer.startswith("strands:"):
            for s in client["strands"]:
                if s["depth"] != int(layer[8:]):
                    continue
                a = math.radians(s["angle"])
                w, length = strand_info["width"] / 2, s["length"] * strand_info["unit_length"]
                for dx, dy in ((-w, 0), (w, 0), (-w, -length), (w, -length)):
                    xs.append(s["root"][0] + dx * math.cos(a) - dy * math.sin(a))
                    ys.append(s["root"][1] + dx * math.sin(a) + dy * math.cos(a))
            continue
        name = "body_stand" if layer == "body" and pose == "stand" else layer
        desc = client["parts"][name]
        part = read_part(os.path.join(assets, client["folder"], desc["sprite"] + ".svg"))
        hw, hh = part.width / 200 * desc.get("scale", 1.0), part.height / 200 * desc.get("scale", 1.0)
        for pos in [desc[k] for k in ("position", "left", "right") if k in desc]:
            xs += [pos[0] - hw, pos[0] + hw]
            ys += [pos[1] - hh, pos[1] + hh]
    return min(xs), max(ys), max(xs), min(ys)


def shared_frame(clients, strand_info, assets, pose, margin=0.03):
    """One frame (left, top, width, height) that holds every client's figure, the head pivot at the same
    place in each and halfway across (so a sprite pivoted at the file's centre stands the figure in the
    middle), edges rounded out to 0.01."""
    boxes = [figure_bounds(c, strand_info, assets, pose) for c in clients]
    half = math.ceil((max(max(-b[0], b[2]) for b in boxes) + margin) * 100) / 100
    left, right = -half, half
    top = math.ceil((max(b[1] for b in boxes) + margin) * 100) / 100
    bottom = math.floor((min(b[3] for b in boxes) - margin) * 100) / 100
    return left, top, round(right - left, 2), round(top - bottom, 2)


# frames around the figure for previews, scene units: left, top, width, height (y up for top)
FRAMES = {"salon": (-0.8, 0.74, 1.6, 2.0), "stand": (-0.6, 0.74, 1.2, 2.24)}


def figure_svg(elements, frame, note, background=None, scale=1.0):
    """A file holding the elements, showing the frame (left, top, width, height in scene units) scaled."""
    left, top, w, h = frame
    vw, vh = w * 100 * scale, h * 100 * scale
    body = "\n".join(elements)
    inner = f'<g transform="scale({num(scale)}) translate({num(-left * 100)} {num(top * 100)})">\n{body}\n</g>'
    bg = f'<rect x="0" y="0" width="{num(vw)}" height="{num(vh)}" fill="{background}"/>\n' if background else ""
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {note} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(vw)}" height="{num(vh)}" '
            f'viewBox="0 0 {num(vw)} {num(vh)}">\n{bg}{inner}\n</svg>\n')
