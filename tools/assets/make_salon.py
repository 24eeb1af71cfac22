"""Writes the salon stage's pictures, assets/Sprite/Salon/*.svg.

- backdrop: the wide salon wall the stations slide along (7 x 2 scene units): shelves of towels, an arched
  window whose glass is left open (the sky is drawn behind it), a shelf for the radio under the clock, a
  vanity mirror, a shelf of colour bottles and a photo corner with fairy lights; mint dado, wooden floor.
- sky, sky_hills, sun, cloud: the view through the window; the clouds drift, the sun sways.
- radio, note; clock, hand_hour, hand_minute, hand_second (hands drawn pointing up from the centre).
- chair: the salon chair behind the client; tray: the instrument panel of a station.
- button_<colour>, button_shadow, icon_*: the instrument buttons; tab_idle, tab_chosen, tab_icon_0..7.
- finger_up, finger_press, help_sparkle: the first-play hints.

Sizes: 100 file units to 1 scene unit. Usage: python3 tools/assets/make_salon.py [assets dir]
"""

import math
import os
import sys

from svg import (CORAL, CREAM, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse, group,
                 heart, linear_gradient, mix, path, poly, rect, shade, sparkle, star, svg_doc, tint)

W, H = 700.0, 200.0
WALL_BOTTOM, FLOOR_TOP = 148.0, 172.0
WIN_X, WIN_TOP, WIN_BOTTOM, WIN_R = 178.0, 30.0, 128.0, 50.0  # the window's glass (arch radius WIN_R)
STRONG = 1.6  # outline of the objects the child touches


def ink(width=0.9, fill="none", opacity=0.45):
    return {"fill": fill, "stroke": OUTLINE, "stroke_opacity": opacity, "stroke_width": width,
            "stroke_linejoin": "round", "stroke_linecap": "round"}


def solid(fill, width=STRONG):
    return {"fill": fill, "stroke": OUTLINE, "stroke_width": width, "stroke_linejoin": "round",
            "stroke_linecap": "round"}


def pale(colour, amount=0.6):
    return tint(colour, amount)


def shine(d, width, opacity=0.6):
    return path(d, fill="none", stroke=WARM_WHITE, stroke_width=width, stroke_opacity=opacity,
                stroke_linecap="round")


def glass_top(x):
    """The glass's top edge at x (the arch), or None outside the window."""
    dx = x - WIN_X
    if abs(dx) > WIN_R:
        return None
    return WIN_TOP + WIN_R - math.sqrt(WIN_R * WIN_R - dx * dx)


# ---- the backdrop -----------------------------------------------------------------------------------------


