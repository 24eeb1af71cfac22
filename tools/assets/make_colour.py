"""Writes the colour station's and the makeup colours' pictures, assets/Sprite/Colour/*.svg: the frame panel,
the palettes (a rainbow for the spray, colour dots for lipstick, cheeks, brows, eyelids and lenses), the
round marker, the memory slots with their ring, the spray cans with their colour bands (one band per hair
gradient), the gradient swatches, and the lens pupil shapes with their backs.

Parts that show a chosen colour are drawn white (or very light) and tinted when drawn. Palettes have no
outline and transparent gaps, so only their colours can be picked. Deterministic: same input, same files.

Usage: python3 tools/assets/make_colour.py [assets dir]
"""

import colorsys
import json
import os
import re
import sys

from svg import (CREAM, OUTLINE, SKY, WARM_WHITE, YELLOW, circle, ellipse, filled, heart, line_style,
                 linear_gradient, path, rect, star, svg_doc, tint)

LINE = 0.9

# Colours of the makeup palettes: friendly, wearable and a few fun ones.
MAKEUP = {
    "lipstick": ["#e8435a", "#ff7eb6", "#ff9e7a", "#c2185b", "#b69cff",
                 "#f2899c", "#d35d6e", "#ff5c8a", "#9c4dcc", "#ffb3c7",
                 "#a8323e", "#ff8a65", "#e57373", "#7e57c2", "#ffc1a8"],
    "cheeks": ["#ff9aa6", "#ffb3c7", "#ff9e7a", "#f7a1c4", "#ffc1a8",
               "#ff8fa3", "#e88aa0", "#ffb38a", "#d9a0d9", "#ffd0c2",
               "#f48fb1", "#ffab91", "#ce93d8", "#ff80ab", "#ffccbc"],
    "brows": ["#6e4434", "#4a2f27", "#8d5b3e", "#b07a4f", "#d8b07a",
              "#3e2c2a", "#a0522d", "#c48a5a", "#7a5c4a", "#e3c08d",
              "#ff7eb6", "#7cc8ff", "#b69cff", "#7fe0c0", "#ffd65c"],
    "eyelids": ["#b69cff", "#7cc8ff", "#7fe0c0", "#ffd65c", "#ff7eb6",
                "#f6cfb0", "#d8b4fe", "#90caf9", "#a5d6a7", "#ffcc80",
                "#ce93d8", "#80deea", "#c5e1a5", "#ffab91", "#f48fb1"],
    "lenses": ["#8a5a3a", "#4f8fd6", "#3fae7a", "#9b6ad6", "#7cc8ff",
               "#5d4037", "#26a69a", "#ff7eb6", "#ffd65c", "#7fe0c0",
               "#607d8b", "#42a5f5", "#66bb6a", "#ab47bc", "#ff9e7a"],
}

PAL_W, PAL_H = 64.0, 40.0


def frame_panel():
    w, h = 80.0, 70.0
    body = [rect(2.5, 3.5, w - 5, h - 5, 9, fill=OUTLINE, opacity=0.12),
            rect(2, 2, w - 5, h - 5, 9, **filled(CREAM, LINE)),
            rect(5, 5, w - 11, 6, 3, fill=WARM_WHITE, opacity=0.7)]
    return svg_doc(w, h, "\n".join(body), "colour frame panel: 0.8 x 0.7")


def palette_spray():
    hues = [i / 8.0 for i in range(9)]
    stops = [(h, "#%02x%02x%02x" % tuple(round(c * 255) for c in colorsys.hsv_to_rgb(h % 1.0, 0.75, 1.0)))
             for h in hues]
    defs = linear_gradient("hue", 0, 0, PAL_W, 0, stops)
    body = [rect(0, 0, PAL_W, PAL_H, 6, fill="url(#hue)")]
    # Lighter rows above, darker rows below, in flat bands (the rasteriser has no gradient opacity).
    for k in range(4):
        body.append(rect(0, 0, PAL_W, PAL_H * (4 - k) / 10.0, 6 if k == 0 else 0, fill="#fffaf5",
                         opacity=0.16))
    for k in range(4):
        y = PAL_H * (6 + k) / 10.0
        body.append(rect(0, y, PAL_W, PAL_H - y, 0, fill=OUTLINE, opacity=0.14))
    return svg_doc(PAL_W, PAL_H, "\n".join(body), "spray palette: 0.64 x 0.4, rainbow, lighter up, darker down",
                   defs)


