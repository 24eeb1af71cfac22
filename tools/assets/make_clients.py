"""Writes the six clients: their part sprites, assets/Sprite/Character/<id>/, their data,
assets/data/clients.json, and a baked standing figure per client for the start stage.

Every client is built from the roster below (skin, face shape, eyes, colours, hair style, top). All face
parts are drawn in one frame, the head's: head.svg is 66 x 66 units with the head pivot at its centre, so a
part's position in clients.json is simply where its own centre sits relative to that pivot. Parts that
makeup tints (lips, cheeks, brows, eye shadow, iris) and the hair (fringe, back hair, strands) are drawn
light, since the game's tint multiplies; the rest carries its own colours.

Files per client: body (seated, for the salon), body_stand (standing, for the start stage), head (face
shape and ears), eye_white, iris, pupil (with the two highlight dots), eyelid (the closed lid, for blinks),
lashes, lashes_closed, eyeshadow, brow, nose, mouth (the open smile, never tinted), lips, cheeks, fringe,
hair_back, and, for some clients, freckles and hair_tie; start.svg is the whole standing figure with her
start hair, composed from the parts (see compose.py).

Usage: python3 tools/assets/make_clients.py [assets dir]
"""

import json
import math
import os
import sys

import make_strands as strands
from compose import FRAMES, compose_client, figure_svg
from curves import mirror_x, polyline, ribbon, smooth_closed, smooth_open
from svg import (CORAL, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse, filled, group,
                 heart, line_style, mix, outlined, path, rect, shade, sparkle, star, svg_doc, tint)

LINE = 0.9  # outline, about 1.5 % of the head's height
DETAIL = 0.55  # inner lines
HEAD = 66.0  # the head file is HEAD x HEAD, the head pivot at its centre
C = HEAD / 2
HAIR_BOX = 100.0  # fringe and back hair: a larger square round the same pivot
HAIR_OFF = (HAIR_BOX - HEAD) / 2

EYE_BOX = (18.0, 20.0)  # eye white, eyelid and lashes share this box, centred on the eye
IRIS_BOX = (12.0, 14.0)
MOUTH_BOX = (16.0, 12.0)

# light tones for the tinted parts (the tint multiplies them)
LIGHT = {"base": "#fbf1ee", "shade": "#ecd8d8", "light": "#ffffff"}
HAIR = strands.DRY
HAIR_LINE = strands.STRAND_OUTLINE


# ---- the roster --------------------------------------------------------------------------------------------
# face: half-widths of the face at heights 10, 22, 36, 48, 57 of the head file, and the chin's height
FACES = {
    "oval": ([17.0, 23.5, 25.0, 23.0, 16.0], 63.0),
    "round": ([18.5, 25.0, 26.8, 25.5, 19.0], 62.0),
    "heart": ([18.0, 25.2, 26.0, 21.2, 13.0], 63.0),
    "long": ([16.0, 22.0, 23.4, 22.0, 15.0], 64.0),
    "soft_square": ([18.0, 24.5, 25.4, 25.0, 20.0], 62.0),
    "full": ([17.0, 23.5, 26.0, 26.2, 19.0], 62.5),
}

CLIENTS = [
    dict(name="Lily", skin="#f6cfb0", face="oval", hair="#8e5b3f", iris="#8a5a3a", style="long_wavy",
         top=PINK, skirt=LAVENDER, motif="heart", lips="#f2899c", cheeks="#ff9aa6", brows="#6e4434",
         lash_style=0, eye=(1.0, 1.0), brow_tilt=4, nose="button"),
    dict(name="Amara", skin="#8c5a3e", face="round", hair="#4d3842", iris="#5e3a2c", style="afro",
         top=YELLOW, skirt=MINT, motif="star", lips="#d8727e", cheeks="#e8707e", brows="#3e2a30",
         lash_style=1, eye=(1.04, 1.04), brow_tilt=2, nose="wide"),
    dict(name="Emma", skin="#fde3d2", face="heart", hair="#f6cf6c", iris="#5aa6e8", style="bob",
         top=SKY, skirt=PINK, motif="collar", lips="#f59aa8", cheeks="#ffa3b0", brows="#c59a5c",
         lash_style=2, eye=(1.02, 1.06), brow_tilt=6, nose="button"),
    dict(name="Rosie", skin="#ffdcc8", face="long", hair="#e0652f", iris="#4fb883", style="long_straight",
         top=MINT, skirt=SKY, motif="dots", lips="#f38a8a", cheeks="#ff9c94", brows="#b9542e",
         lash_style=0, eye=(0.98, 1.02), brow_tilt=3, nose="curve", freckles=True),
    dict(name="Yuna", skin="#edc6a0", face="soft_square", hair="#ffa8d4", iris="#6b4a3c", style="pony",
         top=LAVENDER, skirt=YELLOW, motif="bow", lips="#f0808f", cheeks="#ff9aa0", brows="#6a4a3c",
         lash_style=1, eye=(1.0, 0.94), brow_tilt=1, nose="curve", hair_tie=MINT),
    dict(name="Zoe", skin="#b97a52", face="full", hair="#3f2e3a", iris="#8a6a2e", style="pixie",
         top=CORAL, skirt=SKY, motif="stripes", lips="#df7684", cheeks="#f27a82", brows="#33242c",
         lash_style=2, eye=(1.06, 1.0), brow_tilt=5, nose="wide"),
]

EYE_X, EYE_Y = 11.6, 37.0  # left eye centre in the head file (the right eye mirrors it)
BROW_Y = 26.0
NOSE_Y = 45.5
MOUTH_Y = 52.2
CHEEK_Y = 46.5


