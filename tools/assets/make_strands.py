"""Writes the hair strand sprites shared by every client, assets/Sprite/Character/Strand/.

One file per form, length stage and wet look: strand_<form>_L<stage>.svg and strand_<form>_L<stage>_wet.svg,
for the five iron forms (straight, wavy, curly, zigzag, spiral) and four length stages. Every file is 28
units wide; the root of the lock is the top centre (14, 0) and the lock hangs straight down from it. A
stage's file is drawn at that stage's reference length (UNIT_LENGTH x reference scale), so the game draws
every strand sprite stretched to 0.28 x 0.60 scene units and lets the strand's vertical scale give the
length: a sprite is then never stretched far from the shape it was drawn with.

The locks are drawn very light (cream with a slightly darker inner shade and a white highlight) because
the game tints them by multiplying with the hair colour. Wet locks are darker, slimmer, slicked straighter,
end in clumped points and carry a long glossy streak.

Usage: python3 tools/assets/make_strands.py [assets dir]
"""

import math
import os
import sys

from curves import normals, offset, polyline, ribbon
from svg import OUTLINE, circle, ellipse, group, path, svg_doc

WIDTH = 28.0
ROOT_X = 14.0
UNIT_LENGTH = 60.0  # SVG units of strand at vertical scale 1
FORMS = ["straight", "wavy", "curly", "zigzag", "spiral"]  # hair_iron_0 .. hair_iron_4
# (stage, reference scale, the scales the stage covers: from, up to)
STAGES = [(1, 0.4, 0.0, 0.6), (2, 0.8, 0.6, 1.05), (3, 1.3, 1.05, 1.55), (4, 1.8, 1.55, 99.0)]
LINE = 0.8  # the lock's outline
DETAIL = 0.5  # inner strand lines

# light tones: a multiply tint by the hair colour turns these into the hair's own shades
DRY = {"base": "#f3ebe3", "shade": "#dccbbd", "line": "#cbb5a6", "light": "#ffffff"}
WET = {"base": "#e2d7cd", "shade": "#c6b3a6", "line": "#b39c8e", "light": "#ffffff"}
# the outline is a little lighter than the figure's so dark hair colours do not multiply it to black
STRAND_OUTLINE = "#84647a"


def stage_of(scale):
    for stage, _, low, high in STAGES:
        if low <= scale < high:
            return stage
    return STAGES[-1][0]


def samples(n):
    return [i / (n - 1) for i in range(n)]


def profile(t, root_w, tip_w=0.8, taper_from=0.5):
    """Half-width along a lock: rounded in at the root, a little fuller above the middle, full for most of
    the length, then a soft point at the tip."""
    body = root_w * (1.0 + 0.1 * math.sin(math.pi * min(1.0, t * 1.8)))
    root = 0.7 + 0.3 * math.sin(0.5 * math.pi * min(1.0, t / 0.06))
    if t <= taper_from:
        return body * root
    u = (t - taper_from) / (1.0 - taper_from)
    return tip_w + (body - tip_w) * (1.0 - u ** 1.7)


def lock(centre, half, colours, tips=1, sideways=False):
    """A ribbon lock: the shape outlined, a shade band on its right side, two inner strand lines and a
    highlight near the root. tips > 1 splits the end into clumped points (wet hair). sideways: the width
    is measured across (x) instead of along the normal, for forms with sharp bends."""
    n = len(centre)
    side = (lambda pts, ws: [(p[0] + w, p[1]) for p, w in zip(pts, ws)]) if sideways else offset
    left, right = side(centre, half), side(centre, [-w for w in half])
    if tips > 1:
        outline_pts = clumped_end(centre, left, right, half, tips)
    else:
        outline_pts = left + end_cap(centre, half) + right[::-1]
    outline_pts = root_cap(centre, half) + outline_pts
    cut = int(n * (0.76 if tips > 1 else 0.9))
    inner = side(centre, [0.3 * w for w in half])
    shade_band = left[:cut] + inner[:cut][::-1]
    out = [path(polyline(outline_pts, closed=True), fill=colours["base"]),
           path(polyline(shade_band, closed=True), fill=colours["shade"]),
           path(polyline(outline_pts, closed=True), fill="none", stroke=STRAND_OUTLINE, stroke_width=LINE,
                stroke_linejoin="round", stroke_linecap="round")]
    for k, start, end in ((-0.45, 0.1, 0.7), (0.05, 0.3, 0.86)):
        a, b = int(n * start), int(n * end)
        pts = side(centre[a:b], [k * w for w in half[a:b]])
        out.append(path(polyline(pts), fill="none", stroke=colours["line"], stroke_width=DETAIL,
                        stroke_linecap="round", stroke_linejoin="round"))
    a, b = int(n * 0.06), int(n * 0.3)
    glint = side(centre[a:b], [-0.55 * w for w in half[a:b]])
    out.append(path(polyline(glint), fill="none", stroke=colours["light"], stroke_width=1.6,
                    stroke_linecap="round", stroke_linejoin="round"))
    if tips > 1:  # wet: slicked, with a long glossy streak down the lock
        out += gloss(centre, side(centre, [-0.5 * w for w in half]), along=True)
    return out


