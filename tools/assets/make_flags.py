#!/usr/bin/env python3
"""Draws the language flags of the framework's language list: assets/Zelk/Setting/iconFlag/<code>_<tag>.svg.

Flat rounded-rect flags in the game's look: the flag's own colours, the warm outline, one soft highlight.
Every shape is a polygon clipped to the rounded rectangle here (the SVG rasteriser has no clip paths), so
nothing sticks out of the corners. Languages without a single country get a speech-bubble symbol.
Drawn on a 150 x 100 grid and written at 30 x 20 SVG units (0.3 x 0.2 scene units).

    python3 tools/assets/make_flags.py assets     # writes every flag under the assets folder given
"""
import math
import os
import sys

W, H, R = 150.0, 100.0, 14.0
SCALE = 0.2
OUTLINE = "#5a3a4a"
DARK = "#2f2a33"  # stands in for black, which the art never uses


def rounded_rect(x0, y0, x1, y1, r, steps=8):
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for i in range(steps + 1):
            a = math.radians(a0 + 90.0 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


CLIP = rounded_rect(0, 0, W, H, R)


def clip(subject, clipper=CLIP):
    """Sutherland-Hodgman: `subject` cut to the convex, clockwise (in y-down space) `clipper`."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cross(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / d
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clipper)):
        a, b = clipper[i], clipper[(i + 1) % len(clipper)]
        pts, out = out, []
        for j in range(len(pts)):
            p, q = pts[j], pts[(j + 1) % len(pts)]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cross(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cross(p, q, a, b))
        if not out:
            break
    return out


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def circle(cx, cy, r, steps=48):
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def star(cx, cy, r, points=5, inner=0.382, turn=-90):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(turn + 180.0 * i / points)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def band(x0, y0, x1, y1, width):
    """A straight band `width` wide from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    ox, oy = -dy / n * width / 2, dx / n * width / 2
    return [(x0 + ox, y0 + oy), (x1 + ox, y1 + oy), (x1 - ox, y1 - oy), (x0 - ox, y0 - oy)]


def turned(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


class Flag:
    def __init__(self):
        self.parts = []

    def fill(self, colour, polygon, opacity=None):
        pts = clip(polygon)
        if len(pts) >= 3:
            self.parts.append((colour, pts, opacity, None))
        return self

    def stroke(self, colour, polygon, width):
        self.parts.append((colour, polygon, None, width))
        return self

    def hstripes(self, *colours, weights=None):
        weights = weights or [1] * len(colours)
        y, total = 0.0, float(sum(weights))
        for c, w in zip(colours, weights):
            self.fill(c, rect(-1, y, W + 1, y + H * w / total + 0.01))
            y += H * w / total
        return self

    def vstripes(self, *colours):
        x = 0.0
        for c in colours:
            self.fill(c, rect(x, -1, x + W / len(colours) + 0.01, H + 1))
            x += W / len(colours)
        return self

    def nordic(self, field, cross, inner=None, x=48, wide=20, narrow=10):
        self.fill(field, rect(-1, -1, W + 1, H + 1))
        self.fill(cross, rect(x - wide / 2, -1, x + wide / 2, H + 1))
        self.fill(cross, rect(-1, 50 - wide / 2, W + 1, 50 + wide / 2))
        if inner:
            self.fill(inner, rect(x - narrow / 2, -1, x + narrow / 2, H + 1))
            self.fill(inner, rect(-1, 50 - narrow / 2, W + 1, 50 + narrow / 2))
        return self

    def svg(self):
        def path(pts):
            return "M" + " L".join("%.2f %.2f" % (x * SCALE, y * SCALE) for x, y in pts) + " Z"

        w, h = W * SCALE, H * SCALE
        lines = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g" width="%g" height="%g">' % (w, h, w, h)]
        for colour, pts, opacity, width in self.parts:
            if width is None:
                extra = ' fill-opacity="%g"' % opacity if opacity is not None else ""
                lines.append('  <path fill="%s"%s d="%s"/>' % (colour, extra, path(pts)))
            else:
                lines.append('  <path fill="none" stroke="%s" stroke-width="%.2f" stroke-linejoin="round" d="%s"/>'
                             % (colour, width * SCALE, path(pts)))
        # One soft highlight over the upper part, then the outline.
        lines.append('  <path fill="#ffffff" fill-opacity="0.16" d="%s"/>' % path(clip(rect(-1, -1, W + 1, 30))))
        lines.append('  <path fill="none" stroke="%s" stroke-width="%.2f" stroke-linejoin="round" d="%s"/>'
                     % (OUTLINE, 2.2 * SCALE, path(rounded_rect(1.1, 1.1, W - 1.1, H - 1.1, R - 1.1))))
        lines.append("</svg>")
        return "\n".join(lines) + "\n"


def speech_bubbles(field, front, back):
    """Two talking bubbles: the symbol of a language spoken in many countries."""
    f = Flag().fill(field, rect(-1, -1, W + 1, H + 1))
    f.fill(back, circle(92, 42, 26) + [])
    f.fill(back, [(100, 60), (118, 82), (88, 66)])
    f.fill(front, circle(62, 56, 28))
    f.fill(front, [(48, 74), (34, 92), (66, 80)])
    for x in (48, 62, 76):
        f.fill(field, circle(x, 56, 4.5, 24))
    return f


def china():
    f = Flag().fill("#de2910", rect(-1, -1, W + 1, H + 1))
    f.fill("#ffde00", star(25, 25, 15))
    for x, y, turn in ((50, 10, -54), (60, 20, -72), (60, 35, -108), (50, 45, -126)):
        f.fill("#ffde00", star(x, y, 5, turn=turn))
    return f


def south_africa():
    f = Flag().fill("#ffffff", rect(-1, -1, W + 1, H + 1))
    f.fill("#de3831", rect(-1, -1, W + 1, 33.4))
    f.fill("#002395", rect(-1, 66.6, W + 1, H + 1))
    for width, colour in ((34, "#ffffff"), (20, "#007a4d")):
        f.fill(colour, band(-10, -9, 56, 50, width))
        f.fill(colour, band(-10, 109, 56, 50, width))
        f.fill(colour, rect(50, 50 - width / 2, W + 1, 50 + width / 2))
    f.fill("#ffb612", [(-1, 12), (44, 50), (-1, 88)])
    f.fill(DARK, [(-1, 22), (32, 50), (-1, 78)])
    return f


def union_flag():
    f = Flag().fill("#012169", rect(-1, -1, W + 1, H + 1))
    for a, b in (((0, 0), (W, H)), ((0, H), (W, 0))):
        f.fill("#ffffff", band(a[0], a[1], b[0], b[1], 20))
        f.fill("#c8102e", band(a[0], a[1], b[0], b[1], 7))
    f.fill("#ffffff", rect(W / 2 - 16, -1, W / 2 + 16, H + 1)).fill("#ffffff", rect(-1, 34, W + 1, 66))
    f.fill("#c8102e", rect(W / 2 - 10, -1, W / 2 + 10, H + 1)).fill("#c8102e", rect(-1, 40, W + 1, 60))
    return f


def korea():
    f = Flag().fill("#ffffff", rect(-1, -1, W + 1, H + 1))
    cx, cy, r = 75, 50, 24
    tilt = math.degrees(math.atan2(H, W))  # the symbol lies along the flag's diagonal
    top = [(cx + r * math.cos(math.radians(180 + i * 180 / 24)), cy + r * math.sin(math.radians(180 + i * 180 / 24)))
           for i in range(25)]
    bottom = [(cx + r * math.cos(math.radians(i * 180 / 24)), cy + r * math.sin(math.radians(i * 180 / 24)))
              for i in range(25)]
    f.fill("#cd2e3a", turned(top, cx, cy, tilt)).fill("#0047a0", turned(bottom, cx, cy, tilt))
    # Red dips down on the hoist side, blue rises on the fly side.
    f.fill("#cd2e3a", turned(circle(cx - r / 2, cy, r / 2), cx, cy, tilt))
    f.fill("#0047a0", turned(circle(cx + r / 2, cy, r / 2), cx, cy, tilt))
    # Trigrams: (corner direction, bars from the centre outwards; True = whole, False = broken).
    trigrams = (((-1, -1), (True, True, True)), ((1, 1), (False, False, False)),
                ((1, -1), (False, True, False)), ((-1, 1), (True, False, True)))
    for (sx, sy), bars in trigrams:
        d = math.hypot(W, H)
        ux, uy = sx * W / d, sy * H / d
        angle = math.degrees(math.atan2(uy, ux)) + 90
        for i, whole in enumerate(bars):
            dist = 36 + i * 6.5
            bx, by = cx + ux * dist, cy + uy * dist
            pieces = [(-12, 12)] if whole else [(-12, -1.5), (1.5, 12)]
            for a, b in pieces:
                f.fill(DARK, turned(rect(bx + a, by - 2.2, bx + b, by + 2.2), bx, by, angle))
    return f


def shield(x0, y0, x1, y1):
    """A shield outline: straight top, rounded point at the bottom."""
    mid = (x0 + x1) / 2
    pts = [(x0, y0), (x1, y0), (x1, y0 + (y1 - y0) * 0.55)]
    for i in range(1, 12):
        t = i / 12
        pts.append((x1 + (mid - x1) * t, y0 + (y1 - y0) * (0.55 + 0.45 * math.sin(t * math.pi / 2))))
    pts.append((mid, y1))
    for i in range(1, 12):
        t = 1 - i / 12
        pts.append((x0 + (mid - x0) * t, y0 + (y1 - y0) * (0.55 + 0.45 * math.sin(t * math.pi / 2))))
    pts.append((x0, y0 + (y1 - y0) * 0.55))
    return pts


def slovakia():
    f = Flag().hstripes("#ffffff", "#0b4ea2", "#ee1c25")
    f.fill("#ffffff", shield(28, 20, 66, 82))
    f.fill("#ee1c25", shield(31, 23, 63, 79))
    f.fill("#ffffff", rect(45, 30, 49, 66)).fill("#ffffff", rect(38, 38, 56, 42)).fill("#ffffff", rect(40, 47, 54, 51))
    f.fill("#0b4ea2", [(33, 70), (40, 62), (47, 68), (54, 62), (61, 70), (47, 78)])
    return f


def slovenia():
    f = Flag().hstripes("#ffffff", "#005da4", "#ed1c24")
    f.fill("#ed1c24", shield(30, 16, 58, 60))
    f.fill("#005da4", shield(32, 18, 56, 57))
    f.fill("#ffffff", [(34, 46), (40, 36), (44, 41), (48, 30), (53, 42), (54, 46)])
    for x, y in ((40, 23), (48, 23), (44, 28)):
        f.fill("#ffd65c", star(x, y, 2.6, points=6, inner=0.5))
    return f


def portugal():
    f = Flag().fill("#046a38", rect(-1, -1, 60, H + 1)).fill("#da291c", rect(60, -1, W + 1, H + 1))
    f.stroke("#ffe900", circle(60, 50, 19), 5)
    f.fill("#ffffff", shield(50, 36, 70, 64))
    f.fill("#da291c", shield(52, 38, 68, 62))
    f.fill("#ffffff", shield(55, 42, 65, 57))
    for x, y in ((60, 45), (57, 49), (63, 49), (60, 53)):
        f.fill("#003399", circle(x, y, 1.6, 12))
    return f


def israel():
    f = Flag().fill("#ffffff", rect(-1, -1, W + 1, H + 1))
    f.fill("#0038b8", rect(-1, 10, W + 1, 24)).fill("#0038b8", rect(-1, 76, W + 1, 90))
    up = [(75 + 17 * math.cos(math.radians(-90 + 120 * i)), 50 + 17 * math.sin(math.radians(-90 + 120 * i))) for i in range(3)]
    down = [(75 + 17 * math.cos(math.radians(90 + 120 * i)), 50 + 17 * math.sin(math.radians(90 + 120 * i))) for i in range(3)]
    return f.stroke("#0038b8", up, 4).stroke("#0038b8", down, 4)


def greece():
    f = Flag().hstripes(*(["#0d5eaf", "#ffffff"] * 4 + ["#0d5eaf"]))
    s = H * 5 / 9
    f.fill("#0d5eaf", rect(-1, -1, s, s))
    f.fill("#ffffff", rect(s / 2 - H / 18, -1, s / 2 + H / 18, s)).fill("#ffffff", rect(-1, s / 2 - H / 18, s, s / 2 + H / 18))
    return f


def catalonia():
    return Flag().hstripes(*(["#fcdd09", "#da121a"] * 4 + ["#fcdd09"]))


def basque():
    f = Flag().fill("#d52b1e", rect(-1, -1, W + 1, H + 1))
    f.fill("#009b48", band(0, 0, W, H, 13)).fill("#009b48", band(0, H, W, 0, 13))
    return f.fill("#ffffff", rect(W / 2 - 7, -1, W / 2 + 7, H + 1)).fill("#ffffff", rect(-1, 43, W + 1, 57))


def belarus():
    f = Flag().hstripes("#c8313e", "#4aa657", weights=[2, 1])
    f.fill("#ffffff", rect(-1, -1, 20, H + 1))
    for y in range(8, 100, 14):
        f.fill("#c8313e", [(10, y - 5), (16, y), (10, y + 5), (4, y)])
    return f


def czech():
    f = Flag().hstripes("#ffffff", "#d7141a")
    return f.fill("#11457e", [(-1, -1), (75, 50), (-1, H + 1)])


def turkey():
    f = Flag().fill("#e30a17", rect(-1, -1, W + 1, H + 1))
    f.fill("#ffffff", circle(55, 50, 25)).fill("#e30a17", circle(62, 50, 20))
    return f.fill("#ffffff", star(90, 50, 12, turn=180))


def india():
    f = Flag().hstripes("#ff9933", "#ffffff", "#138808")
    f.stroke("#000080", circle(75, 50, 13), 2.6)
    for i in range(12):
        a = math.radians(i * 15)
        f.stroke("#000080", [(75 - 13 * math.cos(a), 50 - 13 * math.sin(a)), (75 + 13 * math.cos(a), 50 + 13 * math.sin(a))], 1.2)
    return f.fill("#000080", circle(75, 50, 3, 16))


def vietnam():
    return Flag().fill("#da251d", rect(-1, -1, W + 1, H + 1)).fill("#ffcd00", star(75, 52, 30))


FLAGS = {
    0: ("af", south_africa),
    1: ("ar", lambda: speech_bubbles("#2f9e5b", "#ffffff", "#bfeed2")),
    2: ("eu", basque),
    3: ("be", belarus),
    4: ("bg", lambda: Flag().hstripes("#ffffff", "#00966e", "#d62612")),
    5: ("ca", catalonia),
    6: ("zh", china),
    7: ("cs", czech),
    8: ("da", lambda: Flag().nordic("#c8102e", "#ffffff", x=52, wide=14)),
    9: ("nl", lambda: Flag().hstripes("#ae1c28", "#ffffff", "#21468b")),
    10: ("en", union_flag),
    11: ("et", lambda: Flag().hstripes("#0072ce", DARK, "#ffffff")),
    12: ("fo", lambda: Flag().nordic("#ffffff", "#005eb8", "#ef303e", x=52, wide=22, narrow=12)),
    13: ("fi", lambda: Flag().nordic("#ffffff", "#002f6c", x=52, wide=20)),
    14: ("fr", lambda: Flag().vstripes("#0055a4", "#ffffff", "#ef4135")),
    15: ("de", lambda: Flag().hstripes(DARK, "#dd0000", "#ffce00")),
    16: ("el", greece),
    17: ("he", israel),
    18: ("hu", lambda: Flag().hstripes("#ce2939", "#ffffff", "#477050")),
    19: ("is", lambda: Flag().nordic("#02529c", "#ffffff", "#dc1e35", x=52, wide=22, narrow=12)),
    20: ("id", lambda: Flag().hstripes("#e70011", "#ffffff")),
    21: ("it", lambda: Flag().vstripes("#009246", "#ffffff", "#ce2b37")),
    22: ("ja", lambda: Flag().fill("#ffffff", rect(-1, -1, W + 1, H + 1)).fill("#bc002d", circle(75, 50, 30))),
    23: ("ko", korea),
    24: ("lv", lambda: Flag().hstripes("#9e3039", "#ffffff", "#9e3039", weights=[2, 1, 2])),
    25: ("lt", lambda: Flag().hstripes("#fdb913", "#006a44", "#c1272d")),
    26: ("no", lambda: Flag().nordic("#ba0c2f", "#ffffff", "#00205b", x=52, wide=22, narrow=12)),
    27: ("pl", lambda: Flag().hstripes("#ffffff", "#dc143c")),
    28: ("pt", portugal),
    29: ("ro", lambda: Flag().vstripes("#002b7f", "#fcd116", "#ce1126")),
    30: ("ru", lambda: Flag().hstripes("#ffffff", "#0039a6", "#d52b1e")),
    31: ("sh", lambda: speech_bubbles("#4a7fd6", "#ffffff", "#ff8a8a")),
    32: ("sk", slovakia),
    33: ("sl", slovenia),
    34: ("es", lambda: Flag().hstripes("#c60b1e", "#ffc400", "#c60b1e", weights=[1, 2, 1])),
    35: ("sv", lambda: Flag().nordic("#006aa7", "#fecc02", x=52, wide=18)),
    36: ("th", lambda: Flag().hstripes("#a51931", "#f4f5f8", "#2d2a4a", "#f4f5f8", "#a51931", weights=[1, 1, 2, 1, 1])),
    37: ("tr", turkey),
    38: ("uk", lambda: Flag().hstripes("#0057b7", "#ffd700")),
    39: ("vi", vietnam),
    40: ("zh-Hans", china),
    41: ("zh-Hant", lambda: speech_bubbles("#e0463f", "#ffd65c", "#fff4e6")),
    42: ("hi", india),
}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    root = os.path.join(assets, "Zelk", "Setting", "iconFlag")
    os.makedirs(root, exist_ok=True)
    for name in os.listdir(root):
        if name.endswith(".svg"):
            os.remove(os.path.join(root, name))
    for code, (tag, draw) in FLAGS.items():
        with open(os.path.join(root, "%d_%s.svg" % (code, tag)), "w") as out:
            out.write(draw().svg())
    return 0


if __name__ == "__main__":
    sys.exit(main())