def to_scene(x, y):
    """A point of the head file as an offset from the head pivot, in scene units (y up)."""
    return [round((x - C) / 100, 4), round((C - y) / 100, 4)]


def skin_tones(c):
    return c["skin"], shade(c["skin"], 0.16), tint(c["skin"], 0.5)


def eye_size(c):
    sx, sy = c["eye"]
    return 7.2 * sx, 8.4 * sy


def face_points(c):
    widths, chin = FACES[c["face"]]
    heights = [10.0, 22.0, 36.0, 48.0, 57.0]
    right = [(C + w, y) for w, y in zip(widths, heights)]
    left = [(C - w, y) for w, y in zip(widths, heights)][::-1]
    return [(C, 4.6)] + right + [(C + widths[-1] * 0.45, chin - 1.2), (C, chin)] + \
           [(C - widths[-1] * 0.45, chin - 1.2)] + left


def sample_closed(points, per=12):
    """Dense points along the smooth closed curve through points (Catmull-Rom, as smooth_closed draws)."""
    out = []
    n = len(points)
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        for k in range(per):
            t = k / per
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in (0, 1)))
    return out


def skull_arc(c, below, grow, side_grow=0.0):
    """The top of the head's outline, from the left side at height `below` over the top to the right side,
    pushed outwards from the centre by `grow` units (the hair's thickness), and by up to side_grow more
    down the sides (volume over the temples, where the front locks start)."""
    pts = sample_closed(face_points(c), per=16)
    top_i = min(range(len(pts)), key=lambda i: pts[i][1])
    pts = pts[top_i:] + pts[:top_i]  # start at the top, walking right then round
    right = []
    for p in pts:
        if p[1] > below:
            break
        right.append(p)
    left = []
    for p in reversed(pts):
        if p[1] > below:
            break
        left.append(p)
    arc = left[::-1] + right[1:]
    out = []
    for x, y in arc:
        dx, dy = x - C, y - 30.0
        d = math.hypot(dx, dy) or 1.0
        g = grow + side_grow * min(1.0, max(0.0, (y - 12.0) / 18.0))
        out.append((x + dx / d * g, y + dy / d * g))
    return out


def face_half_width(c, y):
    pts = sample_closed(face_points(c), per=16)
    return max(abs(x - C) for x, py in pts if abs(py - y) < 1.5)


# ---- head and face parts -----------------------------------------------------------------------------------


def head(c):
    skin, skin_shade, skin_light = skin_tones(c)
    widths, _ = FACES[c["face"]]
    ear_x = widths[2] - 1.5
    ears = []
    for side in (-1, 1):
        ex = C + side * ear_x
        ear = smooth_closed([(ex, 35.0), (ex + side * 4.6, 36.0), (ex + side * 5.4, 41.0),
                             (ex + side * 3.4, 46.5), (ex, 47.0)])
        inner = smooth_open([(ex + side * 1.0, 38.6), (ex + side * 3.4, 39.2), (ex + side * 3.2, 42.6),
                             (ex + side * 1.4, 44.4)])
        ears += [path(ear, **filled(skin, LINE)), path(inner, **line_style(DETAIL, skin_shade))]
    face = smooth_closed(face_points(c))
    lit = smooth_closed([(x - 1.6 - (x - C) * 0.04, y - 0.6) for x, y in face_points(c)])
    return ears + [
        path(face, fill=skin_shade),
        path(lit, fill=skin),
        path(face, **line_style(LINE)),
        ellipse(C - 14.0, 16.0, 4.2, 2.2, rotate=-28, fill=skin_light, opacity=0.7),
    ]


def eye_white(c):
    w, h = EYE_BOX
    rx, ry = eye_size(c)
    white_shade = mix(WARM_WHITE, LAVENDER, 0.22)
    return [ellipse(w / 2, h / 2, rx, ry, fill=white_shade),
            ellipse(w / 2, h / 2 + 1.4, rx - 0.4, ry - 1.4, fill=WARM_WHITE),
            ellipse(w / 2, h / 2, rx, ry, **line_style(0.55))]


def iris_size(c):
    """The iris is a tall oval, so little white shows above and below it."""
    return 4.9 * c["eye"][0], 5.9 * c["eye"][1]


def iris(c):
    rx, ry = iris_size(c)
    mx, my = IRIS_BOX[0] / 2, IRIS_BOX[1] / 2
    return [ellipse(mx, my, rx, ry, fill="#c9c0cc"),
            ellipse(mx, my + 0.3, rx - 0.9, ry - 1.0, fill="#eeeaee"),
            ellipse(mx, my + ry * 0.55, rx * 0.55, ry * 0.24, fill="#ffffff"),
            ellipse(mx, my, rx, ry, **line_style(DETAIL))]


def pupil(c):
    mx, my = IRIS_BOX[0] / 2, IRIS_BOX[1] / 2
    dark = shade(OUTLINE, 0.25)
    return [ellipse(mx, my, 2.7, 3.2, fill=dark),
            ellipse(mx, my + 0.3, 1.6, 2.0, fill=mix(dark, LAVENDER, 0.18)),
            circle(mx - 1.8, my - 2.3, 1.75, fill=WARM_WHITE),
            circle(mx + 1.9, my + 2.0, 0.85, fill=WARM_WHITE)]


def flick(base, angle, length, width):
    """One eyelash: a tapered, slightly curling spike from base in the direction angle (degrees, SVG axes)."""
    a = math.radians(angle)
    b = math.radians(angle - 28)  # the tip curls round a little
    mid = (base[0] + math.cos(a) * length * 0.55, base[1] + math.sin(a) * length * 0.55)
    tip = (mid[0] + math.cos(b) * length * 0.5, mid[1] + math.sin(b) * length * 0.5)
    centre = [base, mid, tip]
    return path(polyline(ribbon(centre, [width / 2, width * 0.3, 0.12]), closed=True), fill=OUTLINE,
                stroke=OUTLINE, stroke_width=0.25, stroke_linejoin="round")