def gloss(centre, shifted, along=False):
    """A wet lock's shine: a long thin white streak from near the root to past the middle."""
    n = len(centre)
    pts = shifted if along else offset(centre, shifted)
    a, b = int(n * 0.34), int(n * 0.7)
    return [path(polyline(pts[a:b]), fill="none", stroke="#ffffff", stroke_width=1.0, stroke_linecap="round",
                 stroke_linejoin="round", opacity=0.9)]


def root_cap(centre, half):
    """A rounded top over the root, so a strand turned about its pivot shows no square end."""
    x, y = centre[0]
    w = half[0]
    rise = min(0.6 * w, y - 0.9)
    return [(x - w * math.cos(a), y - rise * math.sin(a)) for a in
            [math.pi * k / 8 for k in range(1, 8)]][::-1]


def end_cap(centre, half):
    """A round end over a blunt tip (none for a pointed one)."""
    (x0, y0), (x1, y1) = centre[-2], centre[-1]
    w = half[-1]
    if w < 1.2:
        return []
    length = math.hypot(x1 - x0, y1 - y0) or 1.0
    dx, dy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = dy, -dx  # the side "left" lies on
    return [(x1 + nx * w * math.cos(a) + dx * w * 0.8 * math.sin(a),
             y1 + ny * w * math.cos(a) + dy * w * 0.8 * math.sin(a)) for a in
            [math.pi * k / 8 for k in range(1, 8)]]


def clumped_end(centre, left, right, half, tips):
    """Outline of a lock whose last part splits into `tips` slim points, as wet hair clumps."""
    n = len(centre)
    split = int(n * 0.78)
    base_l, base_r = left[split], right[split]
    end_y = centre[-1][1]
    end_x = centre[-1][0]
    fan = []
    for k in range(tips):
        s = (k + 0.5) / tips  # 0 .. 1 from the left edge to the right edge
        x = base_l[0] + (base_r[0] - base_l[0]) * s
        depth = 1.0 - 0.35 * abs(s - 0.5) * 2
        fan.append((x + (end_x - x) * 0.45, base_l[1] + (end_y - base_l[1]) * depth))
        if k < tips - 1:
            s2 = (k + 1) / tips
            xv = base_l[0] + (base_r[0] - base_l[0]) * s2
            fan.append((xv + (end_x - xv) * 0.2, base_l[1] + (end_y - base_l[1]) * 0.45))
    return left[:split] + fan + right[:split][::-1]


# ---- forms -------------------------------------------------------------------------------------------------


def centre_line(h, fx, n=None, bottom_margin=1.6):
    """Points of a centre line from the root down to the bottom margin; fx(t, y) gives the x offset.
    n: how many (by default about one per unit of length, enough for a smooth outline at any size)."""
    n = n or max(28, int(h * 0.8))
    top, bottom = 2.2, h - bottom_margin
    pts = []
    for t in samples(n):
        y = top + (bottom - top) * t
        pts.append((ROOT_X + fx(t, y), y))
    return pts


def finish(centre, half, wet, h, sideways=False):
    colours = WET if wet else DRY
    out = lock(centre, half, colours, tips=2 if wet else 1, sideways=sideways)
    return out


