"""The hair a client's strands hang from: the back hair behind her head, the fringe over her forehead, one
per hair style, and the scrunchie of a tied pony. Drawn in the head's frame, widened to a HAIR_BOX square
round the same pivot, and light (the game tints them with the hair colour, as it does the strands).
"""

import math

import make_strands as strands
from client_frame import LINE, DETAIL, C, HAIR_OFF, FACES, skull_arc
from curves import smooth_closed, smooth_open
from svg import WARM_WHITE, circle, ellipse, outlined, path, shade


HAIR = strands.DRY
HAIR_LINE = strands.STRAND_OUTLINE


def hair_coords(points):
    return [(x + HAIR_OFF, y + HAIR_OFF) for x, y in points]


def hair_shape(d_points, lines=(), shine=None):
    """A hair mass: outlined in the strands' outline colour, a shade crescent on the right, inner strand
    lines and one highlight."""
    pts = hair_coords(d_points)
    lit = [(x - 1.4, y - 0.8) for x, y in pts]
    out = [path(smooth_closed(pts), fill=HAIR["shade"]),
           path(smooth_closed(lit), fill=HAIR["base"]),
           path(smooth_closed(pts), fill="none", stroke=HAIR_LINE, stroke_width=LINE, stroke_linejoin="round")]
    for ln in lines:
        out.append(path(smooth_open(hair_coords(ln)), fill="none", stroke=HAIR["line"], stroke_width=DETAIL,
                        stroke_linecap="round"))
    if shine:
        out.append(path(smooth_open(hair_coords(shine)), fill="none", stroke=HAIR["light"], stroke_width=1.8,
                        stroke_linecap="round"))
    return out


def puffs(centres, base_r):
    """Curly hair as a cloud of puffs with one outline round them all and little curl marks."""
    pts = [(x + HAIR_OFF, y + HAIR_OFF, r) for x, y, r in centres]
    out = [circle(x, y, r, fill=HAIR_LINE, stroke=HAIR_LINE, stroke_width=2 * LINE) for x, y, r in pts]
    out += [circle(x, y, r, fill=HAIR["shade"]) for x, y, r in pts]
    out += [circle(x - r * 0.16, y - r * 0.18, r * 0.84, fill=HAIR["base"]) for x, y, r in pts]
    for k, (x, y, r) in enumerate(pts):
        if r > base_r * 0.6 and k % 2 == 0:
            s = 1 if k % 4 else -1
            rr = r * 0.36
            out.append(path(f"M{x - s * rr:.2f} {y + rr * 0.3:.2f}A{rr:.2f} {rr:.2f} 0 1 {1 if s > 0 else 0} "
                            f"{x + s * rr * 0.4:.2f} {y - rr * 0.8:.2f}", fill="none", stroke=HAIR["line"],
                            stroke_width=DETAIL * 1.2, stroke_linecap="round"))
    return out


def hair_back(c):
    style = c["style"]
    widths, _ = FACES[c["face"]]
    if style == "afro":
        centres = []
        for k in range(22):
            a = 2 * math.pi * k / 22
            centres.append((C + 33 * math.cos(a), 27 + 29 * math.sin(a), 10.0 + 1.5 * (k % 2)))
        centres.append((C, 27, 30.0))
        return puffs(centres, 10.0)
    grow = {"pixie": 3.2, "bob": 4.5, "pony": 2.4}.get(style, 4.2)
    below = {"pixie": 44.0, "bob": 50.0, "pony": 40.0}.get(style, 50.0)
    arc = skull_arc(c, below, grow)
    bottom = [(C + widths[3] - 2, below + 2), (C, below + 6), (C - widths[3] + 2, below + 2)]
    return hair_shape(arc + bottom)


def fringe_long_wavy(c):
    w = FACES[c["face"]][0]
    arc = skull_arc(c, 34.0, 3.2, side_grow=3.5)
    edge = [(C + w[2] + 0.5, 34.0), (C + w[1] - 1.0, 24.0), (C + 14.0, 15.5), (C + 7.0, 11.0),
            (C + 2.0, 13.0), (C - 6.0, 19.5), (C - 14.0, 23.0), (C - w[1] + 1.0, 25.0), (C - w[2] - 0.5, 34.0)]
    lines = [[(C + 7.0, 12.0), (C + 14.0, 17.0), (C + w[1] - 3.0, 26.0)],
             [(C + 3.5, 12.5), (C - 4.0, 17.0), (C - 13.0, 21.0)],
             [(C + 6.0, 7.0), (C - 6.0, 10.0), (C - 16.0, 17.0)]]
    return hair_shape(arc + edge, lines, shine=[(C - 8.0, 6.0), (C - 14.0, 9.5)])