LASH_FLICKS = {  # per style: (angle on the eye from the outer corner, flick direction, length)
    0: [(8, 200, 3.2), (26, 218, 2.6)],
    1: [(4, 192, 3.4), (20, 210, 3.0), (38, 230, 2.4)],
    2: [(6, 196, 4.0), (22, 214, 3.6), (40, 234, 3.0)],
}


def lashes(c):
    """The upper lash line along the top of the eye, bolder towards the outer corner (the left, for the
    left eye), and the client's own flicks there."""
    w, h = EYE_BOX
    rx, ry = eye_size(c)
    cx, cy = w / 2, h / 2
    angles = list(range(15, 186, 5))
    arc = [(cx + (rx + 0.2) * math.cos(math.radians(v)), cy - (ry + 0.2) * math.sin(math.radians(v)))
           for v in angles]
    widths = [0.35 + 0.85 * (k / (len(arc) - 1)) ** 1.3 for k in range(len(arc))]
    out = [path(polyline(ribbon(arc, widths), closed=True), fill=OUTLINE, stroke=OUTLINE, stroke_width=0.3,
                stroke_linejoin="round")]
    for from_outer, direction, length in LASH_FLICKS[c["lash_style"]]:
        v = math.radians(180 - from_outer)
        base = (cx + rx * math.cos(v), cy - ry * math.sin(v))
        out.append(flick(base, direction, length, 1.3))
    out.append(path(polyline(arc[12:26]), **line_style(0.3, mix(OUTLINE, LAVENDER, 0.5))))
    return out


def lid_line(c, drop=2.6):
    """The closed eye's line: a soft downward arc across the eye (a content, smiling blink)."""
    w, h = EYE_BOX
    rx, _ = eye_size(c)
    return (w / 2 - rx + 0.2, h / 2 + 0.4), (w / 2, h / 2 + 0.4 + drop), (w / 2 + rx - 0.6, h / 2 + 0.4)


def eyelid(c):
    """The closed lid: skin over the whole eye, with the closed lash line."""
    w, h = EYE_BOX
    rx, ry = eye_size(c)
    skin, skin_shade, _ = skin_tones(c)
    a, m, b = lid_line(c)
    return [ellipse(w / 2, h / 2, rx + 0.8, ry + 0.8, fill=skin),
            path(smooth_open([(a[0] + 1.5, a[1] - 3.0), (m[0], m[1] - 4.4), (b[0] - 1.5, b[1] - 3.0)]),
                 **line_style(0.35, skin_shade)),
            path(smooth_open([a, m, b]), **line_style(1.3))]


def lashes_closed(c):
    """The lashes of a closed eye: flicks at the outer end of the closed line, pointing down and out."""
    a, m, b = lid_line(c)
    out = [path(smooth_open([a, m, b]), **line_style(1.3))]
    for k, (direction, length) in enumerate(((160, 2.8), (135, 2.4))[:2 if c["lash_style"] == 0 else 2]):
        t = 0.08 + 0.2 * k
        base = (a[0] + (m[0] - a[0]) * t, a[1] + (m[1] - a[1]) * t * 1.4)
        out.append(flick(base, direction, length, 1.1))
    out.append(path(smooth_open([(a[0] + 2.5, a[1] + 0.8), (m[0], m[1] - 0.5), (b[0] - 2.5, b[1] + 0.8)]),
                    **line_style(0.3, mix(OUTLINE, LAVENDER, 0.5))))
    return out


def eyeshadow(c):
    """A soft crescent over the upper lid, fuller at the outer corner (left), tinted by eye make-up."""
    rx, _ = eye_size(c)
    w, h = 18.0, 8.0
    cx = w / 2
    shape = smooth_closed([(cx - rx - 0.8, 6.4), (cx - rx * 0.6, 1.4), (cx + rx * 0.3, 1.2),
                           (cx + rx + 0.4, 5.6), (cx + rx * 0.2, 4.4), (cx - rx * 0.5, 4.6)])
    inner = smooth_closed([(cx - rx + 0.6, 5.4), (cx - rx * 0.4, 2.6), (cx + rx * 0.2, 2.6),
                           (cx + rx - 1.0, 5.0), (cx + rx * 0.1, 4.4), (cx - rx * 0.4, 4.6)])
    return [path(shape, fill="#f4e2e6", opacity=0.85), path(inner, fill="#fff4f4"),
            ellipse(cx - 1.0, 2.4, 1.4, 0.5, fill="#ffffff")]


def brow(c):
    """A soft arch (drawn light: the game tints it with the brow colour); the outer end to the left."""
    w, h = 14.0, 7.0
    tilt = c["brow_tilt"] * 0.12
    centre = [(1.6, 5.2 + tilt), (4.0, 2.6 + tilt * 0.5), (7.4, 1.7), (10.6, 2.2 - tilt * 0.2),
              (12.6, 3.6 - tilt * 0.4)]
    thick = [0.35, 0.75, 1.0, 1.05, 0.8]
    dense = []
    widths = []
    for i in range(len(centre) - 1):
        for k in range(6):
            t = k / 6
            dense.append((centre[i][0] + (centre[i + 1][0] - centre[i][0]) * t,
                          centre[i][1] + (centre[i + 1][1] - centre[i][1]) * t))
            widths.append(thick[i] + (thick[i + 1] - thick[i]) * t)
    dense.append(centre[-1])
    widths.append(thick[-1])
    inner = [(x, y - 0.25) for x, y in dense]
    return [path(polyline(ribbon(dense, widths), closed=True), fill="#eadcd4"),
            path(polyline(ribbon(inner, [w * 0.6 for w in widths]), closed=True), fill="#f8f0ea"),
            ellipse(7.0, 1.8, 1.5, 0.3, rotate=-4, fill="#ffffff")]