def straight(h, wet, slim=1.0):
    root_w = (5.4 if wet else 6.8) * slim

    def fx(t, y):
        flick = max(0.0, (t - 0.6) / 0.4) ** 2  # the end turns in a little
        return (0.8 if wet else 2.4) * flick

    short = h < 30
    centre = centre_line(h, fx, bottom_margin=4.5 if wet or not short else 1.6)
    if wet or short:  # short hair ends in a soft point, as a feathered crop does
        half = [profile(t, root_w, taper_from=0.5 if short else 0.62) for t in samples(len(centre))]
    else:  # a soft blunt end, as a cut lock of long straight hair has
        half = [profile(t, root_w, tip_w=2.6, taper_from=0.68) for t in samples(len(centre))]
    return finish(centre, half, wet, h)


def wavy(h, wet, slim=1.0):
    period = 30.0
    amp = (1.8 if wet else 4.4) * slim
    root_w = (5.2 if wet else 6.4) * slim

    def fx(t, y):
        return amp * (0.2 + 0.8 * min(1.0, y / 18.0)) * math.sin(2 * math.pi * y / period + 0.3)

    centre = centre_line(h, fx, bottom_margin=4.5 if wet else 1.6)
    half = [profile(t, root_w, taper_from=0.62) for t in samples(len(centre))]
    return finish(centre, half, wet, h)


def zigzag(h, wet, slim=1.0):
    """Crimped: a band whose both edges bend in the same small, rounded zigzag."""
    period = 10.0
    amp = (1.6 if wet else 3.2) * slim
    root_w = (5.2 if wet else 6.4) * slim

    def fx(t, y):
        u = 2 * math.pi * y / period
        tri = math.sin(u) - math.sin(3 * u) / 9 + math.sin(5 * u) / 25  # a triangle wave, corners rounded
        return amp * min(1.0, y / 6.0) * tri

    centre = centre_line(h, fx, n=max(60, int(h * 2.4)), bottom_margin=4.5 if wet else 1.6)
    half = [profile(t, root_w, tip_w=1.0, taper_from=0.62) for t in samples(len(centre))]
    return finish(centre, half, wet, h, sideways=True)


def curly(h, wet, slim=1.0):
    """Tight coils: a fat column with scalloped edges, curl marks inside; wet coils stretch and slim."""
    colours = WET if wet else DRY
    bump = (4.0 if wet else 5.2) * slim
    spacing = 6.0 if wet else 5.0
    root_w = (4.4 if wet else 6.6) * slim
    top, bottom = 3.0, h - (5.0 if wet else 2.5)
    centre = centre_line(h, lambda t, y: 1.2 * math.sin(2 * math.pi * y / 22.0), n=60,
                         bottom_margin=h - bottom)
    half = [profile(t, root_w, tip_w=2.0, taper_from=0.45) for t in samples(len(centre))]
    left = offset(centre, [w * 0.9 for w in half])
    right = offset(centre, [-w * 0.9 for w in half])
    bumps = []  # (x, y, r, on the shaded side)
    count = max(2, int((bottom - top) / spacing) + 1)
    for k in range(count):
        i = min(len(centre) - 1, int((len(centre) - 1) * (k + 0.5) / count))
        r = max(2.2, bump * (half[i] / root_w) ** 0.7)
        for edge, shaded in ((left[i], True), (right[i], False)):
            bumps.append((edge[0], edge[1] + (spacing * 0.5 if shaded else 0.0), r, shaded))
    tip = centre[-1]
    bumps.append((tip[0], tip[1] - 1.0, max(2.4, bump * 0.55), False))
    body = polyline(root_cap(centre, half) + offset(centre, half) + offset(centre, [-w for w in half])[::-1],
                    closed=True)
    out = [path(body, fill=STRAND_OUTLINE, stroke=STRAND_OUTLINE, stroke_width=2 * LINE,
                stroke_linejoin="round")]
    out += [circle(x, y, r, fill=STRAND_OUTLINE, stroke=STRAND_OUTLINE, stroke_width=2 * LINE)
            for x, y, r, _ in bumps]
    out += [circle(x, y, r, fill=colours["shade"]) for x, y, r, s in bumps if s]
    out.append(path(body, fill=colours["base"]))
    out += [circle(x, y, r, fill=colours["base"]) for x, y, r, s in bumps if not s]
    for k in range(count):
        # a curl mark: a small open loop in the middle of each coil
        i = min(len(centre) - 1, int((len(centre) - 1) * (k + 0.5) / count))
        x, y = centre[i]
        r = max(1.2, half[i] * 0.38)
        s = 1 if k % 2 else -1
        d = f"M{x - s * r} {y + r * 0.3}A{r} {r} 0 1 {1 if s > 0 else 0} {x + s * r * 0.4} {y - r * 0.8}"
        out.append(path(d, fill="none", stroke=colours["line"], stroke_width=DETAIL * 1.3,
                        stroke_linecap="round"))
    x, y = centre[int(len(centre) * 0.12)]
    out.append(ellipse(x + half[0] * 0.45, y, 1.0, 2.6, rotate=10, fill=colours["light"]))
    if wet:
        out += gloss(centre, [-0.4 * w for w in half])
    return out


