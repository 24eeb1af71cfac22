"""Worn items: glasses, hats, earrings, jewellery, dresses and trousers, their scroll icons, the clients' arm
overlays, the item catalogue (assets/data/items_catalogue.json) and the scroll files of the dressing
stations (assets/data/scrolls/{glasse,hats,earring,jewelry,dress,pants}.json).

Head items are drawn round the head pivot (the head file's centre); jewellery round the top of the neck;
dresses, trousers and arm overlays on the body's own canvas (seated 110 x 96, standing 110 x 122), so they
sit at the body's centre. 100 units are one scene unit. Deterministic: a second run writes the same bytes.

    python3 tools/assets/make_clothes.py assets
"""

import json
import math
import os
import sys

import gift_unlocks
from client_body import arm
from client_frame import FACES, LINE, DETAIL, skin_tones
from curves import smooth_closed, smooth_open
from make_clients import CLIENTS
from svg import (CORAL, CREAM, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse, filled,
                 group, heart, line_style, num, outlined, path, rect, shade, sparkle, star, svg_doc, tint)

W = 2.0  # outline width of the items (about 1.5 % of a body)
GOLD = "#ffc94d"
SILVER = "#dfe6f2"
DENIM = "#6f9fe0"

# Where things sit, in scene units.
EYE_X, EYE_Y = 0.116, -0.04           # eye centres round the head pivot
NECK_TOP = {"salon": -0.21, "stand": -0.21}   # the top of the neck under the head pivot (both bodies)
BODY_AT = {"salon": -0.69, "stand": -0.82}    # the body's centre under the head pivot
BODY_SIZE = {"salon": (110.0, 96.0), "stand": (110.0, 122.0)}


def ear_hook():
    """The earring hook below the ear lobe, the mean of the roster's faces (x to the right, y up)."""
    xs = [FACES[c["face"]][0][2] - 1.5 + 2.0 for c in CLIENTS]
    return sum(xs) / len(xs) / 100.0, -(46.0 - 33.0) / 100.0


# ---- glasses: 58 x 26, centred on the eye line --------------------------------------------------------------

GLASSES = [  # frame colour, lens colour, lens opacity, lens shape
    (PINK, SKY, 0.25, "round"), (LAVENDER, PINK, 0.3, "heart"), (YELLOW, CORAL, 0.3, "star"),
    (SKY, MINT, 0.25, "square"), (shade(PINK, 0.35), LAVENDER, 0.7, "cat"), (MINT, YELLOW, 0.3, "flower"),
    (CORAL, shade(SKY, 0.4), 0.75, "round"), (GOLD, WARM_WHITE, 0.25, "square"),
]


def lens(shape, x, y, r):
    if shape == "heart":
        return heart(x, y + 0.5, r * 1.05)
    if shape == "star":
        return star(x, y + 0.6, r * 1.25, r * 0.7, 1.4)
    if shape == "square":
        return f"M{x - r} {y - r * 0.8}Q{x - r} {y - r * 0.95} {x - r * 0.8} {y - r * 0.95}L{x + r * 0.8} " \
               f"{y - r * 0.95}Q{x + r} {y - r * 0.95} {x + r} {y - r * 0.8}L{x + r} {y + r * 0.6}Q{x + r} " \
               f"{y + r * 0.9} {x + r * 0.7} {y + r * 0.9}L{x - r * 0.7} {y + r * 0.9}Q{x - r} {y + r * 0.9} " \
               f"{x - r} {y + r * 0.6}Z"
    if shape == "cat":
        return smooth_closed([(x - r * 1.1, y - r * 0.9), (x, y - r * 0.75), (x + r, y - r * 0.45),
                              (x + r * 0.75, y + r * 0.7), (x - r * 0.4, y + r * 0.85), (x - r, y + r * 0.2)])
    if shape == "flower":
        pts = []
        for k in range(16):
            a = 2 * math.pi * k / 16
            rr = r * (1.05 if k % 2 == 0 else 0.82)
            pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        return smooth_closed(pts)
    return f"M{x - r} {y}A{r} {r} 0 1 0 {x + r} {y}A{r} {r} 0 1 0 {x - r} {y}Z"


