"""The start layout of a client's hair: one entry per strand (root on the head, angle, length and stage,
form, flip, depth), built per hair style so that the shared strand sprites, drawn from their roots, give
her style. Roots are in the head's frame; the entries are what clients.json lists.
"""

import math

import make_strands as strands
from client_frame import C, FACES, EYE_X, to_scene, eye_size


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