def spiral(h, wet, slim=1.0):
    """A corkscrew ringlet: a broad band wound round a helix, the back half-turns shaded and drawn first."""
    colours = WET if wet else DRY
    radius = (3.8 if wet else 6.0) * slim
    pitch = 12.0 if wet else 10.5
    top, bottom = 6.0, h - (5.5 if wet else 4.0)
    turns = max(1.0, (bottom - top) / pitch)

    def point(theta):
        t = theta / (2 * math.pi * turns)
        grow = min(1.0, 0.4 + t * 3.0) * (1.0 - 0.3 * t)
        return (ROOT_X + radius * grow * math.sin(theta), top + (bottom - top) * t), t

    def tube(t):
        return (3.6 if wet else 5.4) * slim * (1.0 - 0.4 * t)

    halves = []
    theta, step = 0.0, math.pi
    end = 2 * math.pi * turns
    while theta < end - 0.01:
        pts = [point(min(end, theta + step * k / 16)) for k in range(17)]
        front = math.cos(theta + step / 2) > 0
        halves.append((front, [p for p, _ in pts], pts[8][1]))
        theta += step
    out = []
    stem = f"M{ROOT_X} 1.2L{ROOT_X} {top}"
    out.append(path(stem, fill="none", stroke=STRAND_OUTLINE, stroke_width=tube(0) * 1.2 + 2 * LINE,
                    stroke_linecap="round"))
    for layer in (False, True):  # back half-turns first, then the front ones over them
        for front, pts, t in halves:
            if front != layer:
                continue
            w = tube(t)
            d = polyline(pts)
            out.append(path(d, fill="none", stroke=STRAND_OUTLINE, stroke_width=w + 2 * LINE,
                            stroke_linecap="round", stroke_linejoin="round"))
            out.append(path(d, fill="none", stroke=colours["base"] if front else colours["shade"],
                            stroke_width=w, stroke_linecap="round", stroke_linejoin="round"))
            if front:
                mid = pts[5:12]
                out.append(path(polyline(offset(mid, [w * 0.2] * len(mid))), fill="none",
                                stroke=colours["light"], stroke_width=w * 0.26, stroke_linecap="round"))
        if not layer:
            out.append(path(stem, fill="none", stroke=colours["base"], stroke_width=tube(0) * 1.2,
                            stroke_linecap="round"))
    return out


SLIM = {1: 0.72, 2: 0.9}  # short locks are slimmer, as freshly cut or cropped hair is
DRAW = {"straight": straight, "wavy": wavy, "curly": curly, "zigzag": zigzag, "spiral": spiral}


def strand_name(form, stage, wet):
    return f"strand_{form}_L{stage}" + ("_wet" if wet else "")


def strand_svg(form, stage, wet):
    ref = next(r for s, r, _, _ in STAGES if s == stage)
    h = UNIT_LENGTH * ref
    body = "\n".join(DRAW[form](h, wet, SLIM.get(stage, 1.0)))
    note = (f"hair strand, {form}, length stage {stage}{', wet' if wet else ''}: {WIDTH / 100:g} x {h / 100:g} "
            f"scene units, root at the top centre; drawn light for a multiply tint")
    return svg_doc(WIDTH, h, group([body]), note)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    folder = os.path.join(root, "Sprite", "Character", "Strand")
    os.makedirs(folder, exist_ok=True)
    count = 0
    for form in FORMS:
        for stage, _, _, _ in STAGES:
            for wet in (False, True):
                with open(os.path.join(folder, strand_name(form, stage, wet) + ".svg"), "w",
                          encoding="utf-8") as f:
                    f.write(strand_svg(form, stage, wet))
                count += 1
    print(f"strands: {count} sprites")


if __name__ == "__main__":
    main()
