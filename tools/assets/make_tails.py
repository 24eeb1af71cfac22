"""Writes the hair extensions: their pictures, their scroll icons and their scene data.

  assets/Sprite/Character/Tail/<art>_<form>.svg and <art>_<form>_wet.svg   one per iron form, dry and wet
  assets/Sprite/Icons/tail_<N>.svg                                        the scroll's icons
  assets/data/tails.json                                                  extensions, pieces and anchors
  assets/data/scrolls/tail.json                                           the extension scroll

Every piece picture hangs from its root at the top centre, 100 units = 1 scene unit, and is drawn light
(cream, a darker inner shade, white highlights) because the game multiplies it by the hair colour, or
recolours it top to bottom for a gradient, exactly as it does the strands. Wet pictures are darker and
slimmer. The forms follow the strands': straight, wavy, curly, zigzag, spiral.

Usage: python3 tools/assets/make_tails.py [assets dir]
"""

import json
import math
import os
import sys

import make_strands as strands
from curves import offset, polyline, smooth_closed
from svg import OUTLINE, circle, ellipse, group, num, path, svg_doc

FORMS = strands.FORMS
DRY, WET = strands.DRY, strands.WET
LINE = strands.STRAND_OUTLINE

# name, art, pieces: (at [x, y, z] from the head pivot, size [w, h], max tilt, [min, max] length, back,
# mirror, per-client anchors). Heads are about 0.6 wide; her own hair's roots lie within +-0.31, 0 .. 0.26.
TAILS = [
    ("high_ponytail", "ponytail",
     [([0.3, 0.3, 0], [0.44, 0.9], 12, [0.6, 1.4], True, False, {"1": [0.38, 0.3, 0]})]),
    ("two_pigtails", "pigtail",
     [([-0.36, 0.12, 0], [0.3, 0.66], 9, [0.6, 1.5], True, False, {"1": [-0.42, 0.12, 0]}),
      ([0.36, 0.12, 0], [0.3, 0.66], 9, [0.6, 1.5], True, True, {"1": [0.42, 0.12, 0]})]),
    ("side_braid", "side_braid",
     [([0.22, 0.04, 0], [0.22, 0.8], 7, [0.6, 1.5], False, False, {})]),
    ("long_braid", "long_braid",
     [([-0.24, 0.04, 0], [0.22, 1.16], 5, [0.6, 1.3], False, True, {})]),
    ("bun_with_ribbon", "bun",
     [([0, 0.56, 0], [0.42, 0.66], 6, [0.8, 1.3], True, False, {"4": [0, 0.6, 0]})]),
    ("long_curly_fall", "fall",
     [([-0.3, 0.1, 0], [0.4, 1.06], 6, [0.6, 1.35], True, True, {"1": [-0.38, 0.1, 0]}),
      ([0.3, 0.1, 0], [0.4, 1.06], 6, [0.6, 1.35], True, False, {"1": [0.38, 0.1, 0]})]),
]


# ---- drawing ------------------------------------------------------------------------------------------------


def lock_body(form, w, h, wet, top=0.0):
    """A lock as wide as w drawn with the strand forms, hanging from (w / 2, top)."""
    strands.ROOT_X = w / 2  # the strand forms hang from ROOT_X
    slim = w / strands.WIDTH * (0.9 if wet else 1.0)
    body = strands.DRAW[form](h - top, wet, slim)
    strands.ROOT_X = strands.WIDTH / 2
    return [group(body, transform=f"translate(0 {num(top)})")] if top else body


def form_offset(form, t, amp):
    """How far the centre of a braid swings sideways at t (0 root .. 1 tip) in each form."""
    if form == "wavy":
        return amp * 0.5 * math.sin(t * math.pi * 3)
    if form == "zigzag":
        u = t * 9
        return amp * 0.35 * (2 * abs(u - math.floor(u + 0.5)) * 2 - 1)
    if form == "spiral":
        return amp * 0.3 * math.sin(t * math.pi * 8)
    return 0.0


def braid(form, w, h, wet, top, bottom, tie=True):
    """Braided lobes from top to bottom, then a loose tuft in the form, with a hair tie between."""
    colours = WET if wet else DRY
    lobe_w = w * (0.4 if wet else 0.44)
    count = max(3, int((bottom - top) / (lobe_w * 1.05)))
    step = (bottom - top) / count
    out = []
    bumpy = form == "curly"
    for k in range(count):
        t = (k + 0.5) / count
        cx = w / 2 + form_offset(form, t, w * 0.35)
        cy = top + step * (k + 0.5)
        side = -1 if k % 2 else 1
        rx, ry = lobe_w * (1 - 0.25 * t), step * (0.78 if bumpy else 0.7)
        x = cx + side * rx * 0.3
        angle = side * 28
        out.append(ellipse(x, cy, rx, ry, rotate=angle, fill=colours["base"], stroke=LINE, stroke_width=0.9))
        out.append(ellipse(x - side * rx * 0.25, cy + ry * 0.1, rx * 0.45, ry * 0.55, rotate=angle,
                           fill=colours["shade"]))
        out.append(ellipse(x + side * rx * 0.3, cy - ry * 0.35, rx * 0.28, ry * 0.16, rotate=angle,
                           fill=colours["light"]))
    tuft_h = h - bottom
    tuft_w = w * 0.7
    tuft = lock_body(form, tuft_w, tuft_h + 4, wet)
    cx = w / 2 + form_offset(form, 1.0, w * 0.35)
    out = [group(tuft, transform=f"translate({num(cx - tuft_w / 2)} {num(bottom - 4)})")] + out
    if tie:
        out += hair_tie(cx, bottom - 1, w * 0.3, colours)
    return out


