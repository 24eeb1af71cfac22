"""Writes the daily gifts' art, assets/Sprite/Gifts/*.svg: the gift window's panel, day tiles (locked and
open), glow, shine, check mark, countdown bar and close button; a small present per day for the tiles; the
box and lid of each day's gift box; the shine behind the box scene, its end button; a picture per gift that
stands in for item icons the scrolls do not have yet; and the pill under the present button's countdown.

Sizes follow the scene: 100 SVG units are one scene unit (the screen is 2 units high).

Usage: python3 tools/assets/make_gifts.py [assets dir]
"""

import math
import os
import sys

from svg import (CORAL, CREAM, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse,
                 filled, group, heart, line_style, outlined, path, poly, rect, shade, sparkle, star, svg_doc,
                 tint)

# One colour per day; the seventh day's box is the grand one.
DAY_COLOURS = [PINK, SKY, MINT, LAVENDER, CORAL, YELLOW, PINK]
RIBBONS = [YELLOW, PINK, CORAL, YELLOW, MINT, LAVENDER, YELLOW]


def shadow_rect(x, y, w, h, r, drop=2.0):
    # no blur in the rasteriser: a soft shadow is a few widening, fading copies
    return [rect(x - k * 0.6, y + drop - k * 0.3, w + k * 1.2, h + k * 0.9, r + k * 0.5, fill=OUTLINE,
                 opacity=0.10 - 0.025 * k) for k in range(3)]


def bow(cx, cy, s, colour, line):
    """A ribbon bow, about 2.6 s wide, knot at (cx, cy)."""
    loops = [("ellipse", {"cx": cx + dx * s, "cy": cy - 0.15 * s, "rx": 0.72 * s, "ry": 0.45 * s,
                          "transform": f"rotate({turn} {cx + dx * s} {cy - 0.15 * s})"}, colour)
             for dx, turn in ((-0.62, 22), (0.62, -22))]
    tails = [("path", {"d": f"M{cx - 0.15 * s} {cy}L{cx - 0.55 * s} {cy + 0.9 * s}L{cx - 0.2 * s} {cy + 0.75 * s}Z"},
              colour),
             ("path", {"d": f"M{cx + 0.15 * s} {cy}L{cx + 0.55 * s} {cy + 0.9 * s}L{cx + 0.2 * s} {cy + 0.75 * s}Z"},
              colour)]
    return outlined(tails + loops + [("circle", {"cx": cx, "cy": cy, "r": 0.3 * s}, shade(colour, 0.12))], line)


# ---- the window ---------------------------------------------------------------------------------------------


def panel():
    w, h = 270.0, 180.0
    line = 2.6
    body = shadow_rect(6, 8, w - 12, h - 14, 16, drop=3)
    body += [rect(6, 8, w - 12, h - 14, 16, **filled(WARM_WHITE, line)),
             rect(13, 15, w - 26, h - 28, 11, **line_style(1.2, tint(PINK, 0.45)))]
    # scattered confetti dots in the margin, fixed places so the file never changes
    for i, (x, y) in enumerate([(24, 40), (246, 44), (20, 150), (250, 152), (135, 168), (60, 166), (210, 166)]):
        body.append(circle(x, y, 2.2, fill=[PINK, SKY, MINT, LAVENDER, YELLOW, CORAL, SKY][i], opacity=0.7))
    # the header ribbon across the top with a bow in the middle
    band = [(30, 6), (240, 6), (250, 24), (240, 40), (30, 40), (20, 24)]
    body += [poly(band, 5, **filled(PINK, line)),
             rect(34, 12, 202, 3, 1.5, fill=WARM_WHITE, opacity=0.45)]
    for x in (62, 98, 172, 208):
        body.append(path(star(x, 23, 6.5, 3.0, 1.0), **filled(YELLOW, 1.4)))
    body += bow(135, 20, 14, YELLOW, 2.0)
    return svg_doc(w, h, "\n".join(body), "gift window panel: 2.7 x 1.8 scene units")


