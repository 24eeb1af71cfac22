"""Writes the start stage's background, assets/Sprite/Background/start.svg.

A soft salon wall: striped wallpaper, bunting, an arched window with curtains in the middle, shelves of
bottles and towels on the left, a vanity mirror with bulbs on the right, plants, a mint dado and a light
wooden floor. The viewBox is 450 x 200: 2 scene units tall and 4.5 wide, so it covers screens up to 20:9;
the window sits in the middle 112 units, so a portrait crop still shows a whole picture. Colours are pale
tints and the outline is drawn at reduced opacity, so the clients and buttons stand out against it.

Usage: python3 tools/assets/make_background.py [assets dir]
"""

import math
import os
import sys

from svg import (CORAL, CREAM, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse, group,
                 heart, linear_gradient, mix, path, rect, rounded_polygon, shade, sparkle, svg_doc, tint)

W, H = 450.0, 200.0
WALL_BOTTOM = 148.0
FLOOR_TOP = 172.0
LINE_W = 0.9


def ink(width=LINE_W, fill="none"):
    """The background's outline: the one outline colour, thinner and half transparent."""
    return {"fill": fill, "stroke": OUTLINE, "stroke_opacity": 0.45, "stroke_width": width,
            "stroke_linejoin": "round", "stroke_linecap": "round"}


def pale(colour, amount=0.6):
    return tint(colour, amount)


def shine(d, width, opacity):
    """A light streak (glass, towels): a round-capped warm white line."""
    return path(d, fill="none", stroke=WARM_WHITE, stroke_width=width, stroke_opacity=opacity,
                stroke_linecap="round")


# ---- the room ----------------------------------------------------------------------------------------------