def glasses(i):
    frame, glass, opacity, shape = GLASSES[i]
    w, h = 58.0, 26.0
    cx, cy, dx, r = w / 2, h / 2, EYE_X * 100, 8.6
    out = []
    for s in (-1, 1):
        x = cx + s * dx
        mirror = s > 0 and shape == "cat"
        d = lens(shape, x, cy, r)
        if mirror:
            d = lens(shape, cx - dx, cy, r)
            out.append(group([path(d, fill=glass, opacity=opacity), path(d, **line_style(W * 1.3, frame))],
                             transform=f"translate({num(2 * cx)} 0) scale(-1 1)"))
        else:
            out += [path(d, fill=glass, opacity=opacity), path(d, **line_style(W * 1.3, frame))]
        out.append(path(f"M{x - s * 2.5} {cy - 4.5}Q{x - s * 0.5} {cy - 6} {x + s * 1.5} {cy - 5}",
                        **line_style(1.2, WARM_WHITE)))
        out.append(path(f"M{cx + s * (dx + r)} {cy - 2}L{cx + s * (dx + r + 3.5)} {cy - 3.5}",
                        **line_style(W, frame)))
    out.append(path(f"M{cx - dx + r - 0.5} {cy - 1.5}Q{cx} {cy - 5.5} {cx + dx - r + 0.5} {cy - 1.5}",
                    **line_style(W, frame)))
    if shape == "flower":
        out += [circle(cx + s * dx, cy - r - 0.5, 2.2, **filled(PINK, 0.8)) for s in (-1, 1)]
    return w, h, out


# ---- hats: 84 x 56, the brim's middle at the hat's anchor -------------------------------------------------

HAT_W, HAT_H = 84.0, 56.0
HAT_BASE = 40.0  # the y on the hat's canvas that sits on top of the hair


def hat(i):
    w, h, b, cx = HAT_W, HAT_H, HAT_BASE, HAT_W / 2
    out = []
    if i == 0:  # crown
        pts = [(cx - 22, b + 2), (cx - 24, b - 18), (cx - 12, b - 8), (cx, b - 24), (cx + 12, b - 8),
               (cx + 24, b - 18), (cx + 22, b + 2)]
        out += [path(smooth_closed(pts, 0.25), **filled(GOLD, W))]
        out += [circle(x, y, 3, **filled(c, 1)) for x, y, c in ((cx - 24, b - 19, PINK), (cx, b - 25, SKY),
                                                              (cx + 24, b - 19, MINT))]
        out += [ellipse(cx + dx, b - 5, 2.6, 3.4, **filled(c, 0.8)) for dx, c in ((-12, PINK), (0, SKY), (12, MINT))]
    elif i == 1:  # sun hat with a ribbon
        out += [ellipse(cx, b, 40, 9, **filled(tint(YELLOW, 0.35), W)),
                path(f"M{cx - 20} {b}Q{cx - 21} {b - 24} {cx} {b - 25}Q{cx + 21} {b - 24} {cx + 20} {b}Z",
                     **filled(tint(YELLOW, 0.35), W)),
                path(f"M{cx - 20.5} {b - 6}Q{cx} {b - 2} {cx + 20.5} {b - 6}L{cx + 20} {b - 1}Q{cx} {b + 3} "
                     f"{cx - 20} {b - 1}Z", **filled(PINK, 1.2)),
                circle(cx + 14, b - 3, 4, **filled(tint(PINK, 0.4), 1))]
    elif i == 2:  # bobble beanie
        out += [path(f"M{cx - 26} {b}Q{cx - 28} {b - 30} {cx} {b - 31}Q{cx + 28} {b - 30} {cx + 26} {b}Z",
                     **filled(MINT, W)),
                rect(cx - 28, b - 8, 56, 11, 5, **filled(tint(MINT, 0.45), W)),
                circle(cx, b - 34, 6, **filled(WARM_WHITE, W))]
        out += [path(f"M{cx + dx} {b - 10}L{cx + dx * 1.05} {b - 26}", **line_style(1.2, shade(MINT, 0.2)))
                for dx in (-14, -5, 5, 14)]
    elif i == 3:  # bow headband
        out += [path(f"M{cx - 30} {b + 4}Q{cx} {b - 16} {cx + 30} {b + 4}", **line_style(6, OUTLINE)),
                path(f"M{cx - 30} {b + 4}Q{cx} {b - 16} {cx + 30} {b + 4}", **line_style(3.6, PINK))]
        bx, by = cx + 15, b - 8
        out += [path(f"M{bx} {by}L{bx - 14} {by - 9}Q{bx - 17} {by} {bx - 14} {by + 9}Z", **filled(PINK, W)),
                path(f"M{bx} {by}L{bx + 14} {by - 9}Q{bx + 17} {by} {bx + 14} {by + 9}Z", **filled(PINK, W)),
                circle(bx, by, 4, **filled(tint(PINK, 0.35), W))]
    elif i == 4:  # little top hat
        out += [ellipse(cx, b, 27, 6, **filled(LAVENDER, W)),
                rect(cx - 15, b - 30, 30, 30, 4, **filled(LAVENDER, W)),
                rect(cx - 15.5, b - 10, 31, 6, 1, **filled(PINK, 1)),
                path(sparkle(cx + 7, b - 21, 4.5), fill=WARM_WHITE)]
    elif i == 5:  # cap
        out += [path(f"M{cx - 24} {b}Q{cx - 25} {b - 26} {cx} {b - 27}Q{cx + 25} {b - 26} {cx + 24} {b}Z",
                     **filled(SKY, W)),
                path(f"M{cx + 8} {b - 1}Q{cx + 30} {b - 6} {cx + 40} {b + 1}Q{cx + 28} {b + 5} {cx + 8} {b + 2}Z",
                     **filled(shade(SKY, 0.15), W)),
                circle(cx, b - 27, 2.5, **filled(YELLOW, 1)),
                path(star(cx - 6, b - 13, 6, 2.8, 1), **filled(YELLOW, 1))]
    elif i == 6:  # flower wreath
        out += [path(f"M{cx - 30} {b + 2}Q{cx} {b - 10} {cx + 30} {b + 2}", **line_style(4.5, shade(MINT, 0.3)))]
        for k, c in enumerate((PINK, YELLOW, LAVENDER, CORAL, SKY, PINK, YELLOW)):
            t = k / 6.0
            x = cx - 30 + 60 * t
            y = b + 2 - 12 * 4 * t * (1 - t) * 0.75 * 1.33
            out += [circle(x + 3.2 * math.cos(a), y + 3.2 * math.sin(a), 3.0, **filled(c, 0.9))
                    for a in (0, 1.26, 2.51, 3.77, 5.03)]
            out.append(circle(x, y, 2.0, **filled(WARM_WHITE, 0.7)))
    else:  # party cone
        out += [path(f"M{cx - 15} {b}L{cx} {b - 36}L{cx + 15} {b}Q{cx} {b + 4} {cx - 15} {b}Z", **filled(CORAL, W)),
                path(f"M{cx - 9.5} {b - 14}L{cx + 9.5} {b - 14}", **line_style(3, YELLOW)),
                path(f"M{cx - 5} {b - 26}L{cx + 5} {b - 26}", **line_style(3, MINT)),
                circle(cx, b - 38, 4.5, **filled(YELLOW, W))]
    return w, h, out