def nose(c):
    skin, skin_shade, skin_light = skin_tones(c)
    w, h = 10.0, 7.0
    if c["nose"] == "button":
        return [ellipse(5.0, 3.8, 2.6, 1.9, fill=skin_shade, opacity=0.55),
                path("M3.3 4.6Q5 6.1 6.7 4.6", **line_style(DETAIL)),
                circle(4.3, 3.0, 0.7, fill=skin_light)]
    if c["nose"] == "wide":
        return [ellipse(5.0, 4.2, 3.4, 1.9, fill=skin_shade, opacity=0.55),
                path("M2.4 4.4Q3 5.9 4.2 5.2M5.8 5.2Q7 5.9 7.6 4.4", **line_style(DETAIL)),
                circle(4.4, 3.3, 0.75, fill=skin_light)]
    return [path("M5.6 1.4Q4.8 3.6 5.9 4.8Q5.2 5.8 3.8 5.2", **line_style(DETAIL)),
            ellipse(4.8, 4.4, 2.0, 1.3, fill=skin_shade, opacity=0.45),
            circle(5.9, 3.2, 0.6, fill=skin_light)]


def mouth_shape():
    w, h = MOUTH_BOX
    return (f"M2.6 3.6Q8 4.6 13.4 3.6Q13.2 8.9 8 9.0Q2.8 8.9 2.6 3.6Z")


def mouth(c):
    """The open smile under the lips: never tinted (teeth stay white under any lipstick)."""
    inside = "#9c4058"
    return [path(mouth_shape(), fill=inside),
            path("M3.6 4.0Q8 4.9 12.4 4.0L12.1 5.2Q8 6.0 3.9 5.2Z", fill=WARM_WHITE),
            path("M4.9 7.8Q8 5.6 11.1 7.8Q9.6 8.9 8 8.9Q6.4 8.9 4.9 7.8Z", fill="#ff8ea6"),
            path(mouth_shape(), **line_style(DETAIL))]


def lips(c):
    """Upper and lower lip round the open smile, drawn light for the lipstick tint."""
    upper = ("M1.4 3.4Q4.4 1.8 6.6 2.0Q8 2.5 9.4 2.0Q11.6 1.8 14.6 3.4Q13.8 3.9 13.4 3.6"
             "Q8 4.6 2.6 3.6Q2.2 3.9 1.4 3.4Z")
    lower = "M2.6 3.6Q2.8 8.9 8 9.0Q13.2 8.9 13.4 3.6Q14.8 11.2 8 11.2Q1.2 11.2 2.6 3.6Z"
    return [path(upper, fill=LIGHT["base"]), path(lower, fill=LIGHT["base"]),
            path("M3.2 8.0Q4.6 9.6 8 9.8Q11.4 9.6 12.8 8.0Q12.2 11.0 8 11.1Q3.8 11.0 3.2 8.0Z",
                 fill=LIGHT["shade"]),
            ellipse(10.2, 9.9, 1.5, 0.4, rotate=-8, fill=LIGHT["light"]),
            path(upper, **line_style(0.3)), path(lower, **line_style(0.3)),
            path("M1.2 3.4Q1.6 2.9 2.2 3.0M14.8 3.4Q14.4 2.9 13.8 3.0", **line_style(0.4))]


def cheeks(c):
    w, h = 50.0, 10.0
    out = []
    for side in (-1, 1):
        x = w / 2 + side * 17.0
        out += [ellipse(x, 5.0, 5.8, 3.8, fill="#ffe4e8", opacity=0.45),
                ellipse(x, 5.0, 4.6, 3.0, fill="#ffdce2", opacity=0.6),
                ellipse(x, 5.0, 3.2, 2.1, fill="#ffd2da", opacity=0.7),
                ellipse(x - 1.6, 3.8, 0.9, 0.5, fill="#ffffff", opacity=0.9)]
    return out


def freckles(c):
    _, skin_shade, _ = skin_tones(c)
    dots = [(-3.2, -1.4), (-1.2, 0.6), (-3.8, 1.2), (-0.6, -1.6), (-2.2, 2.4), (-4.6, -0.4), (0.4, 1.8)]
    w = 34.0
    out = []
    for side in (-1, 1):
        for dx, dy in dots:  # the right cheek's dots mirror the left's
            out.append(circle(w / 2 + side * (12.0 - dx), 3.5 + dy, 0.62, fill=shade(skin_shade, 0.2),
                              opacity=0.8))
    return out


# ---- hair: back layer, fringe, hair tie --------------------------------------------------------------------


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


# ---- bodies ------------------------------------------------------------------------------------------------


def motif(c, x, y, size):
    kind = c["motif"]
    light = WARM_WHITE
    if kind == "heart":
        return [path(heart(x, y, size), **filled(light, DETAIL))]
    if kind == "star":
        return [path(star(x, y, size * 1.2, size * 0.55, 0.8), **filled(light, DETAIL))]
    if kind == "bow":
        return [path(f"M{x} {y}L{x - size * 1.3} {y - size * 0.8}L{x - size * 1.3} {y + size * 0.8}Z"
                     f"M{x} {y}L{x + size * 1.3} {y - size * 0.8}L{x + size * 1.3} {y + size * 0.8}Z",
                     **filled(tint(PINK, 0.3), DETAIL)), circle(x, y, size * 0.4, **filled(PINK, DETAIL))]
    if kind == "dots":
        return [circle(x + dx, y + dy, size * 0.28, fill=light, opacity=0.9)
                for dx, dy in ((-size * 1.6, -size), (0, size * 0.3), (size * 1.6, -size * 0.7),
                               (-size * 0.9, size * 1.6), (size * 1.1, size * 1.9), (-size * 2.2, size * 1.2),
                               (size * 2.3, size * 1.1))]
    return []


