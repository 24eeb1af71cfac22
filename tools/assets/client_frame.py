"""The frame every client part is drawn in, and the shapes several parts follow.

head.svg is HEAD x HEAD units with the head pivot at its centre (C, C); the face parts, the fringe and the
back hair are placed in this frame, so to_scene() turns a point of it into the offset from the head pivot
that clients.json gives. FACES holds the face shapes; face_points() and skull_arc() give the outline of a
client's face and the top of her head, which the hair follows.
"""

import math

from svg import shade, tint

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

# face: half-widths of the face at heights 10, 22, 36, 48, 57 of the head file, and the chin's height
FACES = {
    "oval": ([17.0, 23.5, 25.0, 23.0, 16.0], 63.0),
    "round": ([18.5, 25.0, 26.8, 25.5, 19.0], 62.0),
    "heart": ([18.0, 25.2, 26.0, 21.2, 13.0], 63.0),
    "long": ([16.0, 22.0, 23.4, 22.0, 15.0], 64.0),
    "soft_square": ([18.0, 24.5, 25.4, 25.0, 20.0], 62.0),
    "full": ([17.0, 23.5, 26.0, 26.2, 19.0], 62.5),
}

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


def iris_size(c):
    """The iris is a tall oval, so little white shows above and below it."""
    return 4.9 * c["eye"][0], 5.9 * c["eye"][1]