# ---- earrings: 14 x 22, the hook at the top middle -----------------------------------------------------------

EARRINGS = ["pearl", "star", "heart", "hoop", "cherry", "flower", "moon", "gem"]


def earring(i):
    w, h, cx = 14.0, 22.0, 7.0
    kind = EARRINGS[i]
    out = [path(f"M{cx} 1.2L{cx} 6", **line_style(1.3, GOLD))]
    if kind == "pearl":
        out.append(circle(cx, 11, 4.6, **filled(WARM_WHITE, 1.2)))
    elif kind == "star":
        out.append(path(star(cx, 12, 6.2, 2.8, 0.8), **filled(YELLOW, 1.2)))
    elif kind == "heart":
        out.append(path(heart(cx, 12, 5.2), **filled(PINK, 1.2)))
    elif kind == "hoop":
        out.append(circle(cx, 12.5, 5.8, **line_style(2.6, GOLD)))
    elif kind == "cherry":
        out += [path(f"M{cx} 6Q{cx - 3} 10 {cx - 3} 14M{cx} 6Q{cx + 3} 10 {cx + 3.2} 14", **line_style(1, shade(MINT, 0.4))),
                circle(cx - 3, 16, 3.4, **filled(CORAL, 1)), circle(cx + 3.2, 16, 3.4, **filled(CORAL, 1))]
    elif kind == "flower":
        out += [circle(cx + 3 * math.cos(a), 12 + 3 * math.sin(a), 2.8, **filled(LAVENDER, 0.9))
                for a in (0, 1.26, 2.51, 3.77, 5.03)] + [circle(cx, 12, 1.9, **filled(YELLOW, 0.7))]
    elif kind == "moon":
        out.append(path(f"M{cx + 1} 6.5A6 6 0 1 0 {cx + 1} 18.5A4.6 4.6 0 1 1 {cx + 1} 6.5Z", **filled(SKY, 1.2)))
    else:
        out.append(path(f"M{cx} 6.5L{cx + 5} 11.5L{cx} 19L{cx - 5} 11.5Z", **filled(MINT, 1.2)))
    out.append(circle(cx - 1.5, 10, 1.1, fill=WARM_WHITE, opacity=0.8))
    return w, h, out


# ---- jewellery: 50 x 30, the neck's top at the canvas's top middle -----------------------------------------

JEWELRY = ["pearls", "heart", "star", "beads", "gem", "lei", "choker", "shells"]


def necklace_points(cx, top, drop, n):
    return [(cx - 10 + 20 * k / (n - 1), top + drop * (1 - ((k / (n - 1)) * 2 - 1) ** 2)) for k in range(n)]


