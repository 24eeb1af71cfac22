"""Writes the styling instruments of the salon and their effects, assets/Sprite/Instrument/ and
assets/Sprite/FX/:

  hair_dryer.svg       the dryer seen from the side, nozzle pointing down: the picture's bottom centre is
                       the nozzle's mouth (the game turns the dryer so the nozzle faces the head)
  hair_dryer_air.svg   the air stream below the nozzle, shown while the dryer blows
  comb.svg             a wide-tooth comb, teeth down
  hair_iron_<i>.svg    the five irons, one per strand form, plates at the bottom, cord at the top:
                       0 flat plates (straight), 1 wave plates (wavy), 2 round barrel with a clamp (curly),
                       3 zigzag crimping plates (zigzag), 4 cone wand with a spiral groove (spiral);
                       each in its own colour, the plates carry the pattern of the form they give
  scissors.svg         open scissors, blades up
  shampoo_grow.svg     the hair-growing shampoo, a squeeze bottle held upside down, a sprout on its label
  FX/steam.svg, FX/hot_air.svg, FX/snip.svg, FX/grow_sparkle.svg
                       particles: a steam puff, a warm air swirl, a snipped lock, a growing twinkle. They are
                       drawn near white, because the particle colour multiplies them (the snippets take the
                       colour of the cut strand).

100 units are 1 scene unit; every outline is about 1.5 % of the picture's height.

Usage: python3 tools/assets/make_instruments_style.py [assets dir]
"""

import math
import os
import sys

from curves import polyline, smooth_closed, smooth_open
from svg import (CORAL, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse, filled,
                 group, line_style, linear_gradient, outlined, path, poly, rect, rounded_polygon, shade,
                 sparkle, svg_doc, tint)

STEEL = tint(LAVENDER, 0.72)


def glint(x, y, rx, ry, rotate=-30, opacity=0.75):
    return ellipse(x, y, rx, ry, rotate=rotate, fill=WARM_WHITE, opacity=opacity)


# ---- hair dryer ---------------------------------------------------------------------------------------------

DRYER_W, DRYER_H = 56.0, 64.0


def hair_dryer():
    line = DRYER_H * 0.015
    body = SKY
    drum = ("circle", {"cx": 22.0, "cy": 19.0, "r": 16.0}, body)
    nozzle = ("path", {"d": rounded_polygon([(12.0, 26.0), (32.0, 26.0), (28.5, 62.0), (15.5, 62.0)], 2.4)},
              body)
    handle = ("path", {"d": rounded_polygon([(31.0, 12.0), (53.0, 20.0), (51.0, 29.0), (31.0, 24.0)], 4.0)},
              PINK)
    parts = outlined([handle, drum, nozzle], line)
    parts += [
        # shadow side of the drum and the nozzle, then the mouth ring
        poly([(26.5, 31.0), (30.4, 31.0), (28.3, 54.0), (25.0, 54.0)], 1.5, fill=shade(body, 0.14)),
        path("M27 31A15 15 0 0 0 35.5 22", **line_style(2.4, shade(body, 0.14))),
        rect(14.4, 55.0, 15.2, 7.0, 2.2, **filled(shade(body, 0.28), line * 0.7)),
        # the back vent: a grille in a lighter disc
        circle(20.0, 18.0, 10.0, **filled(tint(body, 0.55), line * 0.7)),
        path("M14 14H26M12.5 18H27.5M14 22H26", **line_style(line * 0.7)),
        # the handle's switch and its shade
        path("M38 24L50.5 27", **line_style(line * 0.6, shade(PINK, 0.25))),
        rect(40.0, 17.3, 6.0, 4.0, 1.6, **filled(YELLOW, line * 0.6), transform="rotate(20 43 19.3)"),
        # highlights
        glint(14.0, 9.0, 5.5, 2.2, rotate=-35),
        rect(16.5, 30.0, 2.6, 20.0, 1.3, fill=WARM_WHITE, opacity=0.6),
    ]
    return parts