def palette_dots(colours):
    cols, rows = 5, 3
    dx, dy = PAL_W / cols, PAL_H / rows
    body = []
    for i, c in enumerate(colours):
        cx, cy = dx * (i % cols + 0.5), dy * (i // cols + 0.5)
        body.append(circle(cx, cy, 5.6, fill=c))
    return svg_doc(PAL_W, PAL_H, "\n".join(body), "makeup palette: 0.64 x 0.4, 15 colour dots")


def marker_ring():
    return svg_doc(16, 16, "\n".join([circle(8, 8, 6.4, fill="none", stroke=OUTLINE, stroke_width=2.6),
                                      circle(8, 8, 6.4, fill="none", stroke=WARM_WHITE, stroke_width=1.3)]),
                   "palette marker ring: 0.16 across")


def tinted_disc(c, r):
    """A light disc for tinting, with a soft lower shade and a shine so the colour still looks round."""
    return [circle(c, c, r, fill="#ffffff"),
            path(f"M{c - r * 0.9} {c + r * 0.35}A{r} {r} 0 0 0 {c + r * 0.9} {c + r * 0.35}"
                 f"A{r * 1.1} {r * 0.8} 0 0 1 {c - r * 0.9} {c + r * 0.35}Z", fill="#e4dcea"),
            ellipse(c - r * 0.35, c - r * 0.4, r * 0.32, r * 0.16, rotate=-30, fill="#fffdf8")]


def marker_fill():
    return svg_doc(16, 16, "\n".join(tinted_disc(8, 5.2)), "palette marker fill, tinted: 0.16 across")


def slot_empty():
    body = [circle(8, 8, 6.2, **filled(WARM_WHITE, LINE)),
            path("M8 5.2V10.8M5.2 8H10.8", **line_style(1.1, tint(OUTLINE, 0.45)))]
    return svg_doc(16, 16, "\n".join(body), "empty memory slot: 0.16 across")


def slot_fill():
    return svg_doc(16, 16, "\n".join(tinted_disc(8, 6.2)), "filled memory slot, tinted: 0.16 across")


def slot_rim():
    body = [circle(8, 8, 6.2, fill="none", stroke=OUTLINE, stroke_width=LINE),
            ellipse(6, 5.6, 2.2, 1.1, rotate=-30, fill=WARM_WHITE, opacity=0.55)]
    return svg_doc(16, 16, "\n".join(body), "memory slot rim and shine: 0.16 across")


def slot_target():
    body = [circle(10, 10, 8.4, fill="none", stroke=YELLOW, stroke_width=2.2),
            circle(10, 10, 9.6, fill="none", stroke=OUTLINE, stroke_width=0.6)]
    return svg_doc(20, 20, "\n".join(body), "chosen slot ring: 0.2 across")


CAN_W, CAN_H = 24.0, 40.0


def can_body():
    body = [rect(4, 10, 16, 28, 5, **filled("#e9e4f2", LINE)),
            rect(8, 4, 8, 6.5, 2, **filled(WARM_WHITE, LINE)),
            rect(14.5, 4.8, 6.5, 3, 1.2, **filled(SKY, LINE)),
            rect(6, 12, 3, 22, 1.5, fill=WARM_WHITE, opacity=0.7)]
    return svg_doc(CAN_W, CAN_H, "\n".join(body), "spray can body: 0.24 x 0.4")


def can_band(fill="#ffffff", defs=""):
    body = [rect(4, 17, 16, 14, 2, fill=fill, stroke=OUTLINE, stroke_width=LINE),
            ellipse(9, 20.5, 3, 1.2, fill=WARM_WHITE, opacity=0.5)]
    return svg_doc(CAN_W, CAN_H, "\n".join(body), "spray can colour band: 0.24 x 0.4", defs)


def can_band_gradient(root, tip):
    defs = linear_gradient("g", 0, 17, 0, 31, [(0, root), (1, tip)])
    return can_band("url(#g)", defs)


def swatch(root, tip, size, chosen):
    defs = linear_gradient("g", 0, 2, 0, size - 2, [(0, root), (1, tip)])
    c = size / 2.0
    r = size / 2.0 - (2.2 if chosen else 1.2)
    body = [circle(c, c, r, fill="url(#g)", stroke=OUTLINE, stroke_width=LINE)]
    if chosen:
        body.append(circle(c, c, r + 1.1, fill="none", stroke=YELLOW, stroke_width=1.6))
    body.append(ellipse(c - r * 0.35, c - r * 0.4, r * 0.35, r * 0.18, rotate=-30, fill=WARM_WHITE, opacity=0.55))
    return svg_doc(size, size, "\n".join(body), "gradient swatch" + (" (chosen)" if chosen else ""), defs)


def halo(elements):
    """The same shapes under a warm white rim, so a dark shape reads on a dark lens colour."""
    rims = []
    for e in elements:
        if f'fill="{OUTLINE}"' not in e:
            continue
        bare = re.sub(r' stroke(-[a-z]+)?="[^"]*"', "", e)
        rims.append(bare.replace(f'fill="{OUTLINE}"',
                                 f'fill="{WARM_WHITE}" stroke="{WARM_WHITE}" stroke-width="2.2" '
                                 f'stroke-linejoin="round"', 1))
    return rims + elements


# Pupil shapes on the 12 x 14 box of the clients' own pupils, with the same two highlight dots. With
# icon=True: the picture for the lens frame's choices, with a light rim.
def pupil(shape, icon=False):
    if shape == "star":
        d = star(6, 7.3, 3.6, 1.7, 0.5)
    elif shape == "heart":
        d = heart(6, 7.3, 3.0)
    elif shape == "flower":
        petals = [circle(6 + 2.1 * dx, 7 + 2.1 * dy, 1.55, fill=OUTLINE)
                  for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31))]
        body = petals + [circle(6, 7, 1.7, fill=OUTLINE), circle(4.6, 5.2, 1.1, fill=WARM_WHITE),
                         circle(7.6, 8.9, 0.6, fill=WARM_WHITE)]
        if icon:
            body = halo(body)
        return svg_doc(12, 14, "\n".join(body), "lens pupil: flower, 0.12 x 0.14")
    elif shape == "cat":
        d = "M6 2.6C7.4 4.6 7.4 9.4 6 11.4C4.6 9.4 4.6 4.6 6 2.6Z"
    else:  # diamond
        d = "M6 3.2L9.2 7L6 10.8L2.8 7Z"
    body = [path(d, fill=OUTLINE, stroke=OUTLINE, stroke_width=0.4, stroke_linejoin="round"),
            circle(4.4, 5.0, 1.2, fill=WARM_WHITE), circle(7.7, 9.0, 0.6, fill=WARM_WHITE)]
    if icon:
        body = halo(body)
    return svg_doc(12, 14, "\n".join(body), f"lens pupil: {shape}, 0.12 x 0.14")