def jewelry(i):
    w, h, cx = 50.0, 30.0, 25.0
    kind = JEWELRY[i]
    top = 14.0  # where the chain meets the neck's sides
    chain = f"M{cx - 10} {top}Q{cx} {top + 18} {cx + 10} {top}"
    out = []
    if kind in ("pearls", "beads", "shells", "lei"):
        pts = necklace_points(cx, top, 8.5, 9)
        colours = {"pearls": [WARM_WHITE] * 9, "beads": [PINK, YELLOW, MINT, SKY, LAVENDER, SKY, MINT, YELLOW, PINK],
                   "shells": [CREAM] * 9, "lei": [PINK, CORAL, YELLOW, PINK, CORAL, YELLOW, PINK, CORAL, YELLOW]}[kind]
        r = {"pearls": 2.2, "beads": 2.4, "shells": 2.1, "lei": 3.2}[kind]
        out.append(path(chain, **line_style(1, shade(CREAM, 0.3))))
        for (x, y), c in zip(pts, colours):
            out.append(circle(x, y, r, **filled(c, 0.9)))
        if kind == "shells":
            out.append(path(f"M{cx - 5} {top + 9}Q{cx} {top + 1} {cx + 5} {top + 9}Q{cx} {top + 12} {cx - 5} {top + 9}Z",
                            **filled(tint(CORAL, 0.4), 1)))
    elif kind == "choker":
        out += [path(f"M{cx - 7.5} {top - 6}Q{cx} {top - 3} {cx + 7.5} {top - 6}", **line_style(4.4, OUTLINE)),
                path(f"M{cx - 7.5} {top - 6}Q{cx} {top - 3} {cx + 7.5} {top - 6}", **line_style(2.8, LAVENDER))]
        out += [path(f"M{cx} {top - 4}L{cx - 5} {top - 7}L{cx - 5} {top - 1}Z", **filled(LAVENDER, 0.9)),
                path(f"M{cx} {top - 4}L{cx + 5} {top - 7}L{cx + 5} {top - 1}Z", **filled(LAVENDER, 0.9)),
                circle(cx, top - 4, 1.6, **filled(PINK, 0.7))]
    else:
        out.append(path(chain, **line_style(1.3, GOLD)))
        py = top + 9
        if kind == "heart":
            out.append(path(heart(cx, py + 2.5, 4.2), **filled(PINK, 1.1)))
        elif kind == "star":
            out.append(path(star(cx, py + 3, 5, 2.3, 0.7), **filled(YELLOW, 1.1)))
        else:
            out.append(path(f"M{cx} {py - 1}L{cx + 4} {py + 3}L{cx} {py + 8}L{cx - 4} {py + 3}Z", **filled(SKY, 1.1)))
        out.append(circle(cx - 1.4, py + 2, 0.9, fill=WARM_WHITE, opacity=0.85))
    return w, h, out


# ---- dresses and trousers, on the body's canvas ------------------------------------------------------------

DRESSES = [  # body colour, trim colour, motif
    (PINK, WARM_WHITE, "dots"), (MINT, PINK, "bow"), (SKY, YELLOW, "stars"), (LAVENDER, WARM_WHITE, "stripes"),
    (YELLOW, CORAL, "flowers"), (CORAL, WARM_WHITE, "heart"), (CREAM, PINK, "rainbow"), (tint(PINK, 0.4), LAVENDER, "sparkles"),
]
PANTS = [(DENIM, None), (PINK, "stars"), (MINT, "stripes"), (YELLOW, "dots"), (LAVENDER, "hearts"), (CORAL, "check")]

# Per body: the dress outline (one side, top to hem; mirrored), the hem's y, sleeve points, the motif's box.
DRESS_SHAPE = {
    "salon": dict(side=[(9.5, 16.4), (21.5, 18.2), (27.8, 27.0), (27.2, 46.0), (26.0, 62.0), (34.5, 79.0)],
                  hem=80.5, sleeve=[(17.0, 19.2), (31.0, 21.0), (38.8, 37.0), (27.0, 42.8), (21.8, 32.0)],
                  neck=25.5, motif=(45.0, 5.6), waist=60.0),
    "stand": dict(side=[(8.5, 14.4), (21.0, 18.2), (24.2, 30.0), (21.6, 46.0), (31.6, 76.0)],
                  hem=78.0, sleeve=[(13.4, 17.4), (26.0, 20.0), (31.6, 34.5), (22.0, 37.2), (18.4, 28.0)],
                  neck=22.5, motif=(34.0, 4.6), waist=45.0),
}