AIR_W, AIR_H = 60.0, 70.0


def hair_dryer_air():
    """A soft cone of warm air spreading down from the nozzle's mouth (top centre), with wind curls."""
    cx = AIR_W / 2
    cone = path(f"M{cx - 6} 0L{cx + 6} 0Q{AIR_W - 2} {AIR_H * 0.7} {AIR_W - 6} {AIR_H - 4}"
                f"Q{cx} {AIR_H + 4} 6 {AIR_H - 4}Q2 {AIR_H * 0.7} {cx - 6} 0Z", fill="url(#air)")
    defs = linear_gradient("air", 0, 0, 0, AIR_H, [(0, tint(SKY, 0.35)), (0.6, tint(SKY, 0.7)),
                                                   (1, WARM_WHITE)])
    curls = []
    for k, (x0, amp) in enumerate(((cx - 12, 3.0), (cx, 3.6), (cx + 12, 3.0))):
        pts = [(x0 + (x0 - cx) * 0.5 * t + amp * math.sin(t * 9 + k), 8 + t * (AIR_H - 20))
               for t in [i / 12 for i in range(13)]]
        curls.append(path(smooth_open(pts), **line_style(1.6, WARM_WHITE), opacity=0.9))
    return [group([cone], opacity="0.75")] + curls, defs


# ---- comb ---------------------------------------------------------------------------------------------------

COMB_W, COMB_H = 60.0, 26.0


def comb():
    line = COMB_H * 0.025
    colour = MINT
    teeth = [("rect", {"x": 6.0 + 4.4 * k, "y": 7.0, "width": 2.6, "height": 17.5, "rx": 1.3}, colour)
             for k in range(12)]
    spine = [("path", {"d": rounded_polygon([(2.5, 2.0), (57.5, 2.0), (57.5, 10.5), (2.5, 10.5)], 4.0)},
              colour)]
    return outlined(teeth + spine, line) + [
        rect(3.6, 8.0, 52.8, 2.4, 1.2, fill=shade(colour, 0.18)),
        rect(8.0, 3.6, 30.0, 1.8, 0.9, fill=WARM_WHITE, opacity=0.7),
        circle(50.0, 6.2, 1.6, fill=PINK), circle(45.0, 6.2, 1.2, fill=YELLOW)]


# ---- hair irons ---------------------------------------------------------------------------------------------

IRON_W, IRON_H = 30.0, 76.0
IRON_COLOURS = [SKY, MINT, PINK, YELLOW, LAVENDER]


def iron_handle(colour, line):
    """The cord, the handle and the hinge shared by the irons; the head is drawn below y = 34."""
    cord = path("M15 0Q11 4 15 7", **line_style(line * 1.6, shade(colour, 0.5)))
    handle = ("path", {"d": rounded_polygon([(9.0, 6.0), (21.0, 6.0), (22.0, 36.0), (8.0, 36.0)], 4.5)},
              colour)
    return cord, handle


def iron_details(colour, line):
    return [rect(9.6, 24.0, 10.8, 3.2, 1.6, fill=shade(colour, 0.2)),  # grip band
            circle(15.0, 14.0, 2.4, **filled(CORAL, line * 0.6)),  # power light
            circle(14.4, 13.4, 0.7, fill=WARM_WHITE),
            rect(11.0, 8.5, 2.2, 12.0, 1.1, fill=WARM_WHITE, opacity=0.6)]


def plate_face(pattern, x0, x1, y0, y1, line, face):
    """The heated face of a plate: a light strip whose centre line follows the pattern."""
    ys = [y0 + (y1 - y0) * i / 24 for i in range(25)]
    a = [(x0 + pattern(y), y) for y in ys]
    b = [(x1 + pattern(y), y) for y in reversed(ys)]
    return path(polyline(a + b, closed=True), **filled(face, line * 0.6))


