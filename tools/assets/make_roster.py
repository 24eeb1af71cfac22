"""Writes the start stage's client pick art, assets/Sprite/UI/Pick/:

  card_<n>.svg        the pick card of client n: a rounded pastel card with a soft shadow and a little round
                      rug for the standing figure, 50 x 78 (0.5 x 0.78 scene units)
  frame_<size>.svg    the border of a choice frame (transparent window), one per layout size
  bg_<k>_<size>.svg   the eight window pictures a choice frame draws from (stripes, dots, hearts, stars,
                      clouds, flowers, checks, waves), each drawn at the size of that frame's window

Sizes: "tall" 100 x 140 (the side-by-side frames of a landscape screen) and "wide" 95 x 80 (the stacked
frames of a portrait screen). The window is the frame less WINDOW_INSET on every side.

Usage: python3 tools/assets/make_roster.py [assets dir]
"""

import math
import os
import sys

from svg import (CORAL, CREAM, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse, group,
                 heart, path, rect, shade, sparkle, star, svg_doc, tint)

CARD_W, CARD_H = 50.0, 78.0
LINE = 1.1
SIZES = {"tall": (100.0, 140.0), "wide": (95.0, 80.0)}
WINDOW_INSET = 5.0
CARD_COLOURS = [PINK, SKY, MINT, LAVENDER, CORAL, YELLOW]


def card(colour):
    shadow = [rect(2.2 + k * 0.4, 3.6 + k * 0.4, CARD_W - 4 - k * 0.8, CARD_H - 4.2 - k * 0.8, 7,
                   fill=OUTLINE, opacity=0.06 + 0.02 * k) for k in range(3)]
    body = rect(1.2, 1.2, CARD_W - 2.4, CARD_H - 4.2, 7, fill=tint(colour, 0.55), stroke=OUTLINE,
                stroke_width=LINE)
    inner = rect(4.4, 4.4, CARD_W - 8.8, CARD_H - 10.6, 5, fill=tint(colour, 0.78),
                 stroke=shade(tint(colour, 0.4), 0.15), stroke_width=0.5)
    glow = ellipse(14, 9.5, 8, 2.4, rotate=-8, fill=WARM_WHITE, opacity=0.55)
    rug = [ellipse(CARD_W / 2, CARD_H - 13.5, 15, 4.2, fill=tint(colour, 0.2), stroke=OUTLINE,
                   stroke_width=0.6, stroke_opacity=0.5),
           ellipse(CARD_W / 2, CARD_H - 14.2, 10, 2.4, fill=tint(colour, 0.45))]
    sparkles = [path(sparkle(9.5, 18, 2.6), fill=WARM_WHITE, opacity=0.9),
                path(sparkle(41, 26, 1.9), fill=WARM_WHITE, opacity=0.8)]
    return shadow + [body, inner, glow] + rug + sparkles