def tile(colour, locked):
    w, h = 50.0, 60.0
    line = 0.9
    face = tint(LAVENDER, 0.55) if locked else tint(colour, 0.55)
    rim = shade(face, 0.2)
    body = shadow_rect(2, 2.5, w - 4, h - 5, 7, drop=1.2)
    body += [rect(2, 3.2, w - 4, h - 5, 7, **filled(rim, line)),
             rect(2, 2, w - 4, h - 5.5, 7, **filled(face, line)),
             ellipse(13, 9, 8, 3.2, rotate=-18, fill=WARM_WHITE, opacity=0.5)]
    # the label's cushion at the top and the bar's at the bottom
    body += [rect(14, 5, 22, 11.5, 5.7, fill=WARM_WHITE, opacity=0.75)]
    if locked:
        # a small padlock in the top corner
        body += [path("M39 11v-2.4a3 3 0 0 1 6 0V11", **line_style(1.0, shade(LAVENDER, 0.45))),
                 rect(37.6, 10.6, 8.8, 6.8, 1.6, **filled(shade(LAVENDER, 0.15), 0.8)),
                 circle(42, 13.6, 0.9, fill=OUTLINE)]
    else:
        body += [path(sparkle(41.5, 11, 3.6), **filled(YELLOW, 0.6)), path(sparkle(8.5, 47, 2.6), fill=WARM_WHITE)]
    return svg_doc(w, h, "\n".join(body), f"day tile ({'locked' if locked else 'open'}): 0.5 x 0.6 scene units")


def glow():
    s = 80.0
    body = [circle(40, 40, 38 - 5 * k, fill=YELLOW, opacity=0.12 + 0.05 * k) for k in range(6)]
    for k in range(12):
        a = math.radians(30 * k)
        body.append(path(sparkle(40 + 34 * math.cos(a), 40 + 34 * math.sin(a), 3.2 if k % 2 else 2.2),
                         fill=WARM_WHITE, opacity=0.9))
    return svg_doc(s, s, "\n".join(body), "ready tile glow: 0.8 x 0.8 scene units")


def rays(size, count, colour, opacity, inner):
    c = size / 2
    body = []
    for k in range(count):
        a0 = 2 * math.pi * k / count
        a1 = a0 + math.pi / count * 0.8
        pts = [(c + inner * math.cos(a0), c + inner * math.sin(a0)), (c + c * math.cos(a0), c + c * math.sin(a0)),
               (c + c * math.cos(a1), c + c * math.sin(a1)), (c + inner * math.cos(a1), c + inner * math.sin(a1))]
        body.append(poly(pts, 1.0, fill=colour, opacity=opacity))
    body.append(circle(c, c, size * 0.22, fill=colour, opacity=opacity * 0.8))
    return body


def tile_shine():
    return svg_doc(45, 45, "\n".join(rays(45.0, 10, YELLOW, 0.55, 4)), "ready tile shine: 0.45 x 0.45 scene units")


def big_shine():
    body = rays(170.0, 16, "#fff1b8", 0.3, 10) + [circle(85, 85, 34 - 6 * k, fill=WARM_WHITE, opacity=0.2)
                                                   for k in range(3)]
    return svg_doc(170, 170, "\n".join(body), "shine behind the gift box: 1.7 x 1.7 scene units")


def check():
    s = 21.0
    body = [circle(10.5, 11.2, 9.2, fill=OUTLINE, opacity=0.15),
            circle(10.5, 10.5, 9.2, **filled(MINT, 0.9)),
            ellipse(7.4, 6.8, 3.4, 1.6, rotate=-30, fill=WARM_WHITE, opacity=0.5),
            path("M6 10.8L9.3 14L15.2 7.4", **line_style(2.4, WARM_WHITE))]
    return svg_doc(s, s, "\n".join(body), "collected day check mark: 0.21 x 0.21 scene units")


def bar_track():
    body = [rect(0.6, 0.6, 40.8, 5.8, 2.9, **filled(CREAM, 0.8))]
    return svg_doc(42, 7, "\n".join(body), "countdown bar track: 0.42 x 0.07 scene units")


def bar_piece():
    return svg_doc(4, 4.5, rect(0, 0, 4, 4.5, 0, fill=PINK), "one hour of the countdown bar (stretched)")


def small_sparkle():
    return svg_doc(8, 8, path(sparkle(4, 4, 3.6), **filled(YELLOW, 0.5)), "tile sparkle: 0.08 scene units")