def fringe_bob(c):
    """Rounded bangs in three soft locks, over the brows' tops; the sides tucked behind the front locks."""
    w = FACES[c["face"]][0]
    arc = skull_arc(c, 33.0, 3.4, side_grow=2.0)
    edge = [(C + w[2] + 0.6, 33.0), (C + w[1] - 0.5, 25.0), (C + 19.0, 22.0), (C + 15.0, 24.4),
            (C + 10.0, 22.0), (C + 5.5, 24.8), (C + 0.0, 22.2), (C - 5.5, 24.8), (C - 10.0, 22.0),
            (C - 15.0, 24.4), (C - 19.0, 22.0), (C - w[1] + 0.5, 25.0), (C - w[2] - 0.6, 33.0)]
    lines = [[(C + x * 0.8, 9.0 + abs(x) * 0.1), (C + x, 20.5)] for x in (-12.5, -2.5, 7.5)]
    lines += [[(C + x * 0.85, 12.0), (C + x, 21.0)] for x in (-7.5, 2.5, 12.5)]
    return hair_shape(arc + edge, lines, shine=[(C - 10.0, 6.5), (C - 3.0, 4.6)])


def fringe_long_straight(c):
    w = FACES[c["face"]][0]
    arc = skull_arc(c, 36.0, 3.2, side_grow=5.0)
    edge = [(C + w[2] + 0.6, 36.0), (C + w[1] - 0.5, 27.0), (C + 12.0, 17.5), (C + 4.0, 11.0),
            (C, 9.5), (C - 4.0, 11.0), (C - 12.0, 17.5), (C - w[1] + 0.5, 27.0), (C - w[2] - 0.6, 36.0)]
    lines = [[(C + 1.5, 8.0), (C + 9.0, 14.0), (C + w[1] - 2.0, 28.0)],
             [(C - 1.5, 8.0), (C - 9.0, 14.0), (C - w[1] + 2.0, 28.0)],
             [(C + 4.0, 5.0), (C + 15.0, 10.0), (C + w[2], 26.0)]]
    return hair_shape(arc + edge, lines, shine=[(C - 7.0, 5.0), (C - 15.0, 10.0)])


def fringe_pony(c):
    w = FACES[c["face"]][0]
    arc = skull_arc(c, 33.0, 2.4)
    edge = [(C + w[2] + 0.4, 33.0), (C + w[1] - 1.0, 22.0), (C + 14.0, 15.0), (C + 5.0, 12.6),
            (C - 5.0, 12.8), (C - 14.0, 15.6), (C - w[1] + 1.0, 22.0), (C - w[2] - 0.4, 33.0)]
    root = (C + 19.0, 6.0)  # where the pony is tied
    lines = [[(C - 16.0, 18.0), (C - 6.0, 9.0), root], [(C - 4.0, 13.0), (C + 6.0, 8.0), root],
             [(C + 12.0, 15.5), root], [(C - 22.0, 26.0), (C - 14.0, 10.0), (C + 2.0, 4.0), root]]
    return hair_shape(arc + edge, lines, shine=[(C - 10.0, 7.4), (C - 2.0, 4.4)])


def fringe_pixie(c):
    w = FACES[c["face"]][0]
    arc = skull_arc(c, 32.0, 3.0)
    edge = [(C + w[2] + 0.8, 32.0), (C + w[1] + 0.5, 24.0), (C + 20.0, 24.5), (C + 17.0, 19.5),
            (C + 12.0, 22.5), (C + 8.0, 16.5), (C + 2.0, 18.5), (C - 2.0, 13.0), (C - 9.0, 14.0),
            (C - 14.0, 11.0), (C - w[1] + 1.0, 20.0), (C - w[2] - 0.5, 30.0)]
    lines = [[(C - 12.0, 6.0), (C + 2.0, 10.0), (C + 14.0, 18.0)], [(C - 18.0, 9.0), (C - 6.0, 11.0),
                                                                    (C + 4.0, 16.0)],
             [(C - 6.0, 4.0), (C + 10.0, 8.0), (C + 19.0, 18.0)]]
    return hair_shape(arc + edge, lines, shine=[(C - 2.0, 5.0), (C + 6.0, 6.4)])


def fringe_afro(c):
    w = FACES[c["face"]][0]
    centres = []
    # the curly hairline: puffs along the top of the forehead and down the temples
    for k in range(11):
        t = k / 10
        a = math.pi * (1.0 - t)
        centres.append((C + (w[1] + 2.0) * math.cos(a), 23.0 - 13.0 * math.sin(a) + (1.4 if k % 2 else 0.0),
                        6.0 + 0.8 * (k % 2)))
    for k in range(9):
        a = math.pi * (1.0 - k / 8)
        centres.append((C + (w[1] - 2.0) * math.cos(a), 16.0 - 12.0 * math.sin(a), 8.0))
    return puffs(centres, 7.0)


def hair_tie(c):
    """A scrunchie where the pony is tied: its own colour, not tinted with the hair."""
    colour = c["hair_tie"]
    x, y = 10.0, 9.0
    bumps = [(x + 5.2 * math.cos(a), y + 4.4 * math.sin(a), 3.0) for a in
             [2 * math.pi * k / 7 + 0.3 for k in range(7)]]
    shapes = [("circle", {"cx": bx, "cy": by, "r": r}, colour) for bx, by, r in bumps]
    return outlined(shapes, LINE) + [circle(x, y, 2.2, fill=shade(colour, 0.2)),
                                     ellipse(x - 2.8, y - 3.2, 1.4, 0.7, rotate=-30, fill=WARM_WHITE, opacity=0.8)]


FRINGES = {"long_wavy": fringe_long_wavy, "bob": fringe_bob, "long_straight": fringe_long_straight,
           "pony": fringe_pony, "pixie": fringe_pixie, "afro": fringe_afro}