def neck(cx, top, bottom, half, c):
    skin, skin_shade, _ = skin_tones(c)
    return [rect(cx - half, top, 2 * half, bottom - top, half * 0.6, **filled(skin, LINE)),
            path(f"M{cx - half} {top}L{cx + half} {top}L{cx + half} {top + 12}Q{cx} {top + 17} {cx - half} "
                 f"{top + 12}Z", fill=skin_shade)]


def arm(points, widths, c):
    skin, skin_shade, _ = skin_tones(c)
    band = ribbon(points, widths)
    return [path(smooth_closed(band), **filled(skin, LINE))]


def body(c):
    """Seated, seen from the front: neck, a simple top with short sleeves, a skirt over the lap, arms down
    the sides and hands resting on the lap. 110 x 96 units; the neck's top is the top centre."""
    w, h = 110.0, 96.0
    cx = w / 2
    skin, skin_shade, skin_light = skin_tones(c)
    top_c, skirt_c = c["top"], c["skirt"]
    torso = [(cx - 8, 17.0), (cx - 20, 19.5), (cx - 26, 27.0), (cx - 25.5, 46.0), (cx - 24, 68.0),
             (cx + 24, 68.0), (cx + 25.5, 46.0), (cx + 26, 27.0), (cx + 20, 19.5), (cx + 8, 17.0)]
    skirt = [(cx - 25, 64.0), (cx - 37, 88.0), (cx - 34, 95.0), (cx + 34, 95.0), (cx + 37, 88.0),
             (cx + 25, 64.0)]
    out = neck(cx, 0.0, 24.0, 6.8, c)
    arms = []
    for s in (-1, 1):  # hanging beside the body, the hands meeting on the lap
        arms += arm([(cx + s * 28, 30.0), (cx + s * 30.5, 44.0), (cx + s * 30.5, 60.0), (cx + s * 27, 70.0),
                     (cx + s * 19, 76.5)], [5.4, 5.1, 4.9, 4.7, 4.5], c)
    sleeves = [("path", {"d": smooth_closed([(cx + s * 18, 20.5), (cx + s * 30, 23.0), (cx + s * 36.5, 37.0),
                                             (cx + s * 27, 40.5), (cx + s * 23, 32.0)])}, top_c)
               for s in (-1, 1)]
    clothes = [("path", {"d": smooth_closed(skirt)}, skirt_c), ("path", {"d": smooth_closed(torso)}, top_c)]
    out += outlined(clothes, LINE)
    # shading: one crescent on the right of the top and the skirt, a highlight on the left shoulder
    out += [path(smooth_closed([(cx + 19, 25.0), (cx + 26, 32.0), (cx + 26, 48.0), (cx + 23, 68.0),
                                (cx + 17, 68.0), (cx + 21, 47.0), (cx + 21, 32.0)]), fill=shade(top_c, 0.14)),
            path(smooth_closed([(cx + 24, 72.0), (cx + 33, 88.0), (cx + 28, 92.0), (cx + 20, 76.0)]),
                 fill=shade(skirt_c, 0.14)),
            path(f"M{cx - 23} 27Q{cx - 18} 23 {cx - 12} 22", **line_style(2.0, WARM_WHITE)),
            path(f"M{cx - 24} 70Q{cx} 74 {cx + 24} 70", **line_style(DETAIL))]
    out.append(path(f"M{cx - 9} 17.6Q{cx} 26 {cx + 9} 17.6", **filled(skin, LINE)))  # neckline
    if c["motif"] == "collar":
        out += [path(f"M{cx} 23.5L{cx - 12} 18.5Q{cx - 13} 27 {cx - 4} 28.5Z", **filled(WARM_WHITE, DETAIL)),
                path(f"M{cx} 23.5L{cx + 12} 18.5Q{cx + 13} 27 {cx + 4} 28.5Z", **filled(WARM_WHITE, DETAIL))]
    if c["motif"] == "stripes":
        out += [path(f"M{cx - 27} {y}Q{cx} {y + 3} {cx + 27} {y}", **line_style(2.2, tint(top_c, 0.55)))
                for y in (38.0, 48.0, 58.0)]
    out += motif(c, cx, 45.0, 5.6)
    out += arms  # over the top, under the sleeves
    out += outlined(sleeves, LINE)
    for s in (-1, 1):
        out += [ellipse(cx + s * 16.5, 78.0, 5.4, 4.4, rotate=-s * 24, **filled(skin, LINE)),
                ellipse(cx + s * 17.8, 79.4, 2.3, 1.2, rotate=-s * 24, fill=skin_shade)]
    return w, h, out


