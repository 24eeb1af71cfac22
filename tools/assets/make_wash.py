"""Writes the washing instruments' pictures, assets/Sprite/Instrument/Wash/*.svg: the shampoo bottle, the
shower head and its hose, the towel, three bubble pictures and the particle sprites (foam, water drop,
steam puff).

100 SVG units are 1 scene unit. The bottle is tipped, its cap down to the right, with the nozzle at a fixed point
(the pivot written in the file's comment, which data/instruments_wash.json repeats): the
finger holds the nozzle, the bottle stands clear of it. The hose is a plain tube drawn stretched in height.
Particle sprites are drawn light, because the particle colour multiplies them.

Usage: python3 tools/assets/make_wash.py [assets dir]
"""

import math
import os
import sys

from svg import (CORAL, CREAM, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse,
                 filled, group, heart, line_style, num, outlined, path, rect, rotate_points, rounded_polygon,
                 shade, svg_doc, tint)

# ---- the shampoo bottle -----------------------------------------------------------------------------------

BOTTLE_TILT = 145.0  # degrees: the cap points down and to the right, the body rises up and to the left
NOZZLE_TIP = (0.0, -25.5)  # on the upright drawing: the foam at the nozzle, where the finger holds it
# The upright drawing's outline (body, shoulder, cap, nozzle, foam) with a margin for the stroke: the
# canvas is the box around it once turned.
BOTTLE_OUTLINE = [(-13.5, -9), (13.5, -9), (13.5, 18), (-13.5, 18), (-6, -20), (6, -20), (-4.5, -27.5),
                  (3, -27.5)]


def bottle_canvas():
    """The canvas size, the offset of the turned drawing in it, and the nozzle tip's pivot (0..1 from
    the bottom-left)."""
    turned = rotate_points(BOTTLE_OUTLINE, 0, 0, BOTTLE_TILT)
    x0, y0 = min(p[0] for p in turned), min(p[1] for p in turned)
    x1, y1 = max(p[0] for p in turned), max(p[1] for p in turned)
    w, h = math.ceil(x1 - x0), math.ceil(y1 - y0)
    (tx, ty), = rotate_points([NOZZLE_TIP], 0, 0, BOTTLE_TILT)
    return w, h, (-x0, -y0), ((tx - x0) / w, 1 - (ty - y0) / h)


def shampoo():
    line = 0.75
    # Drawn upright around (0, 0), cap up; the nozzle tip is at (0, -23).
    body = rounded_polygon([(-11, -8), (11, -8), (12.5, 17), (-12.5, 17)], 5)
    shoulder = rounded_polygon([(-7, -13), (7, -13), (9.5, -6), (-9.5, -6)], 3)
    cap = rect(-5, -19, 10, 7, 1.8)
    nozzle = rounded_polygon([(-1.8, -23), (1.8, -23), (2.6, -18.5), (-2.6, -18.5)], 0.8)
    parts = [("path", {"d": body}, PINK), ("path", {"d": shoulder}, PINK),
             ("rect", {"x": -5, "y": -19, "width": 10, "height": 7, "rx": 1.8, "ry": 1.8}, CORAL),
             ("path", {"d": nozzle}, CORAL)]
    shapes = outlined(parts, line)
    shade_side = path(rounded_polygon([(6.5, -6.5), (10.6, -6.5), (12, 16), (7.5, 16)], 2.5),
                      fill=shade(PINK, 0.18))
    label = rect(-8.5, -1, 17, 12.5, 3, **filled(CREAM, 0.5))
    icon = [circle(-2.2, 5.8, 3.2, **filled(tint(SKY, 0.35), 0.4)),
            circle(2.8, 3.4, 2.1, **filled(tint(SKY, 0.5), 0.35)),
            circle(3.2, 8.2, 1.5, **filled(tint(SKY, 0.5), 0.3)),
            circle(-3.1, 4.8, 0.9, fill=WARM_WHITE)]
    shine = [path("M-8.3 -4.5Q-9.3 4 -9 13", **line_style(1.8, WARM_WHITE), opacity=0.75),
             ellipse(-2.5, -16.3, 1.6, 0.9, fill=WARM_WHITE, opacity=0.7)]
    foam = [circle(-2.4, -24.2, 1.9, **filled(WARM_WHITE, 0.4)), circle(1.2, -25.2, 1.4, **filled(WARM_WHITE, 0.35))]
    drawn = shapes + [shade_side, label] + icon + shine + foam
    # Turned about the origin, then moved into the canvas.
    w, h, (dx, dy), pivot = bottle_canvas()
    body = group(drawn, transform=f"translate({num(dx)} {num(dy)}) rotate({num(BOTTLE_TILT)})")
    return svg_doc(w, h, body, f"shampoo bottle, {num(w / 100)} x {num(h / 100)} scene units, the nozzle's foam at "
                               f"pivot ({num(pivot[0])}, {num(pivot[1])})")