def wall():
    arch = (f"M{WIN_X - WIN_R} {WIN_BOTTOM}V{WIN_TOP + WIN_R}A{WIN_R} {WIN_R} 0 0 1 {WIN_X + WIN_R} "
            f"{WIN_TOP + WIN_R}V{WIN_BOTTOM}Z")
    out = [path(f"M0 0H{W}V{WALL_BOTTOM}H0Z{arch}", fill="url(#wall)", fill_rule="evenodd")]
    for k in range(int(W // 30) + 1):
        x = k * 30.0 + 3
        # stripes stop at the window's glass: above the arch and below the sill
        tops = [glass_top(x + d) for d in (0, 6, 12)]
        if any(t is not None for t in tops):
            top = min(t for t in tops if t is not None)
            out.append(rect(x, 0, 12, max(top - 1, 0), fill=pale(PINK, 0.86)))
            out.append(rect(x, WIN_BOTTOM, 12, WALL_BOTTOM - WIN_BOTTOM, fill=pale(PINK, 0.86)))
        else:
            out.append(rect(x, 0, 12, WALL_BOTTOM, fill=pale(PINK, 0.86)))
        for j in range(int(WALL_BOTTOM // 32)):
            hx, hy = x + 21, 16 + j * 32
            if abs(hx - WIN_X) < WIN_R + 8 and hy < WIN_BOTTOM + 4:
                continue
            out.append(path(heart(hx, hy, 1.6), fill=pale(LAVENDER, 0.7), opacity=0.55))
    return out


def dado_and_floor():
    out = [rect(0, WALL_BOTTOM, W, FLOOR_TOP - WALL_BOTTOM, fill=pale(MINT, 0.72))]
    for k in range(14):
        out.append(rect(8 + k * 50, WALL_BOTTOM + 6, 40, FLOOR_TOP - WALL_BOTTOM - 11, 3, **ink(0.6, pale(MINT, 0.62))))
    out += [rect(-2, WALL_BOTTOM - 3, W + 4, 5, 2, **ink(fill=WARM_WHITE)),
            rect(0, FLOOR_TOP, W, H - FLOOR_TOP, fill="url(#floor)"),
            rect(-2, FLOOR_TOP - 2, W + 4, 4.5, 1.5, **ink(fill=WARM_WHITE))]
    for k in range(24):
        x = 14 + k * 30
        out.append(path(f"M{x} {FLOOR_TOP + 2.5}L{x + 4} {H}", **ink(0.6)))
    out.append(path(f"M0 {FLOOR_TOP + 12}H{W}", **ink(0.5)))
    return out


def bunting(x0, x1, y=8.0, sag=12.0):
    colours = [PINK, YELLOW, MINT, SKY, LAVENDER, CORAL]
    out = [path(f"M{x0} {y}Q{(x0 + x1) / 2} {y + 2 * sag} {x1} {y}", **ink(0.7))]
    count = max(int((x1 - x0) / 26), 2)
    for k in range(1, count):
        t = k / count
        x = x0 + (x1 - x0) * t
        yy = y + 2 * sag * 2 * t * (1 - t)
        flag = [(x - 5.5, yy), (x + 5.5, yy), (x, yy + 11)]
        out.append(poly(flag, 1.2, **ink(0.7, pale(colours[k % len(colours)], 0.45))))
    return out


def window():
    cx = WIN_X
    frame_r = WIN_R + 7
    frame = (f"M{cx - frame_r} {WIN_BOTTOM + 2}V{WIN_TOP + WIN_R}A{frame_r} {frame_r} 0 0 1 {cx + frame_r} "
             f"{WIN_TOP + WIN_R}V{WIN_BOTTOM + 2}H{cx + WIN_R}V{WIN_TOP + WIN_R}A{WIN_R} {WIN_R} 0 0 0 "
             f"{cx - WIN_R} {WIN_TOP + WIN_R}V{WIN_BOTTOM + 2}Z")
    out = [path(frame, **ink(fill=WARM_WHITE)),
           rect(cx - 2, WIN_TOP, 4, WIN_BOTTOM - WIN_TOP, 1, **ink(0.7, WARM_WHITE)),  # the bars
           rect(cx - WIN_R, 86, 2 * WIN_R, 4, 1, **ink(0.7, WARM_WHITE)),
           rect(cx - 64, WIN_BOTTOM - 1, 128, 8, 3, **ink(fill=WARM_WHITE)),  # the sill
           rect(cx - 62, WIN_BOTTOM + 4, 124, 2, 1, fill=shade(CREAM, 0.08))]
    # curtains, tied back, and their rod
    out += [rect(cx - 90, 16, 180, 4, 2, **ink(0.7, pale(LAVENDER, 0.45))),
            circle(cx - 92, 18, 3.4, **ink(0.7, pale(LAVENDER, 0.3))),
            circle(cx + 92, 18, 3.4, **ink(0.7, pale(LAVENDER, 0.3)))]
    for side in (-1, 1):
        x_out = cx + side * 86
        x_in = cx + side * 60
        d = (f"M{x_out} 18C{x_out} 60 {x_out + side * 2} 100 {x_out} 136"
             f"Q{x_out - side * 8} 140 {x_in + side * 6} 136C{x_in - side * 2} 112 {x_in + side * 14} 92 "
             f"{x_in + side * 8} 74C{x_in} 52 {x_in + side * 2} 30 {x_in} 18Z")
        out += [path(d, **ink(fill=pale(PINK, 0.55))),
                path(f"M{x_out - side * 10} 24C{x_out - side * 9} 60 {x_out - side * 12} 100 {x_out - side * 10} 132",
                     **ink(0.6)),
                rect(x_in + side * 2 - 9, 86, 18, 6, 3, **ink(0.7, pale(LAVENDER, 0.35)))]
    return out


def shelf(x, y, width):
    return [rect(x, y, width, 4.5, 2, **ink(fill=WARM_WHITE)),
            path(f"M{x + 6} {y + 4.5}L{x + 6} {y + 12}L{x + 14} {y + 4.5}", **ink(0.7, WARM_WHITE)),
            path(f"M{x + width - 6} {y + 4.5}L{x + width - 6} {y + 12}L{x + width - 14} {y + 4.5}",
                 **ink(0.7, WARM_WHITE))]


def bottle(x, bottom, w, h, colour, cap):
    top = bottom - h
    return [rect(x, top, w, h, w * 0.3, **ink(fill=pale(colour, 0.4))),
            rect(x + w * 0.25, top - h * 0.22, w * 0.5, h * 0.24, 1.5, **ink(0.7, pale(cap, 0.3))),
            rect(x + w * 0.2, top + h * 0.3, w * 0.6, h * 0.35, 1.5, fill=WARM_WHITE, opacity=0.8),
            shine(f"M{x + w * 0.8} {top + 3}V{bottom - 3}", 1.4, 0.6)]


def towels(x, bottom):
    out = []
    for k, c in enumerate((SKY, PINK, MINT, YELLOW)):
        y = bottom - 7 * (k + 1)
        out += [rect(x, y, 34, 7, 3.5, **ink(0.7, pale(c, 0.45))), shine(f"M{x + 4} {y + 2.5}H{x + 26}", 1.2, 0.7)]
    return out


def plant(x, bottom, colour):
    out = [path(f"M{x - 8} {bottom - 12}H{x + 8}L{x + 6} {bottom}H{x - 6}Z", **ink(0.8, pale(colour, 0.4)))]
    for a in (-40, -15, 12, 38):
        r = math.radians(a - 90)
        tx, ty = x + 14 * math.cos(r), bottom - 12 + 14 * math.sin(r)
        out.append(ellipse((x + tx) / 2, (bottom - 12 + ty) / 2, 3.4, 8, rotate=a, **ink(0.7, pale(MINT, 0.35))))
    return out


def left_wall():
    out = shelf(14, 62, 92) + shelf(14, 112, 92)
    out += towels(22, 62) + bottle(64, 62, 12, 20, PINK, MINT) + bottle(82, 62, 10, 15, LAVENDER, YELLOW)
    out += plant(36, 112, CORAL) + bottle(60, 112, 11, 17, SKY, PINK) + bottle(78, 112, 12, 22, YELLOW, CORAL)
    return out


def radio_corner():
    x = 300.0
    out = shelf(x - 44, 122, 88)  # the radio stands on it (a sprite of its own)
    out += plant(x + 32, 122, LAVENDER)
    return out


def vanity_mirror(cx, cy):
    rx, ry = 34.0, 44.0
    out = [ellipse(cx, cy, rx + 6, ry + 6, **ink(fill=pale(YELLOW, 0.4))),
           ellipse(cx, cy, rx, ry, **ink(fill=pale(SKY, 0.62))),
           shine(f"M{cx - 20} {cy + 20}L{cx + 6} {cy - 34}", 5, 0.55),
           shine(f"M{cx - 9} {cy + 28}L{cx + 15} {cy - 20}", 2.4, 0.55)]
    for k in range(14):
        a = 2 * math.pi * k / 14
        bx, by = cx + (rx + 6) * math.cos(a), cy + (ry + 6) * math.sin(a)
        out += [circle(bx, by, 4.4, fill=pale(YELLOW, 0.5), opacity=0.45), circle(bx, by, 2.7, **ink(0.6, WARM_WHITE))]
    out.append(path(sparkle(cx + 16, cy - 26, 4.5), fill=WARM_WHITE, opacity=0.9))
    return out


def colour_shelves():
    out = shelf(470, 60, 96) + shelf(470, 112, 96)
    colours = [PINK, SKY, YELLOW, MINT, LAVENDER, CORAL]
    for k, c in enumerate(colours):
        out += bottle(476 + k * 15, 60, 10, 16 + (k % 2) * 5, c, WARM_WHITE)
    for k, c in enumerate(reversed(colours)):
        out += bottle(476 + k * 15, 112, 10, 20 - (k % 3) * 3, c, YELLOW)
    return out


def photo_corner():
    out = []
    # fairy lights in two sagging strings
    for x0, x1, y in ((582.0, 700.0, 22.0), (590.0, 700.0, 40.0)):
        out.append(path(f"M{x0} {y}Q{(x0 + x1) / 2} {y + 14} {x1} {y}", **ink(0.6)))
        for k in range(1, 8):
            t = k / 8
            bx = x0 + (x1 - x0) * t
            by = y + 14 * 2 * t * (1 - t) + 3
            c = [YELLOW, PINK, MINT, SKY][k % 4]
            out += [circle(bx, by, 4.2, fill=pale(c, 0.3), opacity=0.5), circle(bx, by, 2.4, **ink(0.5, pale(c, 0.2)))]
    # framed pictures: a heart, a star, a sun
    for x, y, w, h, kind in ((600, 64, 30, 38, "heart"), (640, 58, 40, 30, "star"), (646, 98, 26, 30, "sun")):
        out += [rect(x, y, w, h, 3, **ink(fill=WARM_WHITE)), rect(x + 3, y + 3, w - 6, h - 6, 2, fill=pale(SKY, 0.55))]
        cx, cy = x + w / 2, y + h / 2
        if kind == "heart":
            out.append(path(heart(cx, cy, 7), fill=pale(PINK, 0.25)))
        elif kind == "star":
            out.append(path(star(cx, cy, 9, 4, 1.2), fill=pale(YELLOW, 0.2)))
        else:
            out.append(circle(cx, cy, 6, fill=pale(YELLOW, 0.2)))
    out += plant(612, 146, PINK)
    return out


def backdrop():
    body = wall() + bunting(-10, 110) + bunting(246, 362) + bunting(450, 590) + dado_and_floor() + window()
    body += left_wall() + radio_corner() + vanity_mirror(405, 78) + colour_shelves() + photo_corner()
    defs = "\n".join([
        linear_gradient("wall", 0, 0, 0, WALL_BOTTOM, [(0.0, mix(pale(PINK, 0.9), CREAM, 0.3)), (1.0, CREAM)]),
        linear_gradient("floor", 0, FLOOR_TOP, 0, H, [(0.0, mix(CREAM, CORAL, 0.22)), (1.0, mix(CREAM, CORAL, 0.32))]),
    ])
    return svg_doc(W, H, "\n".join(body), "salon backdrop: 7 x 2 scene units; the window's glass is open", defs)


# ---- the view through the window --------------------------------------------------------------------------


def sky():
    s = 2 * WIN_R + 12
    defs = linear_gradient("blue", 0, 0, 0, s, [(0.0, pale(SKY, 0.35)), (1.0, pale(SKY, 0.78))])
    return svg_doc(s, s, rect(0, 0, s, s, fill="url(#blue)"), "sky behind the salon window: 1.12 x 1.12", defs)


def sky_hills():
    s = 2 * WIN_R + 12
    body = [path(f"M0 {s - 30}Q{s * 0.3} {s - 44} {s * 0.55} {s - 32}Q{s * 0.8} {s - 42} {s} {s - 34}V{s}H0Z",
                 fill=pale(MINT, 0.45)),
            path(f"M0 {s - 18}Q{s * 0.35} {s - 30} {s * 0.6} {s - 19}Q{s * 0.8} {s - 25} {s} {s - 20}V{s}H0Z",
                 fill=pale(MINT, 0.22))]
    for x, y in ((s * 0.22, s - 35), (s * 0.72, s - 30)):
        body += [rect(x - 1.2, y - 2, 2.4, 8, 1, fill=shade(CORAL, 0.3), opacity=0.6),
                 circle(x, y - 5, 6, fill=pale(MINT, 0.1))]
    return svg_doc(s, s, "\n".join(body), "hills in the salon window: 1.12 x 1.12")


def sun():
    s, c = 34.0, 17.0
    body = [circle(c, c, 16, fill=pale(YELLOW, 0.55), opacity=0.5)]
    for k in range(10):
        a = 2 * math.pi * k / 10
        body.append(path(f"M{c + 10.5 * math.cos(a)} {c + 10.5 * math.sin(a)}L{c + 14.5 * math.cos(a)} {c + 14.5 * math.sin(a)}",
                         stroke=YELLOW, stroke_width=2.4, stroke_linecap="round", fill="none"))
    body += [circle(c, c, 8.5, **solid(YELLOW, 1.0)), circle(c - 3, c - 3, 2.4, fill=WARM_WHITE, opacity=0.8),
             circle(c - 3, c + 1, 0.9, fill=OUTLINE), circle(c + 3, c + 1, 0.9, fill=OUTLINE),
             path(f"M{c - 2.4} {c + 3.4}Q{c} {c + 5.4} {c + 2.4} {c + 3.4}", **ink(0.8, opacity=1))]
    return svg_doc(s, s, "\n".join(body), "sun: 0.34 x 0.34")


def cloud():
    w, h = 34.0, 18.0
    puffs = [(17, 11, 11, 6.5), (11, 9, 7, 5.5), (23, 7, 7.5, 6), (28, 12, 5, 4)]
    body = [ellipse(x, y, rx, ry, fill=WARM_WHITE, stroke=pale(SKY, 0.2), stroke_width=0.8) for x, y, rx, ry in puffs]
    body += [ellipse(x, y, rx, ry, fill=WARM_WHITE) for x, y, rx, ry in puffs]
    body.append(ellipse(16, 14, 9, 2.2, fill=pale(SKY, 0.7), opacity=0.6))
    return svg_doc(w, h, "\n".join(body), "cloud: 0.34 x 0.18")


# ---- radio and clock --------------------------------------------------------------------------------------


def radio():
    w, h = 44.0, 32.0
    body = [path(f"M12 9L26 2", **ink(1.2, opacity=1)), circle(26, 2, 1.8, **solid(CORAL, 1.0)),
            rect(2, 8, 40, 22, 6, **solid(CORAL)), rect(4, 10, 36, 5, 2.5, fill=tint(CORAL, 0.35)),
            circle(14, 20, 7, **solid(pale(CREAM, 0.2), 1.2)), circle(14, 20, 3.5, fill=shade(CREAM, 0.2)),
            rect(25, 14, 13, 5, 2, **solid(pale(YELLOW, 0.3), 1.0)), circle(28, 24.5, 2.4, **solid(MINT, 1.0)),
            circle(35, 24.5, 2.4, **solid(SKY, 1.0)), shine("M6 12H34", 1.4, 0.8)]
    for k in range(3):
        body.append(circle(11 + k * 3, 17.5 + k * 2, 0.8, fill=OUTLINE, opacity=0.5))
    return svg_doc(w, h, "\n".join(body), "radio: 0.44 x 0.32")


def note():
    body = [ellipse(6, 15, 4.2, 3.2, rotate=-20, fill=WARM_WHITE), rect(9, 2, 1.8, 13, 0.8, fill=WARM_WHITE),
            path("M10 2Q15 4 15 9", fill="none", stroke=WARM_WHITE, stroke_width=2, stroke_linecap="round")]
    return svg_doc(18, 20, "\n".join(body), "music note (tinted by the particles): 0.18 x 0.2")


def clock():
    s, c = 36.0, 18.0
    body = [circle(c, c, 16.5, **solid(LAVENDER)), circle(c, c, 13, **solid(WARM_WHITE, 1.0))]
    for k in range(12):
        a = 2 * math.pi * k / 12
        r0 = 10 if k % 3 == 0 else 11
        body.append(path(f"M{c + r0 * math.sin(a)} {c - r0 * math.cos(a)}L{c + 12 * math.sin(a)} {c - 12 * math.cos(a)}",
                         **ink(1.3 if k % 3 == 0 else 0.8, opacity=0.8)))
    body.append(shine(f"M{c - 10} {c - 6}A11 11 0 0 1 {c - 4} {c - 11}", 1.6, 0.9))
    return svg_doc(s, s, "\n".join(body), "wall clock face: 0.36 x 0.36")


def hand(length, width, colour, name):
    """A hand pointing up from the centre of a square picture (so it turns about the clock's centre)."""
    s = 2 * length + 4
    c = s / 2
    body = [rect(c - width / 2, c - length, width, length + width, width / 2, **solid(colour, 0.8)),
            circle(c, c, width * 0.9, **solid(colour, 0.8))]
    return svg_doc(s, s, "\n".join(body), f"{name} of the wall clock, pointing up: {s / 100:.2f} square")


def second_hand(length=12.0):
    """The thin second hand, with a counterweight behind the centre and a round bead near its tip."""
    size = 2 * length + 4
    c = size / 2
    body = [rect(c - 0.8, c - length, 1.6, length + 4.5, 0.8, **solid(PINK, 0.6)),
            circle(c, c - length + 3, 1.7, **solid(PINK, 0.6)), circle(c, c, 2, **solid(PINK, 0.6))]
    return svg_doc(size, size, "\n".join(body), f"second hand of the wall clock, pointing up: {size / 100:.2f} square")


# ---- chair and tray ---------------------------------------------------------------------------------------


def chair():
    # Only the back: the seat and its stand are hidden behind the client and the station's panel.
    w, h = 84.0, 62.0
    body = [rect(4, 2, 76, 58, 24, **solid(PINK)),
            rect(11, 9, 62, 44, 19, fill=tint(PINK, 0.3)),
            path("M20 15Q42 7 64 15", fill="none", stroke=WARM_WHITE, stroke_width=2.6, stroke_opacity=0.8,
                 stroke_linecap="round")]
    for x in (24, 42, 60):
        body.append(circle(x, 30, 1.8, fill=shade(PINK, 0.25)))
    return svg_doc(w, h, "\n".join(body), "salon chair back behind the client: 0.84 x 0.62")


def tray():
    w, h = 270.0, 44.0
    defs = linear_gradient("tray", 0, 6, 0, h, [(0.0, tint(MINT, 0.45)), (1.0, tint(MINT, 0.15))])
    body = [rect(2, 6, w - 4, h - 8, 12, **solid("url(#tray)")),
            rect(0, 2, w, 10, 5, **solid(WARM_WHITE)),
            shine(f"M12 5.5H{w - 12}", 1.6, 0.9),
            rect(14, 18, w - 28, h - 26, 8, fill=tint(MINT, 0.6), opacity=0.7)]
    for x in (40, w / 2, w - 40):
        body.append(path(heart(x, h - 7, 2.2), fill=tint(PINK, 0.3)))
    return svg_doc(w, h, "\n".join(body), "instrument panel of a station: 2.7 x 0.44", defs)


def button_disc(colour):
    s = 64.0
    body = [circle(32, 32, 29, **solid(colour, 2.0)), circle(32, 35, 23, fill=shade(colour, 0.08), opacity=0.35),
            circle(32, 31, 23, fill=tint(colour, 0.35)),
            path("M16 22Q22 12 34 11", fill="none", stroke=WARM_WHITE, stroke_width=4, stroke_opacity=0.85,
                 stroke_linecap="round")]
    return svg_doc(s, s, "\n".join(body), "instrument button: 0.64 round, drawn smaller")


def button_shadow():
    return svg_doc(60, 16, ellipse(30, 8, 28, 7, fill=OUTLINE, opacity=0.22), "button shadow: 0.6 x 0.16")


# ---- icons (60 x 60, drawn at about 0.21) -----------------------------------------------------------------

W2 = 2.6  # icon outline


def s(fill):
    return solid(fill, W2)


def icon_shampoo():
    return [rect(20, 22, 20, 32, 7, **s(SKY)), rect(25, 12, 10, 11, 3, **s(PINK)), rect(27, 6, 14, 6, 3, **s(PINK)),
            rect(23, 30, 14, 12, 3, fill=WARM_WHITE), path(heart(30, 36, 3.6), fill=PINK), shine("M36 27V48", 2.4)]


def icon_shower():
    return [path("M14 50Q10 30 22 20", **ink(3.6, opacity=1)), rect(18, 12, 30, 14, 7, **s(SKY)),
            rect(22, 24, 22, 6, 3, **s(tint(SKY, 0.4)))] + \
           [ellipse(24 + k * 6, 38 + (k % 2) * 5, 2, 3.2, fill=SKY) for k in range(4)]


def icon_towel():
    return [rect(10, 16, 40, 30, 8, **s(PINK)), rect(10, 34, 40, 12, 6, **s(tint(PINK, 0.35))),
            path("M16 24H44", stroke=WARM_WHITE, stroke_width=2.4, stroke_linecap="round", fill="none"),
            path(heart(30, 40, 3), fill=PINK)]


def icon_hairdryer():
    return [rect(26, 34, 10, 20, 4, **s(CORAL)), rect(8, 16, 38, 20, 10, **s(CORAL)),
            rect(44, 19, 10, 14, 3, **s(tint(CORAL, 0.4))), circle(18, 26, 5, **s(tint(CORAL, 0.5))),
            shine("M16 20H36", 2.2)]


def icon_comb():
    teeth = [rect(12 + k * 4.6, 30, 2.6, 16, 1.3, **s(LAVENDER)) for k in range(8)]
    return teeth + [rect(10, 16, 40, 16, 6, **s(LAVENDER)), shine("M16 21H44", 2.2)]


def icon_scissors():
    return [path("M22 40L42 10", **ink(5, opacity=1)), path("M22 40L42 10", stroke=tint(SKY, 0.3), stroke_width=2.6,
                                                             stroke_linecap="round", fill="none"),
            path("M38 40L18 10", **ink(5, opacity=1)), path("M38 40L18 10", stroke=tint(SKY, 0.3), stroke_width=2.6,
                                                             stroke_linecap="round", fill="none"),
            circle(19, 46, 7, **s(PINK)), circle(41, 46, 7, **s(PINK)), circle(19, 46, 3, fill=WARM_WHITE),
            circle(41, 46, 3, fill=WARM_WHITE), circle(30, 27, 2.4, **s(YELLOW))]


def icon_grow():
    return [rect(18, 20, 24, 34, 8, **s(MINT)), rect(24, 10, 12, 11, 3, **s(YELLOW)),
            path(star(30, 36, 8, 3.6, 1.2), fill=YELLOW, stroke=OUTLINE, stroke_width=1.4),
            path(sparkle(46, 14, 6), fill=YELLOW), shine("M37 25V48", 2.4)]


def icon_iron(k):
    colours = [PINK, CORAL, LAVENDER, SKY, MINT]
    c = colours[k]
    out = [rect(26, 40, 8, 16, 3, **s(shade(c, 0.1))), rect(22, 8, 16, 34, 6, **s(c)),
           rect(25, 11, 10, 28, 4, fill=tint(c, 0.45))]
    # the plate's pattern tells the form it gives: straight, waves, curls, zigzag, crimp
    if k == 0:
        out.append(path("M30 14V36", **ink(2, opacity=0.8)))
    elif k == 1:
        out.append(path("M30 13Q34 18 30 23Q26 28 30 33Q34 36 30 38", **ink(2, opacity=0.8)))
    elif k == 2:
        out += [circle(30, 17, 3, **ink(1.8, opacity=0.8)), circle(30, 25, 3, **ink(1.8, opacity=0.8)),
                circle(30, 33, 3, **ink(1.8, opacity=0.8))]
    elif k == 3:
        out.append(path("M27 13L33 18L27 23L33 28L27 33L33 37", **ink(2, opacity=0.8)))
    else:
        out.append(path("M27 14H33M27 19H33M27 24H33M27 29H33M27 34H33", **ink(1.8, opacity=0.8)))
    out.append(path(sparkle(46, 12, 5), fill=YELLOW))
    return out


def icon_spray():
    return [rect(18, 22, 24, 32, 7, **s(MINT)), rect(24, 12, 12, 10, 3, **s(WARM_WHITE)),
            rect(34, 13, 10, 5, 2, **s(WARM_WHITE)),
            rect(21, 32, 18, 10, 3, fill=PINK), rect(21, 42, 18, 6, 3, fill=YELLOW)] + \
           [circle(50 + (k % 2) * 3, 10 + k * 4, 1.8, fill=[PINK, YELLOW, SKY, LAVENDER][k]) for k in range(4)]


def icon_lipstick():
    return [rect(20, 34, 20, 20, 4, **s(LAVENDER)), rect(23, 22, 14, 14, 3, **s(YELLOW)),
            path("M24 22V12Q30 6 36 10V22Z", **s(PINK)), shine("M27 14V20", 2)]


def icon_cheeks():
    return [circle(30, 32, 20, **s(CORAL)), circle(30, 32, 14, fill=tint(PINK, 0.2)),
            circle(25, 28, 4, fill=WARM_WHITE, opacity=0.6), path(heart(34, 35, 4), fill=PINK)]


def icon_lashes():
    out = [path("M12 34Q30 22 48 34", **ink(3.4, opacity=1))]
    for k in range(6):
        x = 15 + k * 6
        out.append(path(f"M{x} {33 - 3 * math.sin(math.pi * (k + 0.5) / 6)}L{x - 2} {20 - 2 * math.sin(math.pi * k / 5)}",
                        **ink(2.6, opacity=1)))
    out.append(path("M18 38Q30 48 42 38", **ink(2, fill=tint(SKY, 0.4), opacity=1)))
    return out


def icon_brow():
    return [path("M10 34Q28 14 50 26", stroke=OUTLINE, stroke_width=9, stroke_linecap="round", fill="none"),
            path("M10 34Q28 14 50 26", stroke=shade(CORAL, 0.35), stroke_width=5, stroke_linecap="round", fill="none"),
            rect(34, 38, 20, 7, 3, **s(YELLOW))]


def icon_eyelids():
    return [rect(8, 16, 44, 30, 7, **s(LAVENDER))] + \
           [circle(18 + (k % 3) * 12, 26 + (k // 3) * 11, 4.6, **solid([PINK, SKY, YELLOW, MINT, CORAL, LAVENDER][k], 1.4))
            for k in range(6)]


def icon_lenses():
    return [ellipse(30, 30, 22, 14, **s(WARM_WHITE)), circle(30, 30, 11, **s(SKY)), circle(30, 30, 5, fill=OUTLINE),
            circle(26, 26, 2.6, fill=WARM_WHITE), circle(34, 33, 1.2, fill=WARM_WHITE)]


def icon_dress():
    return [path("M24 8H36L38 20L50 52H10L22 20Z", **s(PINK)), path("M22 20H38", **ink(2.4, opacity=1)),
            path(heart(30, 36, 4), fill=tint(PINK, 0.6))]


def icon_pants():
    return [path("M16 10H44L48 52H34L30 24L26 52H12Z", **s(SKY)), path("M16 16H44", **ink(2, opacity=0.8))]


def icon_tail():
    return [path("M30 10C44 14 44 30 38 40C34 48 30 52 26 54C30 44 28 34 24 28C20 20 22 12 30 10Z", **s(YELLOW)),
            rect(24, 8, 14, 8, 4, **s(PINK)), path("M32 20Q36 30 30 44", **ink(1.6, opacity=0.7))]


def icon_glasses():
    return [circle(18, 32, 10, **s(tint(SKY, 0.5))), circle(42, 32, 10, **s(tint(SKY, 0.5))),
            path("M28 30Q30 27 32 30", **ink(3, opacity=1)), path("M8 30L4 24M52 30L56 24", **ink(3, opacity=1))]


def icon_hat():
    return [ellipse(30, 44, 26, 8, **s(LAVENDER)), path("M16 44Q16 16 30 16Q44 16 44 44Z", **s(LAVENDER)),
            rect(16, 34, 28, 6, 2, fill=PINK), path(sparkle(46, 14, 5), fill=YELLOW)]


def icon_earring():
    return [circle(30, 12, 4, **s(YELLOW)), path("M30 16V24", **ink(2.4, opacity=1)),
            path(heart(30, 36, 12), **s(PINK)), circle(26, 32, 2.6, fill=WARM_WHITE, opacity=0.8)]


def icon_necklace():
    out = [path("M10 14Q30 50 50 14", **ink(2.6, opacity=1))]
    for k in range(7):
        t = (k + 1) / 8
        x = 10 + 40 * t
        y = 14 + 72 * t * (1 - t)
        out.append(circle(x, y, 3, **solid(WARM_WHITE, 1.4)))
    out.append(path(star(30, 44, 8, 4, 1.2), **solid(YELLOW, 1.6)))
    return out


def icon_sticker():
    return [path(star(30, 31, 22, 10, 3), **s(YELLOW)), circle(24, 29, 2, fill=OUTLINE), circle(36, 29, 2, fill=OUTLINE),
            path("M25 36Q30 40 35 36", **ink(2, opacity=1))]


def icon_photo():
    return [rect(8, 18, 44, 30, 7, **s(CORAL)), rect(18, 12, 14, 8, 3, **s(CORAL)), circle(30, 33, 10, **s(WARM_WHITE)),
            circle(30, 33, 5, fill=SKY), circle(44, 24, 2.4, fill=YELLOW)]


ICONS = {
    "icon_shampoo": icon_shampoo, "icon_shower": icon_shower, "icon_towel": icon_towel,
    "icon_hairdryer": icon_hairdryer, "icon_comb": icon_comb, "icon_scissors": icon_scissors,
    "icon_grow": icon_grow, "icon_spray": icon_spray, "icon_lipstick": icon_lipstick, "icon_cheeks": icon_cheeks,
    "icon_lashes": icon_lashes, "icon_brow": icon_brow, "icon_eyelids": icon_eyelids, "icon_lenses": icon_lenses,
    "icon_dress": icon_dress, "icon_pants": icon_pants, "icon_tail": icon_tail, "icon_glasses": icon_glasses,
    "icon_hat": icon_hat, "icon_earring": icon_earring, "icon_necklace": icon_necklace,
    "icon_sticker": icon_sticker, "icon_photo": icon_photo,
}
for _k in range(5):
    ICONS[f"icon_iron_{_k}"] = (lambda k: lambda: icon_iron(k))(_k)

# The station tabs show the station's first kind of work.
TAB_ICONS = ["icon_shampoo", "icon_hairdryer", "icon_iron_2", "icon_spray", "icon_lipstick", "icon_dress",
             "icon_hat", "icon_photo"]


def tab(chosen):
    s = 64.0
    fill = YELLOW if chosen else WARM_WHITE
    body = [rect(3, 5, 58, 56, 18, fill=OUTLINE, opacity=0.18), rect(3, 2, 58, 56, 18, **solid(fill, 2.2)),
            path("M14 12Q24 7 38 8", fill="none", stroke=WARM_WHITE, stroke_width=3.4, stroke_opacity=0.9,
                 stroke_linecap="round")]
    if chosen:
        body.append(rect(7, 6, 50, 48, 14, fill="none", stroke=tint(CORAL, 0.2), stroke_width=2.4))
    return svg_doc(s, s, "\n".join(body), f"station tab, {'chosen' if chosen else 'idle'}: 0.64 square")


# ---- the hint finger --------------------------------------------------------------------------------------


def finger(pressing):
    w, h = 44.0, 64.0
    bend = 3.0 if pressing else 0.0
    skin = "#ffe0c8"
    body = [path(f"M16 {8 + bend}Q16 2 21 2Q26 2 26 {8 + bend}V28Q30 25 33 28Q37 26 39 30Q43 29 43 34V48"
                 f"Q43 62 28 62H22Q10 62 8 50L4 38Q3 33 8 33Q11 33 14 38V{8 + bend}Z", **solid(skin, 1.8)),
            path("M26 30V38M33 30V38M39 33V40", **ink(1.2, opacity=0.7)),
            rect(18, 5 + bend, 6, 6, 2.5, fill=tint(PINK, 0.55)),
            rect(6, 58, 38, 6, 3, **solid(SKY, 1.6))]
    return svg_doc(w, h, "\n".join(body), f"hint finger, {'pressing' if pressing else 'raised'}: 0.44 x 0.64")


def help_sparkle():
    body = [path(sparkle(30, 30, 26), **solid(YELLOW, 1.6)), path(sparkle(30, 30, 12), fill=WARM_WHITE),
            path(sparkle(52, 10, 6), fill=PINK), path(sparkle(8, 50, 5), fill=SKY)]
    return svg_doc(60, 60, "\n".join(body), "hint sparkle: 0.6 square")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    folder = os.path.join(root, "Sprite", "Salon")
    os.makedirs(folder, exist_ok=True)
    files = {"backdrop": backdrop(), "sky": sky(), "sky_hills": sky_hills(), "sun": sun(), "cloud": cloud(),
             "radio": radio(), "note": note(), "clock": clock(),
             "hand_hour": hand(8, 2.6, CORAL, "hour hand"), "hand_minute": hand(11, 2.0, LAVENDER, "minute hand"),
             "hand_second": second_hand(),
             "chair": chair(), "tray": tray(), "button_shadow": button_shadow(),
             "tab_idle": tab(False), "tab_chosen": tab(True),
             "finger_up": finger(False), "finger_press": finger(True), "help_sparkle": help_sparkle()}
    for name, colour in (("pink", PINK), ("coral", CORAL), ("yellow", YELLOW), ("mint", MINT), ("sky", SKY),
                         ("lavender", LAVENDER)):
        files["button_" + name] = button_disc(colour)
    for name, draw in ICONS.items():
        files[name] = svg_doc(60, 60, "\n".join(draw()), f"{name.replace('_', ' ')} on a salon button: 0.6 square")
    for k, name in enumerate(TAB_ICONS):
        files[f"tab_icon_{k}"] = svg_doc(60, 60, "\n".join(ICONS[name]()), f"station {k} tab icon: 0.6 square")
    for name, text in sorted(files.items()):
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"salon: {len(files)} pictures")


if __name__ == "__main__":
    main()