def hair_tie(cx, cy, half, colours):
    return [ellipse(cx, cy, half, half * 0.42, fill=colours["light"], stroke=LINE, stroke_width=1.0),
            ellipse(cx, cy - half * 0.12, half * 0.7, half * 0.16, fill="#ffffff")]


def ribbon_bow(cx, cy, s, colours):
    """A bow: two rounded loops and two hanging tails, drawn light so it takes the hair's colouring."""
    out = []
    for side in (-1, 1):
        loop = [(cx, cy), (cx + side * s * 0.9, cy - s * 0.55), (cx + side * s * 1.2, cy - s * 0.05),
                (cx + side * s * 0.95, cy + s * 0.45)]
        out.append(path(smooth_closed(loop), fill=colours["light"], stroke=LINE, stroke_width=1.1,
                        stroke_linejoin="round"))
        tail = [(cx, cy + s * 0.1), (cx + side * s * 0.55, cy + s * 1.3), (cx + side * s * 0.2, cy + s * 1.4),
                (cx - side * s * 0.05, cy + s * 0.3)]
        out.append(path(smooth_closed(tail, 0.6), fill=colours["shade"], stroke=LINE, stroke_width=1.0,
                        stroke_linejoin="round"))
    out.append(circle(cx, cy, s * 0.3, fill="#ffffff", stroke=LINE, stroke_width=1.0))
    return out


def bun(form, w, h, wet):
    """A round bun at the top with a bow under it and a lock falling from it."""
    colours = WET if wet else DRY
    r = w * (0.36 if wet else 0.4)
    cy = r + 2
    out = lock_body(form, w * 0.62, h * 0.95, wet, top=cy)
    out = [group(out, transform=f"translate({num(w * 0.19)} 0)")]
    out.append(circle(w / 2, cy, r, fill=colours["base"], stroke=LINE, stroke_width=1.1))
    # the wound hair: arcs round the bun
    for k, s in enumerate((0.78, 0.55, 0.32)):
        a0, a1 = -150 + 40 * k, 60 + 30 * k
        p0 = (w / 2 + r * s * math.cos(math.radians(a0)), cy + r * s * math.sin(math.radians(a0)))
        p1 = (w / 2 + r * s * math.cos(math.radians(a1)), cy + r * s * math.sin(math.radians(a1)))
        d = f"M{num(p0[0])} {num(p0[1])}A{num(r * s)} {num(r * s)} 0 1 1 {num(p1[0])} {num(p1[1])}"
        out.append(path(d, fill="none", stroke=colours["line"], stroke_width=1.0, stroke_linecap="round"))
    out.append(ellipse(w / 2 - r * 0.4, cy - r * 0.45, r * 0.22, r * 0.12, rotate=-30, fill=colours["light"]))
    if form == "curly":
        out += [circle(w / 2 + r * math.cos(a), cy + r * math.sin(a), r * 0.2, fill=colours["base"],
                       stroke=LINE, stroke_width=0.9) for a in (0.3, 1.3, 2.3, 3.3, 4.3, 5.3)]
    out += ribbon_bow(w / 2, cy + r * 0.95, r * 0.55, colours)
    return out


def ponytail(form, w, h, wet):
    colours = WET if wet else DRY
    out = lock_body(form, w, h, wet, top=w * 0.14)
    out += hair_tie(w / 2, w * 0.16, w * 0.2, colours)
    return out


def pigtail(form, w, h, wet):
    colours = WET if wet else DRY
    out = lock_body(form, w * 0.9, h, wet, top=w * 0.18)
    out = [group(out, transform=f"translate({num(w * 0.05)} 0)")]
    out += hair_tie(w / 2, w * 0.2, w * 0.26, colours)
    return out


def side_braid(form, w, h, wet):
    return braid(form, w, h, wet, top=2.0, bottom=h * 0.72)


def long_braid(form, w, h, wet):
    return braid(form, w, h, wet, top=2.0, bottom=h * 0.8)


def fall(form, w, h, wet):
    """A long full fall of hair; in the straight form it still ends in soft curls."""
    out = lock_body(form, w, h, wet)
    if form == "straight":
        colours = WET if wet else DRY
        for k, x in enumerate((0.3, 0.55, 0.78)):
            cx, cy = w * x, h * (0.9 + 0.03 * (k % 2))
            out.append(circle(cx, cy, w * 0.1, fill=colours["base"], stroke=LINE, stroke_width=0.9))
            out.append(circle(cx + w * 0.02, cy + w * 0.02, w * 0.04, fill=colours["shade"]))
    return out