def round_button(colour, icon, size, note):
    c, r, line = size / 2, size * 0.45, size * 0.016
    body = [circle(c, c + size * 0.05 + 0.4 * k, r + 0.3 - 0.3 * k, fill=OUTLINE, opacity=0.07 + 0.02 * k)
            for k in range(3)]
    body += [circle(c, c + size * 0.035, r, **filled(shade(colour, 0.28), line)),
             circle(c, c, r, **filled(colour, line)),
             ellipse(c - r * 0.34, c - r * 0.52, r * 0.42, r * 0.2, rotate=-28, fill=WARM_WHITE, opacity=0.45)]
    return svg_doc(size, size, "\n".join(body + icon(c, r)), note)


def cross_icon(c, r):
    k = r * 0.38
    return [path(f"M{c - k} {c - k}L{c + k} {c + k}M{c + k} {c - k}L{c - k} {c + k}", **line_style(r * 0.5)),
            path(f"M{c - k} {c - k}L{c + k} {c + k}M{c + k} {c - k}L{c - k} {c + k}",
                 **line_style(r * 0.3, WARM_WHITE))]


def tick_icon(c, r):
    d = f"M{c - r * 0.45} {c + r * 0.02}L{c - r * 0.1} {c + r * 0.36}L{c + r * 0.48} {c - r * 0.34}"
    return [path(d, **line_style(r * 0.5)), path(d, **line_style(r * 0.3, WARM_WHITE))]


def countdown_pill():
    body = [rect(1.2, 1.6, 37.6, 8, 4, fill=OUTLINE, opacity=0.15),
            rect(1.2, 0.8, 37.6, 8, 4, **filled(WARM_WHITE, 0.7))]
    return svg_doc(40, 10, "\n".join(body), "countdown pill under the present button: 0.4 x 0.1 scene units")


# ---- presents and boxes ---------------------------------------------------------------------------------------


def mini_present(day):
    colour, ribbon = DAY_COLOURS[day], RIBBONS[day]
    line = 0.8
    body = [ellipse(16, 29.5, 11, 1.8, fill=OUTLINE, opacity=0.15),
            rect(6, 14, 20, 15, 2.2, **filled(colour, line)),
            rect(4.5, 10.5, 23, 5.5, 1.8, **filled(tint(colour, 0.3), line)),
            rect(14.2, 10.5, 3.6, 18.5, 0, **filled(ribbon, 0.6)),
            ellipse(10, 19, 2.6, 1.2, rotate=-25, fill=WARM_WHITE, opacity=0.45)]
    body += bow(16, 9.5, 5, ribbon, 0.8)
    if day == 6:
        body.append(path(star(25, 5, 3.6, 1.6, 0.5), **filled(YELLOW, 0.6)))
    return svg_doc(32, 32, "\n".join(body), f"day {day + 1} present on its tile: 0.32 x 0.32 scene units")


def box(day):
    colour, ribbon = DAY_COLOURS[day], RIBBONS[day]
    line = 1.3
    w, h = 90.0, 80.0
    body = [ellipse(45, 77, 40, 3, fill=OUTLINE, opacity=0.15),
            rect(8, 10, 74, 66, 6, **filled(colour, line)),
            rect(8, 10, 74, 10, 3, fill=shade(colour, 0.15), opacity=0.6)]
    # polka dots, and the grand box's stars
    for i, (x, y) in enumerate([(20, 32), (66, 30), (24, 60), (62, 62), (16, 46), (74, 48)]):
        if day == 6:
            body.append(path(star(x, y, 4.2, 2.0, 0.6), fill=tint(YELLOW, 0.2)))
        else:
            body.append(circle(x, y, 3.2 - 0.4 * (i % 2), fill=tint(colour, 0.5)))
    body += [rect(38.5, 10, 13, 66, 0, **filled(ribbon, 1.0)),
             rect(41, 12, 3, 62, 1.5, fill=WARM_WHITE, opacity=0.4),
             ellipse(21, 22, 8, 3, rotate=-20, fill=WARM_WHITE, opacity=0.35)]
    return svg_doc(w, h, "\n".join(body), f"day {day + 1} gift box: 0.9 x 0.8 scene units")