def body_stand(c):
    """Standing: neck, top, skirt, legs, shoes, arms at the sides. 110 x 122 units; the neck's top is the
    top centre. Below the head this is twice the head's height, so the head is a third of her."""
    w, h = 110.0, 122.0
    cx = w / 2
    skin, skin_shade, _ = skin_tones(c)
    top_c, skirt_c = c["top"], c["skirt"]
    shoe = shade(c["skirt"], 0.25)
    out = []
    for s in (-1, 1):
        x = cx + s * 8.5
        out += [rect(x - 4.6, 70.0, 9.2, 40.0, 4.0, **filled(skin, LINE)),
                path(f"M{x - 6.4} 116.5Q{x - 6.8} 109.5 {x} 109.2Q{x + 6.8} 109.5 {x + 6.4} 116.5"
                     f"Q{x} 119 {x - 6.4} 116.5Z", **filled(shoe, LINE)),
                path(f"M{x - 4.6} 111.4L{x + 4.6} 111.4", **line_style(1.2, shade(shoe, 0.3))),
                ellipse(x - 2.6, 114.6, 1.8, 0.8, fill=WARM_WHITE, opacity=0.6)]
    out += neck(cx, 0.0, 20.0, 6.2, c)
    for s in (-1, 1):
        out += arm([(cx + s * 21, 24.0), (cx + s * 26, 40.0), (cx + s * 29, 56.0), (cx + s * 30, 66.0)],
                   [4.6, 4.4, 4.2, 4.0], c)
        out.append(circle(cx + s * 30, 67.0, 4.6, **filled(skin, LINE)))
    torso = [(cx - 7, 15.0), (cx - 20, 19.0), (cx - 23, 30.0), (cx - 20, 50.0), (cx + 20, 50.0),
             (cx + 23, 30.0), (cx + 20, 19.0), (cx + 7, 15.0)]
    skirt = [(cx - 19, 46.0), (cx - 30, 72.0), (cx - 27, 76.0), (cx + 27, 76.0), (cx + 30, 72.0),
             (cx + 19, 46.0)]
    sleeves = [("path", {"d": smooth_closed([(cx + s * 14, 18.0), (cx + s * 25, 21.0), (cx + s * 30, 34.0),
                                             (cx + s * 22, 36.0), (cx + s * 19, 28.0)])}, top_c)
               for s in (-1, 1)]
    out += outlined([("path", {"d": smooth_closed(skirt)}, skirt_c), ("path", {"d": smooth_closed(torso)}, top_c)]
                    + sleeves, LINE)
    out += [path(smooth_closed([(cx + 16, 22.0), (cx + 21, 30.0), (cx + 18, 48.0), (cx + 13, 48.0),
                                (cx + 16, 30.0)]), fill=shade(top_c, 0.14)),
            path(smooth_closed([(cx + 19, 52.0), (cx + 27, 72.0), (cx + 22, 74.0), (cx + 15, 54.0)]),
                 fill=shade(skirt_c, 0.14)),
            path(f"M{cx - 19} 25Q{cx - 15} 21 {cx - 10} 20", **line_style(1.6, WARM_WHITE)),
            path(f"M{cx - 20} 50Q{cx} 53 {cx + 20} 50", **line_style(DETAIL)),
            path(f"M{cx - 8} 15.6Q{cx} 23 {cx + 8} 15.6", **filled(skin, LINE))]
    if c["motif"] == "collar":
        out += [path(f"M{cx} 21L{cx - 10} 16Q{cx - 11} 23 {cx - 3} 25Z", **filled(WARM_WHITE, DETAIL)),
                path(f"M{cx} 21L{cx + 10} 16Q{cx + 11} 23 {cx + 3} 25Z", **filled(WARM_WHITE, DETAIL))]
    if c["motif"] == "stripes":
        out += [path(f"M{cx - 22} {y}Q{cx} {y + 2} {cx + 22} {y}", **line_style(1.8, tint(top_c, 0.55)))
                for y in (32.0, 40.0)]
    out += motif(c, cx, 35.0, 4.4)
    return w, h, out


# ---- strand layouts ----------------------------------------------------------------------------------------


def strand(x, y, angle, length, form, depth, flip=1):
    """One strand, root given in head-file units."""
    return {"root": to_scene(x, y), "angle": round(angle, 1), "length": round(length, 3),
            "stage": strands.stage_of(length), "form": form, "wet": False, "flip": flip, "depth": depth}


# how far a lock of each form reaches sideways from its centre line near the root (half width + wave)
LOCK_REACH = {"straight": 7.4, "wavy": 9.6, "curly": 9.0, "zigzag": 10.0, "spiral": 9.0}


def front_x(c, form, extra=0.0):
    """How far out from the middle a lock in front of the face must hang to leave the eye uncovered."""
    w = FACES[c["face"]][0]
    eye_outer = EYE_X + eye_size(c)[0]
    return max(w[2] + 0.5, eye_outer + LOCK_REACH[form]) + extra


def radial_angle(x, y, cy):
    """The angle that points a strand rooted at (x, y) straight away from the point (C, cy)."""
    ux, uy = x - C, -(y - cy)  # scene axes, y up
    return math.degrees(math.atan2(ux, -uy))


def layout_long(c, form, length, front_length, fan):
    """Long hair: locks down both sides and behind the shoulders, a few in front of the shoulders."""
    w = FACES[c["face"]][0]
    out = []
    for s in (-1, 1):
        for k in range(8):  # the back layer, fanning out down the sides
            t = k / 7
            x = C + s * (w[1] - 8.0 + 9.0 * t)
            y = 14.0 + 22.0 * t
            angle = s * (fan * 0.2 + fan * t)
            out.append(strand(x, y, angle, length * (0.94 + 0.06 * ((k * 7) % 3) / 2), form, 1, flip=s))
    for s in (-1, 1):
        for k in range(4):  # the front: from under the fringe at the temples, over the shoulders
            t = k / 3
            x = C + s * front_x(c, form, 2.4 * t)
            y = 29.0 + 5.0 * t
            angle = s * (4.0 + 7.0 * t)
            out.append(strand(x, y, angle, front_length * (1.0 - 0.08 * t), form, 0, flip=s))
    return out