def iron(index):
    line = IRON_H * 0.015
    colour = IRON_COLOURS[index]
    cord, handle = iron_handle(colour, line)
    face = tint(STEEL, 0.2)
    parts = [cord]
    if index in (0, 1, 3):
        pattern = {
            0: lambda y: 0.0,
            1: lambda y: 2.2 * math.sin((y - 34) / 38 * 3 * math.pi),
            3: lambda y: 2.4 * (abs(((y - 34) / 38 * 5) % 2 - 1) * 2 - 1),
        }[index]
        head = [("path", {"d": rounded_polygon([(5.0, 33.0), (14.2, 33.0), (14.2, 73.0), (5.0, 73.0)], 2.5)},
                 colour),
                ("path", {"d": rounded_polygon([(15.8, 33.0), (25.0, 33.0), (25.0, 73.0), (15.8, 73.0)], 2.5)},
                 shade(colour, 0.08))]
        parts += outlined([handle] + head, line)
        parts += [plate_face(pattern, 8.0, 12.6, 37.0, 70.0, line, face),
                  plate_face(pattern, 17.4, 22.0, 37.0, 70.0, line, shade(face, 0.08))]
        # the pattern drawn as ridges on the faces, so the form reads at a glance
        for x in (10.3, 19.7):
            ys = [37 + 33 * i / 40 for i in range(41)]
            parts.append(path(smooth_open([(x + pattern(y), y) for y in ys]),
                              **line_style(line * 0.5, shade(colour, 0.35))))
        parts += [rect(6.2, 35.0, 1.4, 34.0, 0.7, fill=WARM_WHITE, opacity=0.55)]
    elif index == 2:
        barrel = ("rect", {"x": 9.5, "y": 33.0, "width": 11.0, "height": 40.0, "rx": 5.5}, face)
        clamp = ("path", {"d": rounded_polygon([(19.0, 34.0), (25.5, 36.0), (25.5, 64.0), (19.0, 66.0)], 2.5)},
                 colour)
        lever = ("path", {"d": rounded_polygon([(21.0, 30.0), (27.0, 24.0), (28.5, 26.0), (23.5, 34.0)], 1.2)},
                 colour)
        parts += outlined([handle, lever, barrel, clamp], line)
        # the curl the barrel gives: round rings across it
        parts += [path(f"M10.5 {y}Q15 {y + 2.4} 19.5 {y}", **line_style(line * 0.5, shade(STEEL, 0.3)))
                  for y in (40.0, 47.0, 54.0, 61.0, 68.0)]
        parts += [rect(11.3, 36.0, 1.8, 33.0, 0.9, fill=WARM_WHITE, opacity=0.8),
                  rect(20.5, 38.0, 1.4, 24.0, 0.7, fill=WARM_WHITE, opacity=0.5)]
    else:
        cone = ("path", {"d": rounded_polygon([(8.0, 33.0), (22.0, 33.0), (17.0, 73.0), (13.0, 73.0)], 2.8)},
                face)
        parts += outlined([handle, cone], line)
        # a spiral groove winding down the cone: the spiral it gives
        turns = []
        for i in range(0, 121):
            t = i / 120
            y = 35 + 36 * t
            half = 7.0 - 5.0 * t
            turns.append((15 + half * math.sin(t * 6 * math.pi), y))
        parts.append(path(smooth_open(turns), **line_style(line * 0.6, shade(colour, 0.3))))
        parts.append(rect(10.2, 36.0, 1.5, 20.0, 0.75, fill=WARM_WHITE, opacity=0.7))
        parts.append(circle(15.0, 73.0, 1.6, **filled(colour, line * 0.5)))
    parts += iron_details(colour, line)
    return parts


# ---- scissors -----------------------------------------------------------------------------------------------

SCISSORS_W, SCISSORS_H = 44.0, 50.0