def dress_path(pose, cx):
    s = DRESS_SHAPE[pose]
    side = s["side"]
    d = [f"M{num(cx - side[0][0])} {num(side[0][1])}",
         f"Q{num(cx)} {num(s['neck'])} {num(cx + side[0][0])} {num(side[0][1])}"]
    for x, y in side[1:]:
        d.append(f"L{num(cx + x)} {num(y)}")
    x_r, x_l = cx + side[-1][0], cx - side[-1][0]
    n = 6
    for k in range(n):
        a = x_r + (x_l - x_r) * k / n
        b = x_r + (x_l - x_r) * (k + 1) / n
        d.append(f"Q{num((a + b) / 2)} {num(s['hem'] + 4)} {num(b)} {num(side[-1][1])}")
    for x, y in reversed(side[1:-1]):
        d.append(f"L{num(cx - x)} {num(y)}")
    d.append("Z")
    return "".join(d)


def motif_elements(kind, cx, y, size, trim, pose):
    s = DRESS_SHAPE[pose]
    hem_y = s["side"][-1][1]
    if kind == "dots":
        return [circle(cx + dx * size, y + dy * size, size * 0.35, fill=trim, opacity=0.95)
                for dx, dy in ((-2.6, -2.2), (0, -1.2), (2.6, -2.2), (-1.3, 0.6), (1.3, 0.6), (-2.8, 2.4),
                               (0, 2.6), (2.8, 2.4), (-1.4, 4.6), (1.4, 4.6))]
    if kind == "bow":
        bx, by = cx, s["waist"] - 2
        return [path(f"M{bx} {by}L{bx - 9} {by - 5}L{bx - 9} {by + 5}Z", **filled(trim, 1)),
                path(f"M{bx} {by}L{bx + 9} {by - 5}L{bx + 9} {by + 5}Z", **filled(trim, 1)),
                circle(bx, by, 2.4, **filled(tint(trim, 0.3), 1))]
    if kind == "stars":
        return [path(star(cx + dx * size, y + dy * size, size * 0.9, size * 0.4, 0.6), fill=trim)
                for dx, dy in ((-2.2, -1.5), (2.2, -1.5), (0, 1.2), (-2.6, 3.8), (2.6, 3.8))]
    if kind == "stripes":
        return [path(f"M{cx - 24} {yy}Q{cx} {yy + 2.5} {cx + 24} {yy}", **line_style(2.4, trim))
                for yy in (y - 8, y, y + 8) if yy < s["waist"] - 3]
    if kind == "flowers":
        out = []
        for dx, dy in ((-2.2, -1), (2.2, 0.5), (0, 3)):
            fx, fy = cx + dx * size, y + dy * size
            out += [circle(fx + size * 0.55 * math.cos(a), fy + size * 0.55 * math.sin(a), size * 0.45,
                           fill=trim) for a in (0, 1.26, 2.51, 3.77, 5.03)]
            out.append(circle(fx, fy, size * 0.35, fill=WARM_WHITE))
        return out
    if kind == "heart":
        return [path(heart(cx, y, size * 1.3), **filled(trim, 1))]
    if kind == "rainbow":
        bands = [PINK, CORAL, YELLOW, MINT, SKY]
        return [path(f"M{cx - 30} {hem_y - 4 - 2.6 * k}Q{cx} {hem_y - 1 - 2.6 * k} {cx + 30} {hem_y - 4 - 2.6 * k}",
                     **line_style(2.4, c)) for k, c in enumerate(bands)] + [
            path(heart(cx, y, size * 0.9), fill=PINK)]
    return [path(sparkle(cx + dx * size, y + dy * size, size * 0.9), fill=trim)
            for dx, dy in ((-2.2, -1.8), (2.0, -0.6), (-0.6, 1.6), (2.4, 3.4), (-2.6, 3.6))]


def dress(i, pose):
    colour, trim, kind = DRESSES[i]
    w, h = BODY_SIZE[pose]
    cx = w / 2
    s = DRESS_SHAPE[pose]
    d = dress_path(pose, cx)
    my, size = s["motif"]
    out = outlined([("path", {"d": d}, colour)], W * 0.55)
    out += [path(f"M{cx - 24} {s['waist']}Q{cx} {s['waist'] + 3} {cx + 24} {s['waist']}", **line_style(DETAIL * 1.6, shade(colour, 0.25))),
            path(f"M{cx + 20} {s['waist'] + 4}Q{cx + 25} {s['hem'] - 8} {cx + s['side'][-1][0] - 3} {s['hem'] - 3}",
                 **line_style(3, shade(colour, 0.12))),
            path(f"M{cx - s['side'][1][0] + 2} {s['side'][1][1] + 6}Q{cx - s['side'][2][0] + 4} {s['side'][2][1]} "
                 f"{cx - s['side'][2][0] + 3} {s['side'][2][1] + 10}", **line_style(1.8, tint(colour, 0.6)))]
    out += motif_elements(kind, cx, my, size, trim, pose)
    return w, h, out