def layout_bob(c):
    """A chin-length bob: every lock ends on one blunt line at the chin, the ends turned in."""
    w = FACES[c["face"]][0]
    chin = -0.29  # scene height of the cut line below the head pivot
    unit = strands.UNIT_LENGTH / 100

    def to_chin(x, y, angle):
        root_y = to_scene(x, y)[1]
        return (root_y - chin) / unit / math.cos(math.radians(angle))

    out = []
    for s in (-1, 1):
        for k in range(8):
            t = k / 7
            x = C + s * (w[1] - 6.0 + 8.0 * t)
            y = 12.0 + 22.0 * t
            angle = s * (8.0 + 14.0 * t)
            out.append(strand(x, y, angle, to_chin(x, y, angle), "straight", 1, flip=-s))
    for s in (-1, 1):
        for k in range(3):  # the front locks start high under the fringe, so they hang long and slim
            t = k / 2
            x, y, angle = C + s * (w[1] + 1.0 + 2.0 * t), 17.0 + 5.0 * t, s * (7.0 + 3.0 * t)
            out.append(strand(x, y, angle, to_chin(x, y, angle) * 0.97, "straight", 0, flip=-s))
    return out


def layout_afro(c):
    out = []
    cy = 27.0
    count = 26
    for k in range(count):
        # round the top and the sides, none hanging over the face
        a = math.radians(-35.0 + 250.0 * k / (count - 1))
        x = C + 21.0 * math.cos(a)
        y = cy - 19.0 * math.sin(a)
        length = 0.62 + 0.1 * ((k * 5) % 3) / 2 - (0.12 if math.sin(a) < 0 else 0.0)
        depth = 1
        out.append(strand(x, y, radial_angle(x, y, cy), length, "curly", depth, flip=1 if k % 2 else -1))
    widths = FACES[c["face"]][0]
    for s in (-1, 1):  # puffs in front, just above the ears
        out.append(strand(C + s * (widths[2] - 1.0), 28.0, s * 70.0, 0.42, "curly", 0, flip=s))
    return out


def layout_pony(c):
    w = FACES[c["face"]][0]
    out = []
    root = (C + 21.0, 7.0)
    for k in range(14):  # the pony, tied high on the right, falling down behind the shoulder
        t = k / 13
        out.append(strand(root[0] + 1.5 * t, root[1] + 2.0 * t, 14.0 + 30.0 * t, 1.4 - 0.3 * abs(t - 0.4),
                          "wavy", 1, flip=1 if k % 2 else -1))
    for s in (-1, 1):
        out.append(strand(C + s * front_x(c, "wavy"), 27.0, s * 6.0, 0.5, "wavy", 0, flip=-s))  # face wisps
    for k in range(4):  # under the pony: hair of the back of the head, tied up, showing behind the neck
        out.append(strand(C + 8.0 - 5.0 * k, 20.0 + 3.0 * k, 4.0 - 4.0 * k, 0.3, "wavy", 1, flip=1 if k % 2 else -1))
    return out


def layout_pixie(c):
    w = FACES[c["face"]][0]
    out = []
    cy = 27.0
    for k in range(18):  # a close crop: short locks peeking out all round the top
        a = math.radians(-20.0 + 220.0 * k / 17)
        x = C + 18.0 * math.cos(a)
        y = cy - 17.0 * math.sin(a)
        angle = radial_angle(x, y, cy) * 0.5  # half way between pointing out and hanging down
        out.append(strand(x, y, angle, 0.32 + 0.04 * (k % 2), "straight", 1, flip=1 if x < C else -1))
    for s in (-1, 1):  # sideburns and the nape, short and close
        out.append(strand(C + s * front_x(c, "straight", -1.5), 27.0, s * 4.0, 0.32, "straight", 0, flip=-s))
        out.append(strand(C + s * (w[3] - 6.0), 38.0, s * 8.0, 0.3, "straight", 1, flip=-s))
    return out


def layout(c):
    style = c["style"]
    if style == "long_wavy":
        return layout_long(c, "wavy", 1.45, 1.2, fan=16.0)
    if style == "long_straight":
        return layout_long(c, "straight", 1.7, 1.35, fan=8.0)
    return {"bob": layout_bob, "afro": layout_afro, "pony": layout_pony, "pixie": layout_pixie}[style](c)


# ---- writing -----------------------------------------------------------------------------------------------