def scissors():
    line = SCISSORS_H * 0.015
    pivot = (22.0, 24.0)
    parts = []
    halves = (((30.0, 42.0), (9.0, 2.5), shade(PINK, 0.1)), ((14.0, 42.0), (35.0, 2.5), PINK))
    for ring, tip, arm_colour in halves:
        dx, dy = tip[0] - pivot[0], tip[1] - pivot[1]
        length = math.hypot(dx, dy)
        nx, ny = -dy / length, dx / length
        back = (pivot[0] - dx / length * 3.0, pivot[1] - dy / length * 3.0)
        blade = [(back[0] + nx * 3.4, back[1] + ny * 3.4), (tip[0] + nx * 0.9, tip[1] + ny * 0.9),
                 (tip[0] - nx * 0.7, tip[1] - ny * 0.7), (back[0] - nx * 1.8, back[1] - ny * 1.8)]
        arm = f"M{pivot[0]} {pivot[1]}L{ring[0] + (pivot[0] - ring[0]) * 0.4} {ring[1] - 6.0}"
        parts += [path(arm, **line_style(3.6 + 2 * line)), path(arm, **line_style(3.6, arm_colour)),
                  circle(*ring, 5.6, **line_style(3.6 + 2 * line)),
                  circle(*ring, 5.6, **line_style(3.6, arm_colour)),
                  poly(blade, 1.8, **filled(STEEL, line)),
                  path(f"M{pivot[0] + dx * 0.25 + nx * 0.9} {pivot[1] + dy * 0.25 + ny * 0.9}"
                       f"L{pivot[0] + dx * 0.8 + nx * 0.4} {pivot[1] + dy * 0.8 + ny * 0.4}",
                       **line_style(1.0, WARM_WHITE))]
    parts += [circle(*pivot, 2.2, **filled(YELLOW, line)), circle(pivot[0] - 0.6, pivot[1] - 0.6, 0.7,
                                                                 fill=WARM_WHITE)]
    return parts


# ---- hair-growing shampoo ---------------------------------------------------------------------------------

BOTTLE_W, BOTTLE_H = 36.0, 58.0


def shampoo_grow():
    """Upside down: the flip cap at the bottom centre is where the drops come out."""
    line = BOTTLE_H * 0.015
    colour = MINT
    body = ("path", {"d": smooth_closed([(6.0, 4.0), (30.0, 4.0), (32.5, 20.0), (30.0, 40.0), (22.0, 44.0),
                                         (14.0, 44.0), (6.0, 40.0), (3.5, 20.0)], 0.8)}, colour)
    cap = ("path", {"d": rounded_polygon([(11.0, 42.0), (25.0, 42.0), (23.0, 52.0), (13.0, 52.0)], 2.5)},
           PINK)
    tip = ("path", {"d": rounded_polygon([(15.5, 51.0), (20.5, 51.0), (19.2, 57.0), (16.8, 57.0)], 1.4)}, PINK)
    parts = outlined([tip, cap, body], line)
    parts += [
        path("M27 8Q31 20 28 38Q24 42 20 42Q27 30 27 8Z", fill=shade(colour, 0.15)),
        # label with a sprout: the hair grows
        rect(8.5, 14.0, 19.0, 20.0, 5.0, **filled(WARM_WHITE, line * 0.6)),
        path("M18 31Q18 25 18 20", **line_style(line * 0.8, shade(MINT, 0.45))),
        path("M18 24Q12 23 11 17Q17 17 18 24Z", **filled(tint(MINT, 0.1), line * 0.5)),
        path("M18 21Q23 19 25 14Q19 14 18 21Z", **filled(shade(MINT, 0.1), line * 0.5)),
        path(sparkle(24.5, 28.0, 2.6), fill=YELLOW),
        rect(13.5, 46.0, 9.0, 1.6, 0.8, fill=shade(PINK, 0.2)),
        glint(9.0, 10.0, 2.0, 5.0, rotate=10),
    ]
    return parts