def sleeves(i, pose):
    colour, trim, _ = DRESSES[i]
    w, h = BODY_SIZE[pose]
    cx = w / 2
    pts = DRESS_SHAPE[pose]["sleeve"]
    shapes = [("path", {"d": smooth_closed([(cx + s * x, y) for x, y in pts])}, colour) for s in (-1, 1)]
    out = outlined(shapes, W * 0.55)
    for s in (-1, 1):
        a, b = pts[2], pts[3]
        out.append(path(f"M{cx + s * a[0]} {a[1]}Q{cx + s * (a[0] + b[0]) / 2} {(a[1] + b[1]) / 2 + 4} "
                        f"{cx + s * b[0]} {b[1]}", **line_style(1.8, trim)))
    return w, h, out


PANTS_SHAPE = {
    # seated: the lap, seen from the front, down to the canvas's bottom; standing: hips and two legs
    "salon": [(26.0, 60.0), (38.6, 88.0), (35.5, 96.0)],
    "stand": [(20.5, 44.0), (22.5, 62.0), (15.0, 107.0), (2.6, 107.0), (1.0, 74.0)],
}


def pants(i, pose):
    colour, kind = PANTS[i]
    w, h = BODY_SIZE[pose]
    cx = w / 2
    side = PANTS_SHAPE[pose]
    pts = [(cx - x, y) for x, y in side] + [(cx + x, y) for x, y in reversed(side)]
    d = "M" + "L".join(f"{num(x)} {num(y)}" for x, y in pts) + "Z"
    out = outlined([("path", {"d": d}, colour)], W * 0.55)
    if pose == "salon":
        out += [path(f"M{cx} 72L{cx} 96", **line_style(DETAIL * 1.6, shade(colour, 0.3))),
                path(f"M{cx - 36} 91L{cx + 36} 91", **line_style(1.4, tint(colour, 0.5)))]
        spots = [(cx - 18, 80), (cx + 18, 80), (cx - 26, 88), (cx + 26, 88), (cx - 8, 88), (cx + 8, 88)]
    else:
        out += [path(f"M{cx - 14.6} 102L{cx - 2.7} 102M{cx + 2.7} 102L{cx + 14.6} 102", **line_style(1.4, tint(colour, 0.5))),
                path(f"M{cx} 50L{cx} 72", **line_style(DETAIL * 1.6, shade(colour, 0.3)))]
        spots = [(cx - 9, 84), (cx + 9, 84), (cx - 8.5, 96), (cx + 8.5, 96), (cx - 12, 66), (cx + 12, 66)]
    if kind == "stars":
        out += [path(star(x, y, 2.6, 1.2, 0.4), fill=WARM_WHITE) for x, y in spots]
    elif kind == "dots":
        out += [circle(x, y, 1.6, fill=WARM_WHITE) for x, y in spots]
    elif kind == "hearts":
        out += [path(heart(x, y, 2.0), fill=PINK) for x, y in spots]
    elif kind == "stripes":
        out += [path(f"M{x - 3} {y}L{x + 3} {y}", **line_style(1.6, WARM_WHITE)) for x, y in spots]
    elif kind == "check":
        out += [rect(x - 2, y - 2, 4, 4, 0.8, fill=tint(colour, 0.5)) for x, y in spots]
    else:  # denim: stitched pockets
        out += [path(f"M{x - 4} {y - 3}L{x + 4} {y - 3}L{x + 3.4} {y + 2}L{x - 3.4} {y + 2}Z",
                     **line_style(1, YELLOW)) for x, y in spots[:2]]
    return w, h, out


def arms_overlay(c, pose):
    """The client's arms and hands as her body draws them, laid over whatever she wears."""
    w, h = BODY_SIZE[pose]
    cx = w / 2
    skin, skin_shade, _ = skin_tones(c)
    out = []
    if pose == "salon":
        for s in (-1, 1):
            out += arm([(cx + s * 28, 30.0), (cx + s * 30.5, 44.0), (cx + s * 30.5, 60.0), (cx + s * 27, 70.0),
                        (cx + s * 19, 76.5)], [5.4, 5.1, 4.9, 4.7, 4.5], c)
        for s in (-1, 1):
            out += [ellipse(cx + s * 16.5, 78.0, 5.4, 4.4, rotate=-s * 24, **filled(skin, LINE)),
                    ellipse(cx + s * 17.8, 79.4, 2.3, 1.2, rotate=-s * 24, fill=skin_shade)]
    else:
        for s in (-1, 1):
            out += arm([(cx + s * 21, 24.0), (cx + s * 26, 40.0), (cx + s * 29, 56.0), (cx + s * 30, 66.0)],
                       [4.6, 4.4, 4.2, 4.0], c)
            out.append(circle(cx + s * 30, 67.0, 4.6, **filled(skin, LINE)))
    return w, h, out