def parts_of(c):
    skin = c["skin"]
    ex, ey = EYE_X, EYE_Y
    rx, ry = eye_size(c)
    eye_l, eye_r = to_scene(C - ex, ey), to_scene(C + ex, ey)
    parts = {
        "hair_back": ({"position": [0.0, 0.0], "tint": "hair"}, hair_back, (HAIR_BOX, HAIR_BOX)),
        "body": ({"position": to_scene(C, 54.0 + 48.0), "tint": None}, body, None),
        "body_stand": ({"position": to_scene(C, 54.0 + 61.0), "tint": None}, body_stand, None),
        "head": ({"position": [0.0, 0.0], "tint": None}, head, (HEAD, HEAD)),
        "eyeshadow": ({"left": to_scene(C - ex, ey - ry - 1.4), "right": to_scene(C + ex, ey - ry - 1.4),
                       "tint": "start:eyelids"}, eyeshadow, (18.0, 8.0)),
        "cheeks": ({"position": to_scene(C, CHEEK_Y), "tint": "start:cheeks"}, cheeks, (50.0, 10.0)),
        "eye_white": ({"left": eye_l, "right": eye_r, "tint": None}, eye_white, EYE_BOX),
        "iris": ({"left": eye_l, "right": eye_r, "tint": "start:iris"}, iris, IRIS_BOX),
        "pupil": ({"left": eye_l, "right": eye_r, "tint": None}, pupil, IRIS_BOX),
        "eyelid": ({"left": eye_l, "right": eye_r, "tint": None}, eyelid, EYE_BOX),
        "lashes": ({"left": eye_l, "right": eye_r, "tint": None}, lashes, EYE_BOX),
        "lashes_closed": ({"left": eye_l, "right": eye_r, "tint": None}, lashes_closed, EYE_BOX),
        "brow": ({"left": to_scene(C - ex, BROW_Y), "right": to_scene(C + ex, BROW_Y), "tint": "start:brows"},
                 brow, (14.0, 7.0)),
        "nose": ({"position": to_scene(C, NOSE_Y), "tint": None}, nose, (10.0, 7.0)),
        "mouth": ({"position": to_scene(C, MOUTH_Y), "tint": None}, mouth, MOUTH_BOX),
        "lips": ({"position": to_scene(C, MOUTH_Y), "tint": "start:lips"}, lips, MOUTH_BOX),
        "fringe": ({"position": [0.0, 0.0], "tint": "hair"}, FRINGES[c["style"]], (HAIR_BOX, HAIR_BOX)),
    }
    if c.get("freckles"):
        parts["freckles"] = ({"position": to_scene(C, CHEEK_Y - 1.0), "tint": None}, freckles, (34.0, 7.0))
    if c.get("hair_tie"):
        parts["hair_tie"] = ({"position": to_scene(C + 21.0, 7.0), "tint": None}, hair_tie, (20.0, 18.0))
    del skin
    return parts


DRAW_ORDER = ["hair_back", "strands:1", "body", "head", "eyeshadow", "cheeks", "freckles", "eye_white", "iris",
              "pupil", "eyelid", "lashes", "lashes_closed", "brow", "nose", "mouth", "lips", "strands:0",
              "fringe", "hair_tie"]


def client_entry(i, c, parts):
    ex = EYE_X
    rx, ry = eye_size(c)
    iris_rx, iris_ry = iris_size(c)
    entry = {
        "id": i,
        "name": c["name"],
        "folder": f"Sprite/Character/{i}",
        "skin": c["skin"],
        "hair_colour": c["hair"],
        "start_colours": {"lips": c["lips"], "cheeks": c["cheeks"], "brows": c["brows"], "eyelids": c["skin"],
                          "iris": c["iris"]},
        "lash_style": c["lash_style"],
        "eyes": {"left": to_scene(C - ex, EYE_Y), "right": to_scene(C + ex, EYE_Y),
                 # the iris stays inside the white (less a hair of the outline) within this radius
                 "pupil_travel": round((min(rx - iris_rx, ry - iris_ry) - 0.3) / 100, 4),
                 "open": ["eye_white", "iris", "pupil", "lashes"], "closed": ["eyelid", "lashes_closed"]},
        "parts": {},
        "draw_order": [p for p in DRAW_ORDER if p.startswith("strands:") or p in parts],
        "strands": layout(c),
    }
    for name, (spec, _, _) in parts.items():
        entry["parts"][name] = dict({"sprite": name, "scale": 1.0}, **spec)
    return entry


def dump(value, indent=0):
    """JSON laid out for reading: objects one key a line, but flat records (a strand, a part, a stage) and
    lists of plain values on one line each."""
    pad = " " * indent

    def flat(v):
        return not isinstance(v, (dict, list)) or (isinstance(v, list) and not any(
            isinstance(x, (dict, list)) for x in v))

    if isinstance(value, dict) and not all(flat(v) for v in value.values()):
        items = [f'{pad} {json.dumps(k)}: {dump(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    if isinstance(value, list) and value and isinstance(value[0], dict):
        items = [f"{pad} {dump(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + f"\n{pad}]"
    return json.dumps(value)


def write(folder, name, w, h, elements, note):
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg_doc(w, h, "\n".join(elements), note))


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    entries = []
    for i, c in enumerate(CLIENTS):
        folder = os.path.join(assets, "Sprite", "Character", str(i))
        os.makedirs(folder, exist_ok=True)
        parts = parts_of(c)
        for name, (_, draw, size) in parts.items():
            result = draw(c)
            if size is None:
                w, h, elements = result
            else:
                (w, h), elements = size, result
            write(folder, name, w, h, elements, f"client {i} ({c['name']}) {name}: {w / 100:g} x {h / 100:g} "
                                                 "scene units, pivot at the centre")
        entries.append(client_entry(i, c, parts))
    strand_info = {"folder": "Sprite/Character/Strand", "width": strands.WIDTH / 100,
                   "unit_length": strands.UNIT_LENGTH / 100, "forms": strands.FORMS,
                   "stages": [{"stage": s, "reference": r, "from": lo, "below": hi if hi < 50 else None}
                              for s, r, lo, hi in strands.STAGES]}
    data = {"strand": strand_info, "clients": entries}
    with open(os.path.join(assets, "data", "clients.json"), "w", encoding="utf-8") as f:
        f.write(dump(data) + "\n")
    for i, entry in enumerate(entries):
        frame = FRAMES["stand"]
        svg = figure_svg(compose_client(entry, strand_info, assets, pose="stand"), frame,
                         f"client {i} ({entry['name']}) standing with her start hair, for the start stage: "
                         f"{frame[2]:g} x {frame[3]:g} scene units, the head pivot {-frame[0]:g} from the left and "
                         f"{frame[1]:g} from the top")
        with open(os.path.join(assets, "Sprite", "Character", str(i), "start.svg"), "w", encoding="utf-8") as f:
            f.write(svg)
    print(f"clients: {len(entries)} clients, {sum(len(e['strands']) for e in entries)} strands in all")


if __name__ == "__main__":
    main()