# ---- the shower -------------------------------------------------------------------------------------------


def shower_head():
    w, h, line = 34.0, 30.0, 0.6
    neck = rect(14, 0, 6, 9, 2)
    bell = rounded_polygon([(11, 7), (23, 7), (31, 21), (3, 21)], 4)
    parts = [("rect", {"x": 14, "y": 0, "width": 6, "height": 9, "rx": 2, "ry": 2}, tint(SKY, 0.2)),
             ("path", {"d": bell}, MINT)]
    shapes = outlined(parts, line)
    face = ellipse(17, 21.5, 14.5, 4.2, **filled(CREAM, line))
    holes = [circle(17 + dx, 21.5 + dy, 0.9, fill=shade(SKY, 0.35))
             for dx, dy in ((-9, 0), (-4.5, -1.3), (0, -1.6), (4.5, -1.3), (9, 0), (-6.5, 1.5), (-2, 1.9),
                            (2.5, 1.9), (7, 1.5))]
    shade_side = path(rounded_polygon([(20, 8.5), (22.5, 8.5), (29.5, 19.5), (24, 19.5)], 1.5),
                      fill=shade(MINT, 0.18))
    shine = [path("M12 10.5Q8.5 14 7 18", **line_style(1.6, WARM_WHITE), opacity=0.8),
             ellipse(16, 3.5, 0.9, 2, fill=WARM_WHITE, opacity=0.6)]
    del neck
    body = "\n".join(shapes + [shade_side, face] + holes + shine)
    return svg_doc(w, h, body, "shower head, 0.34 x 0.3 scene units; the water leaves the face below")


def shower_hose():
    w, h = 6.0, 100.0
    tube = rect(0.6, 0, 4.8, h, 0, fill=tint(SKY, 0.35))
    sides = [path(f"M0.6 0L0.6 {num(h)}", **line_style(0.6)), path(f"M5.4 0L5.4 {num(h)}", **line_style(0.6))]
    shine = rect(1.6, 0, 1.1, h, 0, fill=WARM_WHITE, opacity=0.7)
    return svg_doc(w, h, "\n".join([tube, shine] + sides), "shower hose, drawn stretched in height")


# ---- the towel --------------------------------------------------------------------------------------------


def towel():
    """A soft bath towel folded over once: a flap on top, the cloth below with a wavy hem, a stripe band
    near the hem and a fringe of tassels, with terry loops in a lighter tint."""
    w, h, line = 42.0, 34.0, 0.55
    cloth_colour, flap_colour = LAVENDER, tint(LAVENDER, 0.3)
    tassels = [rounded_polygon([(5.4 + 3.9 * k, 27.5), (7.6 + 3.9 * k, 27.5), (7.9 + 3.9 * k, 31.6),
                                (5.1 + 3.9 * k, 31.6)], 1.3) for k in range(9)]
    cloth = ("M4 9Q4 5 8 5L34 5Q38 5 38 9L38.6 26Q38.8 29.4 35.4 29.2Q31 28.4 27 29.4Q22 30.6 17 29.4"
             "Q12 28.3 7.6 29.4Q3.6 30.2 3.5 26.4Z")
    flap = "M3.2 8.4Q3 3.4 8 3.2L34 2.6Q39 2.5 39 7.5L39.2 12.6Q36 14.2 31 13.6Q21 12.4 11 13.6Q6 14.2 3.3 12.8Z"
    shapes = outlined([("path", {"d": t}, flap_colour) for t in tassels] +
                      [("path", {"d": cloth}, cloth_colour), ("path", {"d": flap}, flap_colour)], line)
    # The shadow the flap throws on the cloth, and the cloth's shaded right side.
    shadow = path("M4.4 13.2Q7 14.8 11 14.4Q21 13.2 31 14.4Q35.8 15 38.4 13.6L38.5 16.4Q35 17.6 31 17"
                  "Q21 16 11 17Q6.6 17.4 4.2 16Z", fill=shade(LAVENDER, 0.14))
    side = path("M35 16Q37.6 16 37.7 18L38.2 26Q38.3 28.2 35.8 28.3Q35.3 22 35 16Z", fill=shade(LAVENDER, 0.14))
    stripes = [path("M4.2 21.6Q12 20.6 21 21.6Q30 22.6 38.2 21.4", **line_style(2.2, WARM_WHITE)),
               path("M4.3 24.8Q12 23.8 21 24.8Q30 25.8 38.3 24.6", **line_style(1.1, PINK))]
    # Terry loops: little arcs in rows, a lighter tint, so the cloth reads as soft.
    loops = []
    for row, y in enumerate((7.2, 10.2, 18.8)):
        for k in range(7):
            x = 8 + 4.4 * k + (2.2 if row % 2 else 0)
            if x < 37 and not (y < 12 and x > 28):  # the heart's place stays clear
                loops.append(path(f"M{num(x - 0.9)} {num(y + 0.4)}Q{num(x)} {num(y - 0.9)} {num(x + 0.9)} "
                                  f"{num(y + 0.4)}", **line_style(0.45, tint(LAVENDER, 0.65))))
    shine = [path("M7.5 5.6Q16 4.8 25 4.8", **line_style(1.3, WARM_WHITE), opacity=0.85),
             path("M6.2 16.8Q6.4 21 6.8 26", **line_style(0.9, WARM_WHITE), opacity=0.45)]
    heart_mark = path(heart(32.5, 8.2, 2.3), **filled(PINK, 0.4))
    return svg_doc(w, h, "\n".join(shapes + [shadow, side] + loops + stripes + shine + [heart_mark]),
                   "folded bath towel, 0.42 x 0.34 scene units")