DRAW = {"ponytail": ponytail, "pigtail": pigtail, "side_braid": side_braid, "long_braid": long_braid,
        "bun": bun, "fall": fall}


# ---- icons --------------------------------------------------------------------------------------------------

ICON_HAIR = {"#f3ebe3": "#b0704a", "#dccbbd": "#8f5638", "#cbb5a6": "#7a4630", "#ffffff": "#d99a6c",
             "#e2d7cd": "#b0704a", "#c6b3a6": "#8f5638", "#b39c8e": "#7a4630"}
SKIN, SKIN_SHADE = "#ffd9c2", "#f2b89c"


def recolour(elements):
    text = "\n".join(elements)
    for light, brown in ICON_HAIR.items():
        text = text.replace(f'"{light}"', f'"{brown}"')
    return text


def icon(index, art, pieces):
    """A little head in front of (or behind) the extension, the extension in a warm brown."""
    size = 60.0
    k = 34.0  # icon units per scene unit
    hx, hy = size / 2, size * 0.42  # the head pivot
    back, front = [], []
    for at, wh, _, _, is_back, mirror, _ in pieces:
        w, h = wh[0] * 100, wh[1] * 100
        body = recolour(DRAW[art]("straight", w, h, False))
        s = k / 100
        x, y = hx + at[0] * k, hy - at[1] * k
        flip = -s if mirror else s
        g = group([body], transform=f"translate({num(x - flip * w / 2)} {num(y)}) scale({num(flip)} {num(s)})")
        (back if is_back else front).append(g)
    head = [ellipse(hx, hy + 3, 11, 12.5, fill=SKIN, stroke=OUTLINE, stroke_width=1.2),
            ellipse(hx + 3, hy + 7, 6, 5, fill=SKIN_SHADE, opacity=0.5),
            path(f"M{num(hx - 11.5)} {num(hy + 2)}C{num(hx - 12)} {num(hy - 13)} {num(hx + 12)} {num(hy - 13)} "
                 f"{num(hx + 11.5)} {num(hy + 2)}C{num(hx + 6)} {num(hy - 3)} {num(hx - 6)} {num(hy - 3)} "
                 f"{num(hx - 11.5)} {num(hy + 2)}Z", fill="#b0704a", stroke=OUTLINE, stroke_width=1.2),
            circle(hx - 4, hy + 4, 1.3, fill=OUTLINE), circle(hx + 4, hy + 4, 1.3, fill=OUTLINE),
            path(f"M{num(hx - 3)} {num(hy + 9)}Q{num(hx)} {num(hy + 11.5)} {num(hx + 3)} {num(hy + 9)}",
                 fill="none", stroke=OUTLINE, stroke_width=1.0, stroke_linecap="round")]
    body = "\n".join(back + head + front)
    return svg_doc(size, size, group([body]), f"extension scroll icon {index}: {num(size / 100)} x "
                   f"{num(size / 100)} scene units")


# ---- writing ------------------------------------------------------------------------------------------------


def write(full, text):
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    folder = os.path.join(root, "Sprite", "Character", "Tail")
    count = 0
    sizes = {}
    for _, art, pieces in TAILS:
        sizes[art] = pieces[0][1]
    for art, (sw, sh) in sizes.items():
        w, h = sw * 100, sh * 100
        for form in FORMS:
            for wet in (False, True):
                name = f"{art}_{form}" + ("_wet" if wet else "")
                body = "\n".join(DRAW[art](form, w, h, wet))
                note = (f"hair extension {art}, {form}{', wet' if wet else ''}: {num(sw)} x {num(sh)} scene units, "
                        f"root at the top centre; drawn light for a multiply tint")
                write(os.path.join(folder, name + ".svg"), svg_doc(w, h, group([body]), note))
                count += 1
    data = {"folder": "Sprite/Character/Tail", "forms": FORMS, "tails": []}
    buttons = []
    for i, (name, art, pieces) in enumerate(TAILS):
        data["tails"].append({"name": name, "art": art, "pieces": [
            {"at": at, **({"at_client": by} if by else {}), "size": wh, "max_rotate": rot, "min_max_scale": mm,
             "back": is_back, "mirror": mirror} for at, wh, rot, mm, is_back, mirror, by in pieces]})
        write(os.path.join(root, "Sprite", "Icons", f"tail_{i}.svg"), icon(i, art, pieces))
        buttons.append({"id": i, "icon": f"Sprite/Icons/tail_{i}"})
    write(os.path.join(root, "data", "tails.json"), json.dumps(data, indent=1) + "\n")
    scroll = {"spacing": 0.05, "rows": 1, "button_size": [0.3, 0.3], "buttons": buttons}
    write(os.path.join(root, "data", "scrolls", "tail.json"), json.dumps(scroll, indent=1) + "\n")
    print(f"tails: {count} sprites, {len(TAILS)} extensions")


if __name__ == "__main__":
    main()
