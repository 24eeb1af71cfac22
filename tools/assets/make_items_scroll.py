#!/usr/bin/env python3
"""Pictures of the item choice scrolls: the strip behind the buttons, the button slot, the new-item badge,
the eyelash shapes with their scroll icons, and the stickers with their scroll icons.

  assets/Sprite/UI/Scroll/{strip,slot,badge_new}.svg
  assets/Sprite/Lashes/lashes_N.svg        the lashes on one eye (0.18 x 0.2, pivot at the centre, as the
                                           clients' own lashes, outer corner on the left)
  assets/Sprite/Icons/yelashes_N.svg       an eye wearing them, for the scroll
  assets/Sprite/Stickers/sticker_N.svg     a face sticker, 0.16 square
  assets/Sprite/Icons/stick_N.svg          the same sticker, for the scroll

Every shape is drawn in a 100-unit design square and scaled when written, so the icons and the stickers
are the same drawings at two sizes. Deterministic: the same files on every run.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import (CORAL, CREAM, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW,  # noqa: E402
                 circle, ellipse, group, heart, linear_gradient, num, path, rect, shade, sparkle, star,
                 svg_doc, tint)

LASH_COUNT = 6
STICKER_COUNT = 10


# ---- the strip ----------------------------------------------------------------------------------------------

def strip():
    w, h = 316, 38
    body = [rect(1.5, 3, w - 3, h - 4.5, 15, fill=shade(CREAM, 0.12), opacity=0.55),
            rect(1.5, 1.5, w - 3, h - 4.5, 15, fill=tint(CREAM, 0.2), stroke=tint(LAVENDER, 0.35),
                 stroke_width=1.2),
            rect(8, 4, w - 16, 5, 2.5, fill=WARM_WHITE, opacity=0.8)]
    return svg_doc(w, h, "\n".join(body), "item scroll strip: 3.16 x 0.38 scene units, drawn to the strip's size")


def slot():
    s = 30
    body = [circle(15, 16, 13.6, fill=shade(CREAM, 0.18), opacity=0.5),
            circle(15, 15, 13.6, fill=WARM_WHITE, stroke=tint(PINK, 0.45), stroke_width=1.1),
            circle(15, 15, 11.2, fill=tint(SKY, 0.82)),
            ellipse(10.5, 9.5, 4.2, 2.2, rotate=-30, fill=WARM_WHITE, opacity=0.85)]
    return svg_doc(s, s, "\n".join(body), "item scroll button slot: 0.3 square")


def badge():
    s = 12
    body = [path(star(6, 6.3, 5.6, 3.1, 0.9, count=7), fill=PINK, stroke=OUTLINE, stroke_width=0.35,
                 stroke_linejoin="round"),
            path(sparkle(6, 6.2, 2.4), fill=WARM_WHITE),
            circle(8.3, 3.6, 0.7, fill=WARM_WHITE, opacity=0.9)]
    return svg_doc(s, s, "\n".join(body), "new-item badge: 0.12 square")


# ---- eyelashes --------------------------------------------------------------------------------------------

def lid_point(t):
    """A point on the upper lid of the 18 x 20 lash picture; t = 0 outer corner (left), 1 inner corner."""
    a = math.radians(180 - 165 * t)
    return 9 + 7.6 * math.cos(a), 10.2 - 7.6 * math.sin(a) * (0.95 + 0.05 * t)


def lid_normal(t):
    x0, y0 = lid_point(max(0.0, t - 0.01))
    x1, y1 = lid_point(min(1.0, t + 0.01))
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    return dy / n, -dx / n


# Per style: (number of lashes, length at the outer corner, at the inner corner, curl, lid width, wing,
# tip colour or None)
LASH_STYLES = [
    (3, 2.6, 0.8, 0.5, 1.2, 0.0, None),     # natural: a few short flicks
    (5, 3.8, 1.4, 0.9, 1.3, 0.0, None),     # long and curly
    (7, 3.2, 2.4, 0.6, 1.4, 0.0, None),     # doll: even all along
    (4, 3.0, 1.0, 0.4, 1.5, 3.6, None),     # winged liner
    (8, 4.2, 2.0, 1.0, 1.9, 0.0, None),     # dramatic and thick
    (5, 3.4, 1.4, 0.8, 1.3, 0.0, PINK),     # party: pink tips
]


def lash_shapes(style, k=1.0, ox=0.0, oy=0.0):
    """The lashes of one style, scaled by k and moved by (ox, oy)."""
    count, long_, short, curl, lid, wing, tip = LASH_STYLES[style]

    def P(x, y):
        return f"{num(ox + x * k)} {num(oy + y * k)}"

    out = []
    pts = [lid_point(i / 24) for i in range(25)]
    d = "M" + "L".join(P(x, y) for x, y in pts)
    out.append(path(d, fill="none", stroke=OUTLINE, stroke_width=lid * k, stroke_linecap="round",
                    stroke_linejoin="round"))
    if wing:
        x0, y0 = lid_point(0.02)
        out.append(path(f"M{P(x0 + 1.2, y0 - 1.4)}Q{P(x0 - wing * 0.5, y0 - 1.2)} {P(x0 - wing, y0 - 3.2)}"
                        f"Q{P(x0 - wing * 0.2, y0 - 0.2)} {P(x0 + 0.4, y0 + 0.2)}Z", fill=OUTLINE))
    for i in range(count):
        t = 0.06 + 0.8 * i / max(1, count - 1) if count > 1 else 0.1
        x, y = lid_point(t)
        nx, ny = lid_normal(t)
        length = long_ + (short - long_) * t
        # The flick leans towards the outer corner and curls up at its end.
        ex, ey = x + nx * length - curl * length * 0.5, y + ny * length - curl * 0.4
        cx, cy = x + nx * length * 0.6, y + ny * length * 0.6 + curl * 0.3
        width = (0.55 if style == 4 else 0.4) * k
        out.append(path(f"M{P(x, y)}Q{P(cx, cy)} {P(ex, ey)}", fill="none", stroke=OUTLINE,
                        stroke_width=width * 1.6, stroke_linecap="round"))
        if tip:
            out.append(circle(ox + ex * k, oy + ey * k, 0.45 * k, fill=tip))
    return out


def lashes(style):
    return svg_doc(18, 20, "\n".join(lash_shapes(style)),
                   f"eyelash shape {style}: 0.18 x 0.2 scene units, pivot at the centre")


def lashes_icon(style):
    s = 60
    body = [ellipse(30, 33, 18, 12.5, fill=WARM_WHITE, stroke=OUTLINE, stroke_width=1.3),
            circle(31, 33, 8.5, fill=tint(SKY, 0.05), stroke=OUTLINE, stroke_width=1.0),
            circle(31, 33, 4.2, fill=shade(SKY, 0.55)),
            circle(28.5, 30.2, 1.8, fill=WARM_WHITE), circle(34, 35.5, 0.9, fill=WARM_WHITE)]
    body += lash_shapes(style, k=2.6, ox=30 - 9 * 2.6, oy=33 - 10.2 * 2.6 + 2)
    return svg_doc(s, s, "\n".join(body), f"eyelash shape {style} on its scroll icon: 0.6 square")


# ---- stickers -----------------------------------------------------------------------------------------------

def sticker_shapes(k, ox=0.0, oy=0.0):
    """The stickers, drawn in a 100-unit square and scaled by k / 100; one list of elements each."""
    f = k / 100

    def P(x, y):
        return f"{num(ox + x * f)} {num(oy + y * f)}"

    def line(w):
        return {"stroke": OUTLINE, "stroke_width": w * f, "stroke_linejoin": "round", "stroke_linecap": "round"}

    def C(x, y, r, **style):
        return circle(ox + x * f, oy + y * f, r * f, **style)

    def E(x, y, rx, ry, rotate=0, **style):
        return ellipse(ox + x * f, oy + y * f, rx * f, ry * f, rotate=rotate, **style)

    def scaled(d):
        """A path written in design units, moved to the sticker's place."""
        import re
        nums = iter(re.findall(r"-?\d+(?:\.\d+)?", d))
        out, letters = [], re.split(r"-?\d+(?:\.\d+)?", d)
        pair = []
        for i, head in enumerate(letters[:-1]):
            out.append(head)
            v = float(next(nums))
            pair.append(v)
            out.append(num((ox if len(pair) % 2 else oy) + v * f))
        out.append(letters[-1])
        return "".join(out)

    shine = {"fill": WARM_WHITE, "opacity": 0.85}
    drawings = []
    # 0 star
    drawings.append([path(scaled(star(50, 54, 44, 21, 7)), fill=YELLOW, **line(4)),
                     E(38, 38, 7, 4, rotate=-35, **shine)])
    # 1 heart
    drawings.append([path(scaled(heart(50, 52, 42)), fill=PINK, **line(4)),
                     E(33, 34, 8, 5, rotate=-40, **shine)])
    # 2 rainbow
    arcs = []
    for i, col in enumerate((CORAL, YELLOW, MINT, SKY, LAVENDER)):
        r = 44 - i * 7
        arcs.append(path(f"M{P(50 - r, 70)}A{num(r * f)} {num(r * f)} 0 0 1 {P(50 + r, 70)}", fill="none",
                         stroke=col, stroke_width=7.5 * f, stroke_linecap="round"))
    drawings.append([path(f"M{P(6, 70)}A{num(44 * f)} {num(44 * f)} 0 0 1 {P(94, 70)}", fill="none",
                          stroke=OUTLINE, stroke_width=11 * f, stroke_linecap="round"),
                     path(f"M{P(22, 70)}A{num(28 * f)} {num(28 * f)} 0 0 1 {P(78, 70)}", fill="none",
                          stroke=OUTLINE, stroke_width=11 * f, stroke_linecap="round")] + arcs +
                    [E(14, 76, 13, 9, fill=WARM_WHITE, **line(3)), E(86, 76, 13, 9, fill=WARM_WHITE, **line(3))])
    # 3 butterfly
    drawings.append([E(30, 36, 22, 18, rotate=-20, fill=LAVENDER, **line(4)),
                     E(70, 36, 22, 18, rotate=20, fill=LAVENDER, **line(4)),
                     E(33, 68, 15, 13, rotate=20, fill=PINK, **line(4)),
                     E(67, 68, 15, 13, rotate=-20, fill=PINK, **line(4)),
                     C(30, 36, 7, fill=tint(LAVENDER, 0.6)), C(70, 36, 7, fill=tint(LAVENDER, 0.6)),
                     E(50, 52, 5, 24, fill=shade(LAVENDER, 0.45), **line(3)),
                     path(f"M{P(48, 30)}Q{P(42, 14)} {P(34, 12)}M{P(52, 30)}Q{P(58, 14)} {P(66, 12)}",
                          fill="none", **line(3))])
    # 4 flower
    petals = [C(50 + 24 * math.cos(math.radians(a)), 50 + 24 * math.sin(math.radians(a)), 17, fill=CORAL, **line(4))
              for a in range(-90, 270, 72)]
    drawings.append(petals + [C(50, 50, 15, fill=YELLOW, **line(4)), C(45, 45, 4, **shine)])
    # 5 moon
    drawings.append([path(f"M{P(62, 8)}A{num(42 * f)} {num(42 * f)} 0 1 0 {P(92, 70)}"
                          f"A{num(34 * f)} {num(34 * f)} 0 1 1 {P(62, 8)}Z", fill=YELLOW, **line(4)),
                     path(scaled(sparkle(80, 24, 10)), fill=SKY)])
    # 6 sparkle cluster
    drawings.append([path(scaled(sparkle(44, 54, 38)), fill=SKY, **line(4)),
                     path(scaled(sparkle(80, 20, 14)), fill=PINK, **line(3)),
                     path(scaled(sparkle(82, 80, 10)), fill=YELLOW, **line(3)),
                     path(scaled(sparkle(44, 54, 14)), **shine)])
    # 7 cherries
    drawings.append([path(f"M{P(34, 64)}Q{P(40, 30)} {P(64, 12)}Q{P(62, 40)} {P(68, 62)}", fill="none",
                          stroke=shade(MINT, 0.4), stroke_width=5 * f, stroke_linecap="round"),
                     E(74, 16, 14, 7, rotate=-20, fill=MINT, **line(3)),
                     C(32, 72, 18, fill=CORAL, **line(4)), C(70, 70, 18, fill=CORAL, **line(4)),
                     C(26, 66, 5, **shine), C(64, 64, 5, **shine)])
    # 8 crown
    drawings.append([path(scaled("M12 78L8 30L32 52L50 18L68 52L92 30L88 78Z"), fill=YELLOW, **line(4)),
                     C(50, 18, 6, fill=PINK, **line(3)), C(8, 30, 5, fill=SKY, **line(3)),
                     C(92, 30, 5, fill=SKY, **line(3)), C(50, 62, 7, fill=PINK, **line(3)),
                     C(28, 66, 5, fill=MINT, **line(3)), C(72, 66, 5, fill=MINT, **line(3))])
    # 9 smiling cloud
    drawings.append([path(scaled("M20 78Q4 78 6 62Q8 46 24 48Q26 26 48 26Q66 26 72 42Q92 40 94 60Q96 78 78 78Z"),
                          fill=WARM_WHITE, **line(4)),
                     C(40, 56, 3.5, fill=OUTLINE), C(62, 56, 3.5, fill=OUTLINE),
                     path(f"M{P(44, 64)}Q{P(51, 71)} {P(58, 64)}", fill="none", **line(3)),
                     C(33, 64, 5, fill=tint(PINK, 0.3)), C(69, 64, 5, fill=tint(PINK, 0.3))])
    assert len(drawings) == STICKER_COUNT
    return drawings


def sticker(i):
    s = 16
    return svg_doc(s, s, "\n".join(sticker_shapes(s)[i]), f"face sticker {i}: 0.16 square")


def sticker_icon(i):
    s = 60
    return svg_doc(s, s, "\n".join(sticker_shapes(48, 6, 6)[i]), f"face sticker {i} on its scroll icon: 0.6 square")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    files = {"UI/Scroll/strip": strip(), "UI/Scroll/slot": slot(), "UI/Scroll/badge_new": badge()}
    for i in range(LASH_COUNT):
        files[f"Lashes/lashes_{i}"] = lashes(i)
        files[f"Icons/yelashes_{i}"] = lashes_icon(i)
    for i in range(STICKER_COUNT):
        files[f"Stickers/sticker_{i}"] = sticker(i)
        files[f"Icons/stick_{i}"] = sticker_icon(i)
    for name, text in sorted(files.items()):
        out = os.path.join(root, "Sprite", name + ".svg")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8") as f:
            f.write(text)
    print(f"items scroll: {len(files)} pictures")


if __name__ == "__main__":
    main()