# ---- bubbles and particles ------------------------------------------------------------------------------

BUBBLE_LINE = shade(SKY, 0.35)


BUBBLE_SIZE = 14  # canvas units: 0.14 scene units, big enough to read as foam on a phone


def one_bubble(cx, cy, r):
    return [circle(cx, cy, r, fill=tint(SKY, 0.8), opacity=0.85),
            circle(cx, cy, r, fill="none", stroke=BUBBLE_LINE, stroke_width=max(0.35, r * 0.1)),
            path(f"M{num(cx - r * 0.62)} {num(cy - r * 0.05)}Q{num(cx - r * 0.6)} {num(cy - r * 0.6)} "
                 f"{num(cx - r * 0.05)} {num(cy - r * 0.66)}", **line_style(r * 0.2, WARM_WHITE)),
            circle(cx + r * 0.38, cy + r * 0.38, r * 0.12, fill=WARM_WHITE, opacity=0.9)]


def bubble(kind):
    if kind == 0:
        shapes = one_bubble(5, 5, 4.4)
    elif kind == 1:
        shapes = one_bubble(6, 6.2, 3.6) + one_bubble(2.9, 2.9, 2.3)
    else:
        shapes = one_bubble(4.3, 6, 3.4) + one_bubble(7.6, 3, 2.2) + one_bubble(8.2, 7.7, 1.6)
    # Drawn on a 10 x 10 grid, scaled to the canvas.
    body = group(shapes, transform=f"scale({num(BUBBLE_SIZE / 10)})")
    return svg_doc(BUBBLE_SIZE, BUBBLE_SIZE, body,
                   f"foam bubble picture {kind}, {num(BUBBLE_SIZE / 100)} x {num(BUBBLE_SIZE / 100)} scene units")


def foam():
    shapes = [circle(5, 5, 4.3, fill=WARM_WHITE), circle(5, 5, 4.3, fill="none", stroke="#c8d8e6",
                                                          stroke_width=0.7),
              circle(3.5, 3.4, 1.1, fill="#ffffff")]
    return svg_doc(10, 10, "\n".join(shapes), "foam particle, drawn white: the particle colour tints it")


def drop():
    d = "M5 0.6C5.6 3 8.6 5.6 8.6 8.1A3.6 3.6 0 0 1 1.4 8.1C1.4 5.6 4.4 3 5 0.6Z"
    shapes = [path(d, fill="#ffffff", stroke="#9fb6cc", stroke_width=0.7, stroke_linejoin="round"),
              path("M3.4 7.2Q3.3 9.6 5 10.4", **line_style(0.8, "#ffffff"), opacity=0.9),
              ellipse(3.6, 7.4, 0.8, 1.3, fill="#e8f4ff")]
    return svg_doc(10, 12, "\n".join(shapes), "water drop particle, drawn light: the particle colour tints it")


def steam():
    # White with a faint cool underside, so a tint still reads as a puff with depth.
    shapes = [circle(7, 10, 5, fill="#eef6fc", opacity=0.55), circle(12.5, 8, 5.5, fill="#ffffff", opacity=0.55),
              circle(10, 12, 4.5, fill="#e6f1fa", opacity=0.5), circle(9.5, 8.5, 3, fill="#ffffff", opacity=0.4)]
    return svg_doc(20, 18, "\n".join(shapes), "steam puff particle, soft and white")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    out = os.path.join(root, "Sprite", "Instrument", "Wash")
    os.makedirs(out, exist_ok=True)
    files = {"shampoo": shampoo(), "shower_head": shower_head(), "shower_hose": shower_hose(), "towel": towel(),
             "foam": foam(), "drop": drop(), "steam": steam()}
    for k in range(3):
        files[f"bubble_{k}"] = bubble(k)
    for name, text in files.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