# ---- particles ------------------------------------------------------------------------------------------------


def steam():
    """A soft cloud puff, 24 x 24."""
    puffs = [(12, 14, 7), (7, 12, 5), (17, 11, 5.5), (12, 8, 5)]
    return [group([circle(x, y, r, fill=WARM_WHITE) for x, y, r in puffs], opacity="0.85"),
            circle(10, 8, 2.0, fill="#ffffff")]


def hot_air():
    """A warm swirl of air, 24 x 24."""
    d = "M3 15Q8 9 13 13Q17 17 20 12Q21 9 18 8"
    return [path(d, **line_style(3.4, WARM_WHITE)), path("M5 20Q10 17 15 19", **line_style(2.2, "#ffffff"))]


def snip():
    """A little cut lock, 12 x 24: a curved tapering wisp, drawn light so it takes the strand's colour."""
    d = "M5 1Q9 1 9 6Q8 14 10 22Q7 23 5 17Q3 10 3 5Q3 1 5 1Z"
    return [path(d, fill="#f6eee6", stroke="#c9b6a8", stroke_width=0.6, stroke_linejoin="round"),
            path("M5.5 4Q6 11 7.8 19", **line_style(0.8, "#ffffff"))]


def grow_sparkle():
    """A growing twinkle: a four-pointed star with a small leaf, 20 x 20."""
    return [path(sparkle(10, 10, 9, plump=0.2), fill="#ffffff"),
            path("M13 14Q17 13 18 9Q14 10 13 14Z", fill="#eafff6"),
            circle(10, 10, 1.6, fill="#ffffff")]


PICTURES = {
    "Instrument/hair_dryer": (DRYER_W, DRYER_H, hair_dryer, "the hair dryer, nozzle down"),
    "Instrument/comb": (COMB_W, COMB_H, comb, "the comb, teeth down"),
    "Instrument/scissors": (SCISSORS_W, SCISSORS_H, scissors, "open scissors, blades up"),
    "Instrument/shampoo_grow": (BOTTLE_W, BOTTLE_H, shampoo_grow, "the hair-growing shampoo, cap down"),
    "FX/steam": (24.0, 24.0, steam, "steam puff particle, drawn white"),
    "FX/hot_air": (24.0, 24.0, hot_air, "hot-air swirl particle, drawn white"),
    "FX/snip": (12.0, 24.0, snip, "snipped lock particle, drawn light for the strand's colour"),
    "FX/grow_sparkle": (20.0, 20.0, grow_sparkle, "growing sparkle particle, drawn white"),
}
IRON_FORMS = ["straight", "wavy", "curly", "zigzag", "spiral"]


def write(folder, name, width, height, body, note, defs=""):
    with open(os.path.join(folder, f"{name}.svg"), "w", encoding="utf-8") as f:
        f.write(svg_doc(width, height, "\n".join(body), f"{note}: {width / 100:g} x {height / 100:g} scene units",
                        defs))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    sprites = os.path.join(root, "Sprite")
    for sub in ("Instrument", "FX"):
        os.makedirs(os.path.join(sprites, sub), exist_ok=True)
    for name, (w, h, draw, note) in PICTURES.items():
        write(sprites, name, w, h, draw(), note)
    air, defs = hair_dryer_air()
    write(sprites, "Instrument/hair_dryer_air", AIR_W, AIR_H, air, "the dryer's air stream, mouth at the top",
          defs)
    for i, form in enumerate(IRON_FORMS):
        write(sprites, f"Instrument/hair_iron_{i}", IRON_W, IRON_H, iron(i),
              f"hair iron {i}, which gives the {form} form, plates down")
    print(f"styling instruments: {len(PICTURES) + 1 + len(IRON_FORMS)} pictures")


if __name__ == "__main__":
    main()
