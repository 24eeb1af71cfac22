"""The face parts of a client: head (face shape and ears), eye white, iris, pupil, lashes, the closed lid and
its lashes, eye shadow, brow, nose, mouth, lips, cheeks and freckles. Each function takes a client of the
roster and gives the elements of her part, drawn in the part's own box (see client_frame.py).

Parts that makeup tints (iris, eye shadow, brow, lips, cheeks) are drawn near white: the game's tint
multiplies. The eye parts are drawn for the left eye; the game mirrors them for the right one.
"""

import math

from client_frame import (LINE, DETAIL, C, EYE_BOX, IRIS_BOX, MOUTH_BOX, LIGHT, FACES, skin_tones, eye_size,
                          face_points, iris_size)
from curves import polyline, ribbon, smooth_closed, smooth_open
from svg import LAVENDER, OUTLINE, WARM_WHITE, circle, ellipse, filled, line_style, mix, path, shade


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
    return [ellipse(mx, my, 2.8, 3.3, fill=dark),
            ellipse(mx + 0.9, my + 1.3, 1.3, 1.2, fill=mix(dark, LAVENDER, 0.12)),
            circle(mx - 1.8, my - 2.3, 1.75, fill=WARM_WHITE),
            circle(mx + 1.9, my + 2.0, 0.85, fill=WARM_WHITE)]


def flick(base, angle, length, width, curl=32):
    """One eyelash: a tapered, curling spike from base in the direction angle (degrees, SVG axes), its tip
    turning by curl degrees (upwards for a lash pointing out to the left)."""
    a = math.radians(angle)
    b = math.radians(angle + curl)
    mid = (base[0] + math.cos(a) * length * 0.55, base[1] + math.sin(a) * length * 0.55)
    tip = (mid[0] + math.cos(b) * length * 0.5, mid[1] + math.sin(b) * length * 0.5)
    centre = [base, mid, tip]
    return path(polyline(ribbon(centre, [width / 2, width * 0.3, 0.12]), closed=True), fill=OUTLINE,
                stroke=OUTLINE, stroke_width=0.25, stroke_linejoin="round")


LASH_FLICKS = {  # per style: (angle on the eye from the outer corner, flick direction, length)
    0: [(10, 188, 3.4), (30, 210, 2.8)],
    1: [(6, 184, 3.6), (22, 200, 3.2), (40, 222, 2.6)],
    2: [(6, 182, 4.4), (21, 198, 4.0), (37, 216, 3.4), (54, 236, 2.6)],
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
        out.append(flick(base, direction, length, 1.4))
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
        out.append(flick(base, direction, length, 1.1, curl=-30))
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
    return [ellipse(5.0, 4.0, 2.2, 1.7, fill=skin_shade, opacity=0.5),
            path("M3.6 4.9Q5.2 5.9 6.6 4.5", **line_style(DETAIL)),
            path("M6.1 2.2Q6.9 3.3 6.6 4.5", **line_style(DETAIL * 0.8, skin_shade)),
            circle(4.4, 3.3, 0.65, fill=skin_light)]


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