def wall():
    out = [rect(0, 0, W, WALL_BOTTOM, fill="url(#wall)")]
    for k in range(int(W // 30) + 1):  # soft stripes with a row of dots in each
        x = k * 30.0
        out.append(rect(x + 3, 0, 12, WALL_BOTTOM, fill=pale(PINK, 0.86)))
        for j in range(int(WALL_BOTTOM // 16)):
            out.append(circle(x + 9, 8 + j * 16, 1.1, fill=pale(PINK, 0.7), opacity=0.6))
        for j in range(int(WALL_BOTTOM // 32)):
            out.append(path(heart(x + 24, 16 + j * 32, 1.6), fill=pale(LAVENDER, 0.7), opacity=0.55))
    return out


def dado_and_floor():
    out = [rect(0, WALL_BOTTOM, W, FLOOR_TOP - WALL_BOTTOM, fill=pale(MINT, 0.72))]
    for k in range(9):
        panel_h = FLOOR_TOP - WALL_BOTTOM - 11
        out.append(rect(8 + k * 50, WALL_BOTTOM + 6, 40, panel_h, 3, **ink(0.6, pale(MINT, 0.62))))
    out += [rect(-2, WALL_BOTTOM - 3, W + 4, 5, 2, **ink(fill=WARM_WHITE)),
            rect(0, FLOOR_TOP, W, H - FLOOR_TOP, fill="url(#floor)"),
            rect(-2, FLOOR_TOP - 2, W + 4, 4.5, 1.5, **ink(fill=WARM_WHITE))]
    for k in range(16):  # planks
        x = 14 + k * 30
        out.append(path(f"M{x} {FLOOR_TOP + 2.5}L{x + (x - W / 2) * 0.12} {H}", **ink(0.6)))
    out.append(path(f"M0 {FLOOR_TOP + 12}H{W}", **ink(0.5)))
    return out


def bunting():
    out = []
    colours = [PINK, YELLOW, MINT, SKY, LAVENDER, CORAL]
    for x0, x1 in ((-10.0, 228.0), (222.0, 460.0)):
        sag = 12.0
        out.append(path(f"M{x0} 8Q{(x0 + x1) / 2} {8 + 2 * sag} {x1} 8", **ink(0.7)))
        count = 9
        for k in range(1, count):
            t = k / count
            x = x0 + (x1 - x0) * t
            y = 8 + 2 * sag * 2 * t * (1 - t)  # on the string's curve
            if abs(x - W / 2) < 86:
                continue  # the curtain rod hides the string there
            flag = [(x - 5.5, y), (x + 5.5, y), (x, y + 11)]
            colour = colours[(k + int(x0 > 0)) % len(colours)]
            out.append(path(rounded_polygon(flag, 1.2), **ink(0.7, pale(colour, 0.45))))
    return out


def window():
    cx = W / 2
    out = [rect(cx - 78, 18.5, 156, 3.6, 1.8, **ink(0.7, pale(LAVENDER, 0.45))),
           circle(cx - 80, 20.3, 3.2, **ink(0.7, pale(LAVENDER, 0.3))),
           circle(cx + 80, 20.3, 3.2, **ink(0.7, pale(LAVENDER, 0.3)))]
    frame = f"M{cx - 48} 120V72A48 48 0 0 1 {cx + 48} 72V120Z"
    glass = f"M{cx - 41} 117V72A41 41 0 0 1 {cx + 41} 72V117Z"
    out += [path(frame, **ink(fill=WARM_WHITE)), path(glass, fill="url(#sky)")]
    # the view: sun, clouds, two rows of hills
    out += [circle(cx + 20, 52, 9, fill=pale(YELLOW, 0.35)),
            circle(cx + 20, 52, 13, fill=pale(YELLOW, 0.55), opacity=0.5)]
    for x, y, k in ((cx - 22, 58, 1.0), (cx + 12, 74, 0.8)):
        puffs = [(0, 0, 9, 4.5), (6, -3, 6, 5), (-6, -1.5, 5, 3.8)]
        out.append(group([ellipse(x + dx * k, y + dy * k, rx * k, ry * k, fill=WARM_WHITE)
                          for dx, dy, rx, ry in puffs], opacity="0.95"))
    out += [path(f"M{cx - 41} 102Q{cx - 20} 90 {cx} 100Q{cx + 22} 92 {cx + 41} 99V117H{cx - 41}Z",
                 fill=pale(MINT, 0.45)),
            path(f"M{cx - 41} 110Q{cx - 10} 101 {cx + 12} 109Q{cx + 28} 104 {cx + 41} 108V117H{cx - 41}Z",
                 fill=pale(MINT, 0.25))]
    out += [shine(f"M{cx - 30} 112L{cx - 8} 44", 4, 0.35), shine(f"M{cx - 20} 114L{cx} 56", 2, 0.35)]
    out += [path(glass, **ink()),
            rect(cx - 2, 31.5, 4, 86, 1, **ink(0.7, WARM_WHITE)),  # the window bars
            rect(cx - 41, 82, 82, 4, 1, **ink(0.7, WARM_WHITE)),
            rect(cx - 55, 118, 110, 7, 3, **ink(fill=WARM_WHITE)),  # the sill
            rect(cx - 53, 122.5, 106, 2, 1, fill=shade(CREAM, 0.08))]
    return out + sill_plants(cx) + curtains(cx)


def sill_plants(cx):
    out = []
    # a little pot of flowers on the left of the sill, a round succulent on the right
    out += [path(f"M{cx - 36} 104Q{cx - 38} 96 {cx - 33} 92", **ink(0.8, pale(MINT, 0.2))),
            path(f"M{cx - 33} 104Q{cx - 30} 95 {cx - 26} 93", **ink(0.8, pale(MINT, 0.2)))]
    for fx, fy, c in ((cx - 33, 91, PINK), (cx - 26, 92, YELLOW), (cx - 38.5, 96, LAVENDER)):
        petals = [circle(fx + 2.2 * math.cos(a), fy + 2.2 * math.sin(a), 1.9, fill=pale(c, 0.3))
                  for a in [k * 2 * math.pi / 5 for k in range(5)]]
        out.append(group(petals + [circle(fx, fy, 1.3, fill=pale(YELLOW, 0.1))]))
    out.append(path(rounded_polygon([(cx - 41, 104), (cx - 23, 104), (cx - 25, 118), (cx - 39, 118)], 1.5),
                    **ink(fill=pale(CORAL, 0.4))))
    out.append(rect(cx - 42, 103, 20, 3.5, 1.5, **ink(0.7, pale(CORAL, 0.25))))
    for k, (dx, dy, rx, ry) in enumerate(((0, -3, 4.2, 5.2), (-4.5, 0, 3.5, 4.2), (4.5, 0, 3.5, 4.2))):
        out.append(ellipse(cx + 31 + dx, 106 + dy, rx, ry, **ink(0.7, pale(MINT, 0.3 + 0.1 * k))))
    out.append(path(rounded_polygon([(cx + 23, 109), (cx + 39, 109), (cx + 37, 118), (cx + 25, 118)], 1.5),
                    **ink(fill=pale(SKY, 0.4))))
    return out


def curtains(cx):
    out = []
    for side in (-1, 1):
        outer = cx + side * 78
        inner = cx + side * 47
        tie = 92.0
        d = (f"M{outer} 21V132Q{outer + side * -2} 136 {outer - side * 12} 134"
             f"Q{inner + side * 2} 118 {inner + side * 8} {tie}Q{inner - side * 4} 60 {inner - side * 2} 21Z")
        out.append(path(d, **ink(fill=pale(PINK, 0.55))))
        for k in (0.35, 0.65):
            x = outer + (inner - outer) * k
            fold = f"M{x} 24Q{x - side * 2} 60 {x + side * 3} {tie}Q{x + side * 1} 112 {x - side * 2} 131"
            out.append(path(fold, **ink(0.6)))
        out.append(rect(min(outer, inner + side * 9) - 0.5, tie - 3, abs(outer - inner) - 8, 6, 3,
                        **ink(0.7, pale(LAVENDER, 0.3))))
        out.append(path(heart(inner + side * 7, tie, 3.0), **ink(0.7, pale(YELLOW, 0.2))))
        for j in range(7):  # little ruffle along the rod
            x = outer + (inner - outer) * (j + 0.5) / 7
            out.append(circle(x, 23.5, 2.3, **ink(0.5, pale(PINK, 0.45))))
    return out


# ---- left: shelves of bottles and towels ------------------------------------------------------------------


def shelf(x, y, width):
    return [path(f"M{x + 8} {y + 4}L{x + 8} {y + 11}L{x + 15} {y + 4}Z", **ink(0.7, WARM_WHITE)),
            path(f"M{x + width - 8} {y + 4}L{x + width - 8} {y + 11}L{x + width - 15} {y + 4}Z",
                 **ink(0.7, WARM_WHITE)),
            rect(x, y, width, 4.5, 1.8, **ink(fill=WARM_WHITE)),
            rect(x + 1, y + 3, width - 2, 1.4, 0.7, fill=shade(CREAM, 0.06))]


def bottle(x, y, w, h, colour, cap, pump=False):
    out = []
    if pump:
        out += [rect(x + w / 2 - 1.2, y - 9, 2.4, 6, 0.8, **ink(0.7, pale(cap, 0.3))),
                path(f"M{x + w / 2 - 1.2} {y - 8.5}H{x + w / 2 + 6}V{y - 6.5}H{x + w / 2 - 1.2}Z",
                     **ink(0.7, pale(cap, 0.3)))]
    out += [rect(x + w * 0.25, y - 4, w * 0.5, 5, 1.2, **ink(0.8, pale(cap, 0.3))),
            rect(x, y, w, h, min(4, w / 3), **ink(fill=pale(colour, 0.45))),
            rect(x + 2.2, y + h * 0.3, w - 4.4, h * 0.36, 1.5, fill=WARM_WHITE, opacity=0.8),
            path(heart(x + w / 2, y + h * 0.48, 1.6), fill=pale(colour, 0.2)),
            rect(x + 1.6, y + 2, 1.4, h - 5, 0.7, fill=WARM_WHITE, opacity=0.6)]
    return out


def towel_stack(x, y):
    out = []
    for k, c in enumerate((SKY, PINK, MINT)):
        ty = y - (k + 1) * 5.6
        out += [rect(x + k * 0.8, ty, 26 - k * 1.6, 5.6, 2.6, **ink(0.8, pale(c, 0.5))),
                shine(f"M{x + 4 + k} {ty + 2.8}H{x + 22 - k}", 1.0, 0.8)]
    return out


def towel_roll(x, y, c):
    return [circle(x, y, 6.2, **ink(fill=pale(c, 0.5))), circle(x, y, 3.6, **ink(0.6)),
            circle(x, y, 1.3, **ink(0.6))]


def brush_cup(x, y):
    out = []
    for dx, top, c in ((-3.5, y - 24, PINK), (0.5, y - 27, LAVENDER), (4.0, y - 22, YELLOW)):
        out += [path(f"M{x + dx} {y - 8}L{x + dx * 1.3} {top + 6}", **ink(1.6)),
                path(f"M{x + dx} {y - 8}L{x + dx * 1.3} {top + 6}", stroke=pale(c, 0.3), stroke_width=1.0,
                     fill="none", stroke_linecap="round"),
                ellipse(x + dx * 1.3, top + 3, 2.4, 4.2, **ink(0.7, pale(c, 0.35)))]
    out.append(path(rounded_polygon([(x - 8, y - 11), (x + 8, y - 11), (x + 6.5, y), (x - 6.5, y)], 1.6),
                    **ink(fill=pale(SKY, 0.45))))
    return out


def left_wall():
    out = shelf(38, 66, 104)
    out += bottle(48, 46, 11, 20, LAVENDER, PINK)
    out += bottle(64, 44, 12, 22, PINK, LAVENDER, pump=True)
    out += [rect(82, 55, 18, 11, 4, **ink(fill=pale(MINT, 0.45))),  # a jar of cream
            rect(81, 51.5, 20, 5, 2, **ink(0.8, pale(YELLOW, 0.3))),
            rect(84, 57.5, 2, 6, 1, fill=WARM_WHITE, opacity=0.6)]
    out += towel_stack(108, 66)
    out += shelf(26, 108, 104)
    out += towel_roll(42, 101.8, PINK) + towel_roll(55, 101.8, SKY) + towel_roll(48.5, 90.8, MINT)
    out += brush_cup(78, 108)
    out += bottle(96, 90, 10, 18, CORAL, MINT)
    out += small_plant(118, 108)
    return out


def small_plant(x, y):
    leaves = [ellipse(x + dx, y - 13 + dy, 2.6, 6.0, rotate=rot, **ink(0.6, pale(MINT, 0.35 + 0.08 * i)))
              for i, (dx, dy, rot) in enumerate(((-4, 1, -35), (4, 1, 35), (0, -2, 0)))]
    return leaves + [path(rounded_polygon([(x - 6, y - 9), (x + 6, y - 9), (x + 4.6, y), (x - 4.6, y)], 1.4),
                          **ink(fill=pale(CORAL, 0.45)))]


def floor_plant(x, bottom, scale, colour):
    out = []
    for i in range(7):
        a = -90 + (i - 3) * 22
        length = (30 - abs(i - 3) * 3) * scale
        lx = x + math.cos(math.radians(a)) * length * 0.55
        ly = bottom - 22 * scale + math.sin(math.radians(a)) * length * 0.55
        out.append(ellipse(lx, ly, 5.0 * scale, length * 0.5, rotate=a + 90,
                           **ink(0.8, pale(MINT, 0.3 + 0.06 * (i % 3)))))
    pot = [(x - 12 * scale, bottom - 24 * scale), (x + 12 * scale, bottom - 24 * scale),
           (x + 9 * scale, bottom), (x - 9 * scale, bottom)]
    out += [path(rounded_polygon(pot, 2.5), **ink(fill=pale(colour, 0.4))),
            rect(x - 13 * scale, bottom - 26 * scale, 26 * scale, 5 * scale, 2,
                 **ink(0.8, pale(colour, 0.25))),
            path(heart(x, bottom - 12 * scale, 2.6 * scale), fill=WARM_WHITE, opacity=0.8)]
    return out


# ---- right: the vanity mirror and a shelf -----------------------------------------------------------------


def vanity_mirror(cx, cy):
    rx, ry = 30.0, 38.0
    out = [ellipse(cx, cy, rx + 5, ry + 5, **ink(fill=pale(YELLOW, 0.4))),
           ellipse(cx, cy, rx, ry, **ink(fill=pale(SKY, 0.62)))]
    out += [shine(f"M{cx - 18} {cy + 18}L{cx + 6} {cy - 30}", 5, 0.55),
            shine(f"M{cx - 8} {cy + 26}L{cx + 14} {cy - 18}", 2.4, 0.55)]
    for k in range(12):  # bulbs round the frame
        a = 2 * math.pi * k / 12
        bx, by = cx + (rx + 5) * math.cos(a), cy + (ry + 5) * math.sin(a)
        out += [circle(bx, by, 4.2, fill=pale(YELLOW, 0.5), opacity=0.45),
                circle(bx, by, 2.6, **ink(0.6, WARM_WHITE))]
    out.append(path(sparkle(cx + 14, cy - 22, 4), fill=WARM_WHITE, opacity=0.9))
    # a small dressing table under it, standing on the floor
    leg_h = FLOOR_TOP + 3 - cy - 60
    out += [rect(cx - 37, cy + 60, 5, leg_h, 2, **ink(0.8, pale(LAVENDER, 0.45))),
            rect(cx + 32, cy + 60, 5, leg_h, 2, **ink(0.8, pale(LAVENDER, 0.45))),
            rect(cx - 44, cy + 50, 88, 6, 2.5, **ink(fill=WARM_WHITE)),
            rect(cx - 40, cy + 56, 80, 14, 2, **ink(fill=pale(LAVENDER, 0.6))),
            rect(cx - 36, cy + 59, 34, 8, 2, **ink(0.6, pale(LAVENDER, 0.45))),
            rect(cx + 2, cy + 59, 34, 8, 2, **ink(0.6, pale(LAVENDER, 0.45))),
            circle(cx - 19, cy + 63, 1.3, **ink(0.5, pale(YELLOW, 0.2))),
            circle(cx + 19, cy + 63, 1.3, **ink(0.5, pale(YELLOW, 0.2)))]
    out += bottle(cx - 30, cy + 38, 8, 12, PINK, YELLOW)
    out += bottle(cx + 20, cy + 36, 9, 14, SKY, PINK, pump=True)
    return out


def right_wall():
    out = vanity_mirror(345, 74)
    out += shelf(390, 58, 62)
    out += [rect(398, 44, 13, 14, 4, **ink(fill=pale(PINK, 0.45))),
            rect(397, 40.5, 15, 5, 2, **ink(0.8, pale(MINT, 0.3)))]
    out += small_plant(426, 58)
    for k in range(5):  # trailing leaves from the shelf plant
        out.append(ellipse(430 + k * 1.5, 64 + k * 7, 2.6, 4.0, rotate=20 - k * 12,
                           **ink(0.6, pale(MINT, 0.4))))
    out += [rect(387, 80, 18, 22, 2.5, **ink(fill=WARM_WHITE)),  # a little framed heart
            rect(390, 83, 12, 16, 1.5, fill=pale(SKY, 0.5)), path(heart(396, 91, 3.2), fill=pale(PINK, 0.3))]
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    folder = os.path.join(root, "Sprite", "Background")
    os.makedirs(folder, exist_ok=True)
    defs = "\n".join([
        linear_gradient("wall", 0, 0, 0, WALL_BOTTOM, [(0.0, mix(pale(PINK, 0.9), CREAM, 0.3)),
                                                        (1.0, CREAM)]),
        linear_gradient("floor", 0, FLOOR_TOP, 0, H, [(0.0, mix(CREAM, CORAL, 0.22)),
                                                      (1.0, mix(CREAM, CORAL, 0.32))]),
        linear_gradient("sky", 0, 28, 0, 118, [(0.0, pale(SKY, 0.45)), (1.0, pale(SKY, 0.8))]),
    ])
    body = wall() + bunting() + dado_and_floor() + window() + left_wall() + right_wall()
    body += floor_plant(30, 186, 1.0, CORAL) + floor_plant(424, 188, 1.1, LAVENDER)
    note = "start stage background: 4.5 x 2 scene units (covers 20:9; the window stays in a portrait crop)"
    with open(os.path.join(folder, "start.svg"), "w", encoding="utf-8") as f:
        f.write(svg_doc(W, H, "\n".join(body), note, defs=defs))
    print("background: start.svg")


if __name__ == "__main__":
    main()