def pupil_own(icon=False):
    body = [ellipse(6, 7, 2.8, 3.3, fill=OUTLINE), circle(4.2, 4.7, 1.5, fill=WARM_WHITE),
            circle(7.9, 9, 0.8, fill=WARM_WHITE)]
    if icon:
        body = halo(body)
    return svg_doc(12, 14, "\n".join(body), "lens pupil: round (the client's own), 0.12 x 0.14")


def lens_back():
    body = [circle(9, 9, 7.6, fill="#f4f1f6", stroke=OUTLINE, stroke_width=LINE),
            circle(9, 9, 5.4, fill="#ffffff")]
    return svg_doc(18, 18, "\n".join(body), "lens choice back, tinted with the lens colour: 0.18 across")


PUPILS = ["own", "star", "heart", "flower", "cat", "diamond"]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    out = os.path.join(root, "Sprite", "Colour")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(root, "data", "hair_gradients.json")) as f:
        gradients = json.load(f)["gradients"]
    files = {
        "frame_panel": frame_panel(),
        "palette_spray": palette_spray(),
        "marker_ring": marker_ring(),
        "marker_fill": marker_fill(),
        "slot_empty": slot_empty(),
        "slot_fill": slot_fill(),
        "slot_rim": slot_rim(),
        "slot_target": slot_target(),
        "can_body": can_body(),
        "can_band": can_band(),
        "lens_back": lens_back(),
        "lens_ring": slot_target(),
    }
    for name, colours in MAKEUP.items():
        files["palette_" + name] = palette_dots(colours)
    for n, g in enumerate(gradients, start=1):
        files[f"can_band_gradient_{n}"] = can_band_gradient(g["root"], g["tip"])
        files[f"gradient_{n}"] = swatch(g["root"], g["tip"], 16.0, False)
        files[f"gradient_chosen_{n}"] = swatch(g["root"], g["tip"], 20.0, True)
    for n, shape in enumerate(PUPILS):
        files[f"pupil_{n}"] = pupil_own() if shape == "own" else pupil(shape)
        files[f"pupil_icon_{n}"] = pupil_own(True) if shape == "own" else pupil(shape, True)
    for name, text in sorted(files.items()):
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