# ---- icons: 60 x 60, the item drawn to fit -----------------------------------------------------------------

def icon(w, h, elements, fill=0.86):
    size = 60.0
    k = min(size * fill / w, size * fill / h)
    tx, ty = (size - w * k) / 2, (size - h * k) / 2
    return size, size, [group(elements, transform=f"translate({num(tx)} {num(ty)}) scale({num(k)})")]


def crop(w, h, elements, box):
    """The elements of a w x h canvas seen through box (x, y, bw, bh)."""
    x, y, bw, bh = box
    return bw, bh, [group(elements, transform=f"translate({num(-x)} {num(-y)})")]


# ---- writing -----------------------------------------------------------------------------------------------

def write(assets, rel, w, h, elements, note):
    full = os.path.join(assets, rel + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(svg_doc(w, h, "\n".join(elements), f"{note}: {num(w / 100)} x {num(h / 100)} scene units"))


def sprite(path_, x, y):
    return {"path": path_, "pos": [round(x, 4), round(y, 4)]}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    counts = {"glasse": 8, "hats": 8, "earring": 8, "jewelry": 8, "dress": 8, "pants": 6}
    hook_x, hook_y = ear_hook()

    glasses_items, hats_items, earring_items, jewelry_items = [], [], [], []
    for i in range(counts["glasse"]):
        w, h, els = glasses(i)
        write(assets, f"Sprite/Glasses/glasses_{i}", w, h, els, f"glasses {i}")
        write(assets, f"Sprite/Icons/glasse_{i}", *icon(w, h, els), f"glasses {i} icon")
        glasses_items.append({"sprites": [sprite(f"Sprite/Glasses/glasses_{i}", 0, EYE_Y)]})
    for i in range(counts["hats"]):
        w, h, els = hat(i)
        write(assets, f"Sprite/Hats/hat_{i}", w, h, els, f"hat {i}")
        write(assets, f"Sprite/Icons/hats_{i}", *icon(w, h, els), f"hat {i} icon")
        hats_items.append({"sprites": [sprite(f"Sprite/Hats/hat_{i}", 0, (HAT_BASE - HAT_H / 2) / 100)]})
    for i in range(counts["earring"]):
        w, h, els = earring(i)
        write(assets, f"Sprite/Earrings/earring_{i}_l", w, h, els, f"earring {i}, left ear")
        write(assets, f"Sprite/Earrings/earring_{i}_r", w, h,
              [group(els, transform=f"translate({num(w)} 0) scale(-1 1)")], f"earring {i}, right ear")
        pair = [group(els, transform="translate(0 0)"), group(els, transform=f"translate({num(w + 6)} 0)")]
        write(assets, f"Sprite/Icons/earring_{i}", *icon(2 * w + 6, h, pair), f"earrings {i} icon")
        y = hook_y - (h / 2 - 1) / 100
        # The client's left ear is on the picture's right.
        earring_items.append({"sprites": [sprite(f"Sprite/Earrings/earring_{i}_l", hook_x, y),
                                          sprite(f"Sprite/Earrings/earring_{i}_r", -hook_x, y)]})
    for i in range(counts["jewelry"]):
        w, h, els = jewelry(i)
        write(assets, f"Sprite/Jewelry/jewelry_{i}", w, h, els, f"necklace {i}")
        write(assets, f"Sprite/Icons/jewelry_{i}", *icon(w, h, els), f"necklace {i} icon")
        jewelry_items.append({"sprites": [sprite(f"Sprite/Jewelry/jewelry_{i}", 0, -(h / 2) / 100)]})

    dress_body = {"salon": [], "stand": []}
    dress_sleeves = {"salon": [], "stand": []}
    pants_items = {"salon": [], "stand": []}
    for i in range(counts["dress"]):
        for pose, suffix in (("salon", ""), ("stand", "_stand")):
            w, h, els = dress(i, pose)
            write(assets, f"Sprite/Dress/dress_{i}{suffix}", w, h, els, f"dress {i} ({pose} figure)")
            sw, sh, sels = sleeves(i, pose)
            write(assets, f"Sprite/Dress/dress_{i}{suffix}_sleeves", sw, sh, sels, f"dress {i} sleeves ({pose} figure)")
            dress_body[pose].append({"sprites": [sprite(f"Sprite/Dress/dress_{i}{suffix}", 0, 0)]})
            dress_sleeves[pose].append({"sprites": [sprite(f"Sprite/Dress/dress_{i}{suffix}_sleeves", 0, 0)]})
            if pose == "salon":
                both = crop(w, h, els + sels, (8, 10, 94, 76))
                write(assets, f"Sprite/Icons/dress_{i}", *icon(*both), f"dress {i} icon")
    for i in range(counts["pants"]):
        for pose, suffix in (("salon", ""), ("stand", "_stand")):
            w, h, els = pants(i, pose)
            write(assets, f"Sprite/Pants/pants_{i}{suffix}", w, h, els, f"trousers {i} ({pose} figure)")
            pants_items[pose].append({"sprites": [sprite(f"Sprite/Pants/pants_{i}{suffix}", 0, 0)]})
            if pose == "stand":
                write(assets, f"Sprite/Icons/pants_{i}", *icon(*crop(w, h, els, (30, 40, 50, 70))), f"trousers {i} icon")
    for cid, c in enumerate(CLIENTS):
        for pose, suffix in (("salon", ""), ("stand", "_stand")):
            w, h, els = arms_overlay(c, pose)
            write(assets, f"Sprite/Dress/arms{suffix}_{cid}", w, h, els, f"client {cid} arms over her clothes ({pose})")

    hat_offsets = [list(HAT_LIFT.get(c["style"], (0.0, 0.0))) for c in CLIENTS]
    catalogue = {
        "categories": [
            {"name": "glasses", "parent": "Pose/Head", "order": 185, "max_start": 6, "glasses": True,
             "holders": [{"salon": glasses_items}]},
            {"name": "hats", "parent": "Pose/Head", "at": {"salon": [0, HAT_TOP], "stand": [0, HAT_TOP]},
             "offsets": hat_offsets, "order": 200, "max_start": 6, "holders": [{"salon": hats_items}]},
            {"name": "earrings", "parent": "Pose/Head", "order": 175, "max_start": 6, "earring": True,
             "holders": [{"salon": earring_items}]},
            {"name": "jewelry", "parent": "Pose", "at": {"salon": [0, NECK_TOP["salon"]], "stand": [0, NECK_TOP["stand"]]},
             "order": 28, "max_start": 6, "holders": [{"salon": jewelry_items}]},
            {"name": "dress", "parent": "Pose", "at": {"salon": [0, BODY_AT["salon"]], "stand": [0, BODY_AT["stand"]]},
             "order": 22, "max_start": 6, "holders": [{"salon": dress_body["salon"], "stand": dress_body["stand"]},
                                                      {"salon": dress_sleeves["salon"], "stand": dress_sleeves["stand"]}]},
            {"name": "pants", "parent": "Pose", "at": {"salon": [0, BODY_AT["salon"]], "stand": [0, BODY_AT["stand"]]},
             "order": 21, "max_start": 5, "holders": [{"salon": pants_items["salon"], "stand": pants_items["stand"]}]},
            {"name": "stickers", "parent": "Pose/Head", "at": {"salon": [0.16, -0.17], "stand": [0.16, -0.17]},
             "order": 210},
        ],
        "overlays": [
            {"parent": "Pose", "at": {"salon": [0, BODY_AT["salon"]], "stand": [0, BODY_AT["stand"]]}, "order": 23,
             "salon": "Sprite/Dress/arms_{id}", "stand": "Sprite/Dress/arms_stand_{id}"},
        ],
    }
    data = os.path.join(assets, "data")
    os.makedirs(data, exist_ok=True)
    with open(os.path.join(data, "items_catalogue.json"), "w", encoding="utf-8") as f:
        json.dump(catalogue, f, indent=1)
        f.write("\n")
    scrolls = os.path.join(data, "scrolls")
    os.makedirs(scrolls, exist_ok=True)
    for category, count in counts.items():
        # Items not unlocked by a daily gift are there from the start (gift_unlocks.py spreads the rest).
        gifted = gift_unlocks.unlocked_ids(category)
        plain = [{"id": i, "icon": f"Sprite/Icons/{category}_{i}"} for i in range(count) if i not in gifted]
        blocks = gift_unlocks.blocks_for(category)
        scroll = {"spacing": 0.05, "rows": 1, "button_size": [0.3, 0.3], "buttons": plain, "blocks": blocks}
        if category in SCROLL_PORTRAIT:
            scroll = {"portrait": SCROLL_PORTRAIT[category], **scroll}
        with open(os.path.join(scrolls, f"{category}.json"), "w", encoding="utf-8") as f:
            json.dump(scroll, f, indent=1)
            f.write("\n")


# Where a strip goes on an upright screen when the shared place would hide what it puts on: the hat
# strip sits low, just over the table, so the hat on her head (even one pulled down) stays in view.
SCROLL_PORTRAIT = {"hats": {"screen_y": -0.07}}

HAT_TOP = 0.36  # the hat's anchor over the head pivot, for hair that lies close to the head
HAT_LIFT = {"afro": (0.0, 0.1), "pony": (0.0, 0.02), "bob": (0.0, -0.03),
            "long_straight": (0.0, -0.03)}

if __name__ == "__main__":
    main()