def frame(w, h):
    i = WINDOW_INSET
    # The border: a thick rounded ring, its window left open (even-odd fill).
    outer = f"M6 0H{w - 6}Q{w} 0 {w} 6V{h - 6}Q{w} {h} {w - 6} {h}H6Q0 {h} 0 {h - 6}V6Q0 0 6 0Z"
    hole = (f"M{i + 3} {i}H{w - i - 3}Q{w - i} {i} {w - i} {i + 3}V{h - i - 3}Q{w - i} {h - i} {w - i - 3} "
            f"{h - i}H{i + 3}Q{i} {h - i} {i} {h - i - 3}V{i + 3}Q{i} {i} {i + 3} {i}Z")
    ring = path(outer + hole, fill=WARM_WHITE, fill_rule="evenodd", stroke=OUTLINE, stroke_width=LINE)
    bulbs = []
    step = 11.0
    for k in range(int((w - 10) // step) + 1):
        x = 5 + k * step
        if x > w - 5:
            break
        bulbs += [circle(x + 0.0, 2.5, 1.1, fill=PINK), circle(x + 0.0, h - 2.5, 1.1, fill=LAVENDER)]
    for k in range(int((h - 10) // step) + 1):
        y = 5 + k * step
        if y > h - 5:
            break
        bulbs += [circle(2.5, y, 1.1, fill=YELLOW), circle(w - 2.5, y, 1.1, fill=MINT)]
    hearts = [path(heart(w / 2, 2.6, 2.4), fill=PINK, stroke=OUTLINE, stroke_width=0.5)]
    return [ring] + bulbs + hearts


def window_rect(w, h):
    return WINDOW_INSET, WINDOW_INSET, w - 2 * WINDOW_INSET, h - 2 * WINDOW_INSET


def bg(kind, w, h):
    x0, y0, ww, wh = window_rect(w, h)
    base_colours = [PINK, SKY, MINT, LAVENDER, YELLOW, CORAL, SKY, PINK]
    c = base_colours[kind]
    out = [rect(0, 0, w, h, 0, fill=tint(c, 0.72))]
    if kind == 0:  # stripes
        for k in range(0, int(w) + 10, 10):
            out.append(rect(k, 0, 5, h, 0, fill=tint(c, 0.58)))
    elif kind == 1:  # dots
        for row, y in enumerate(range(6, int(h), 12)):
            for x in range(6 + (row % 2) * 6, int(w), 12):
                out.append(circle(x, y, 2.2, fill=tint(c, 0.5)))
    elif kind == 2:  # hearts
        for row, y in enumerate(range(10, int(h), 18)):
            for x in range(8 + (row % 2) * 9, int(w), 18):
                out.append(path(heart(x, y, 3.2), fill=tint(PINK, 0.55)))
    elif kind == 3:  # stars
        for row, y in enumerate(range(10, int(h), 18)):
            for x in range(9 + (row % 2) * 9, int(w), 18):
                out.append(path(star(x, y, 3.6, 1.6, 0.4), fill=tint(YELLOW, 0.35)))
    elif kind == 4:  # clouds on sky
        out[0] = rect(0, 0, w, h, 0, fill=tint(SKY, 0.62))
        for k, (fx, fy) in enumerate([(0.25, 0.2), (0.7, 0.35), (0.35, 0.6), (0.8, 0.8), (0.15, 0.9)]):
            cx, cy = fx * w, fy * h
            out += [ellipse(cx, cy, 9, 4, fill=WARM_WHITE, opacity=0.9),
                    circle(cx - 3, cy - 2.5, 4, fill=WARM_WHITE, opacity=0.9),
                    circle(cx + 3, cy - 3, 3.2, fill=WARM_WHITE, opacity=0.9)]
    elif kind == 5:  # flowers
        for row, y in enumerate(range(10, int(h), 20)):
            for x in range(10 + (row % 2) * 10, int(w), 20):
                for p in range(5):
                    a = math.radians(p * 72)
                    out.append(circle(x + 2.6 * math.cos(a), y + 2.6 * math.sin(a), 1.9, fill=tint(c, 0.35)))
                out.append(circle(x, y, 1.5, fill=YELLOW))
    elif kind == 6:  # checks
        for y in range(0, int(h) + 10, 10):
            for x in range(((y // 10) % 2) * 10, int(w) + 10, 20):
                out.append(rect(x, y, 10, 10, 0, fill=tint(c, 0.6)))
    else:  # waves
        for y in range(8, int(h) + 8, 12):
            d = f"M0 {y}" + "".join(f"Q{x + 5} {y - 4} {x + 10} {y}T{x + 20} {y}" for x in range(0, int(w), 20))
            out.append(path(d, fill="none", stroke=tint(c, 0.45), stroke_width=2.4, stroke_linecap="round"))
    # A soft floor glow where the figure stands.
    out.append(ellipse(w / 2, y0 + wh - 6, ww * 0.36, 5, fill=WARM_WHITE, opacity=0.55))
    return out


def write(folder, name, w, h, body, note):
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        f.write(svg_doc(w, h, "\n".join(body), note))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    folder = os.path.join(root, "Sprite", "UI", "Pick")
    os.makedirs(folder, exist_ok=True)
    for n, colour in enumerate(CARD_COLOURS):
        write(folder, f"card_{n}.svg", CARD_W, CARD_H, card(colour), f"pick card {n}: 0.5 x 0.78 scene units")
    count = 2
    for size, (w, h) in SIZES.items():
        write(folder, f"frame_{size}.svg", w, h, frame(w, h),
              f"choice frame border ({size}): {w / 100:g} x {h / 100:g} scene units")
        x0, y0, ww, wh = window_rect(w, h)
        for k in range(8):
            write(folder, f"bg_{k}_{size}.svg", w, h, bg(k, w, h),
                  f"choice frame picture {k} ({size}): {w / 100:g} x {h / 100:g} scene units")
            count += 1
    print(f"roster: {count + len(CARD_COLOURS) - 2} files")


if __name__ == "__main__":
    main()