def lid(day):
    colour, ribbon = DAY_COLOURS[day], RIBBONS[day]
    line = 1.3
    w, h = 100.0, 36.0
    body = [rect(4, 16, 92, 18, 5, **filled(tint(colour, 0.2), line)),
            rect(43.5, 16, 13, 18, 0, **filled(ribbon, 1.0)),
            ellipse(20, 21, 9, 2.4, rotate=-8, fill=WARM_WHITE, opacity=0.45)]
    body += bow(50, 11, 11, ribbon, 1.3)
    return svg_doc(w, h, "\n".join(body), f"day {day + 1} gift box lid: 1.0 x 0.36 scene units")


# ---- a picture per gift, shown where an item has no icon yet ---------------------------------------------------


def emblem(kind, c, colour):
    if kind == 0:
        return [path(star(c, c + 1, 15, 7, 2.0), **filled(YELLOW, 1.1))]
    if kind == 1:
        return [path(heart(c, c + 1, 14), **filled(PINK, 1.1))]
    if kind == 2:
        petals = [circle(c + 9 * math.cos(math.radians(72 * k - 90)), c + 9 * math.sin(math.radians(72 * k - 90)),
                         7, **filled(tint(CORAL, 0.2), 1.1)) for k in range(5)]
        return petals + [circle(c, c, 6, **filled(YELLOW, 1.1))]
    if kind == 3:
        return bow(c, c - 1, 11, LAVENDER, 1.1)
    if kind == 4:
        pts = [(c - 15, c + 10), (c - 16, c - 8), (c - 7, c + 1), (c, c - 12), (c + 7, c + 1), (c + 16, c - 8),
               (c + 15, c + 10)]
        return [poly(pts, 2.0, **filled(YELLOW, 1.1)), circle(c, c + 5, 2.6, **filled(PINK, 0.8)),
                circle(c - 9, c + 6, 1.8, **filled(SKY, 0.7)), circle(c + 9, c + 6, 1.8, **filled(MINT, 0.7))]
    if kind == 5:
        moon = f"M{c + 4} {c - 15}A15 15 0 1 0 {c + 12} {c + 9}A12 12 0 1 1 {c + 4} {c - 15}Z"
        return [path(moon, **filled(YELLOW, 1.1)), path(sparkle(c + 9, c - 6, 4), fill=WARM_WHITE)]
    pts = [(c - 14, c - 4), (c - 7, c - 12), (c + 7, c - 12), (c + 14, c - 4), (c, c + 14)]
    return [poly(pts, 1.5, **filled(tint(SKY, 0.2), 1.1)),
            path(f"M{c - 14} {c - 4}H{c + 14}M{c - 5} {c - 12}L{c} {c + 14}L{c + 5} {c - 12}",
                 **line_style(0.8, shade(SKY, 0.3)))]


def gift_picture(day):
    s, c = 50.0, 25.0
    colour = DAY_COLOURS[day]
    body = [circle(c, c + 1.5, 22, fill=OUTLINE, opacity=0.15),
            circle(c, c, 22, **filled(tint(colour, 0.6), 1.2)),
            circle(c, c, 18.5, **line_style(0.7, tint(colour, 0.2))),
            ellipse(c - 8, c - 12, 7, 3, rotate=-28, fill=WARM_WHITE, opacity=0.55)]
    body += emblem(day, c, colour)
    return svg_doc(s, s, "\n".join(body), f"gift {day + 1} picture: 0.5 x 0.5 scene units")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    folder = os.path.join(root, "Sprite", "Gifts")
    os.makedirs(folder, exist_ok=True)
    files = {
        "panel": panel(), "tile_locked": tile(LAVENDER, True), "tile_open": tile(PINK, False), "glow": glow(),
        "tile_shine": tile_shine(), "shine": big_shine(), "check": check(), "bar_track": bar_track(),
        "bar": bar_piece(), "sparkle": small_sparkle(), "countdown_pill": countdown_pill(),
        "close": round_button(CORAL, cross_icon, 24.0, "gift window close button: 0.24 scene units"),
        "ok": round_button(MINT, tick_icon, 30.0, "gift box scene end button: 0.3 scene units"),
    }
    for day in range(7):
        files[f"mini_{day}"] = mini_present(day)
        files[f"box_{day}"] = box(day)
        files[f"lid_{day}"] = lid(day)
        files[f"gift_{day}"] = gift_picture(day)
    for name, text in files.items():
        with open(os.path.join(folder, f"{name}.svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"gifts: {len(files)} files")


if __name__ == "__main__":
    main()
