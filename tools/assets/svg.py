"""Small SVG-writing kit shared by the art generators.

Shapes come back as strings of SVG elements; svg_doc() wraps them in a file. Coordinates are written out in
full (no transform="scale(...)"), so stroke widths stay exactly what they say. Only features the game's SVG
rasteriser draws are used: paths, circles, ellipses, rectangles, groups with translate/rotate, flat fills,
opacity, and linear gradients in user-space units.

Sections: colours, elements, shape paths, the outline style.
"""

import math
import re

# ---- colours ----------------------------------------------------------------------------------------------

OUTLINE = "#5a3a4a"
PINK, CORAL, YELLOW, MINT = "#ff7eb6", "#ff9e7a", "#ffd65c", "#7fe0c0"
SKY, LAVENDER, CREAM, WARM_WHITE = "#7cc8ff", "#b69cff", "#fff4e6", "#fffaf5"


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, amount):
    """The colour amount of the way from a to b."""
    ca, cb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(ca, cb))


def tint(colour, amount):
    """Lighter: towards warm white."""
    return mix(colour, WARM_WHITE, amount)


def shade(colour, amount):
    """Darker: towards the warm outline colour, never towards black."""
    return mix(colour, OUTLINE, amount)


# ---- elements ---------------------------------------------------------------------------------------------


def num(x):
    text = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def tidy_numbers(text):
    """Rounds every decimal number in a path or transform to two places (floating-point noise out)."""
    return re.sub(r"-?\d+\.\d+", lambda m: num(float(m.group())), text)


def el(tag, **attrs):
    parts = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if name in ("d", "transform"):
            value = tidy_numbers(value)
        parts.append(f'{name}="{num(value) if isinstance(value, (int, float)) else value}"')
    return f"<{tag} {' '.join(parts)}/>"


def group(children, **attrs):
    inner = "\n".join(children)
    head = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f"<g {head}>\n{inner}\n</g>" if head else f"<g>\n{inner}\n</g>"


def circle(cx, cy, r, **style):
    return el("circle", cx=cx, cy=cy, r=r, **style)


def ellipse(cx, cy, rx, ry, rotate=0.0, **style):
    transform = f"rotate({num(rotate)} {num(cx)} {num(cy)})" if rotate else None
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, transform=transform, **style)


def rect(x, y, w, h, r=0.0, **style):
    return el("rect", x=x, y=y, width=w, height=h, rx=r or None, ry=r or None, **style)


def path(d, **style):
    return el("path", d=d, **style)


def svg_doc(width, height, body, note, defs=""):
    """A complete file. note says what the picture is and its size in scene units (100 units = 1)."""
    defs_block = f"<defs>\n{defs}\n</defs>\n" if defs else ""
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {note} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" height="{num(height)}" '
            f'viewBox="0 0 {num(width)} {num(height)}">\n{defs_block}{body}\n</svg>\n')


def linear_gradient(gid, x1, y1, x2, y2, stops):
    """A gradient in user-space units (the form the rasteriser reads correctly). stops: [(0..1, colour)]."""
    stop_els = "".join(f'<stop offset="{num(o * 100)}%" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" y1="{num(y1)}" '
            f'x2="{num(x2)}" y2="{num(y2)}">{stop_els}</linearGradient>')


# ---- shape paths ------------------------------------------------------------------------------------------


def rounded_polygon(points, radius):
    """A closed path through points with every corner rounded by a quadratic curve of about radius."""
    n = len(points)
    cmds = []
    for i in range(n):
        px, py = points[i]
        ax, ay = points[i - 1]
        bx, by = points[(i + 1) % n]
        la, lb = math.hypot(ax - px, ay - py), math.hypot(bx - px, by - py)
        ta, tb = min(radius / la, 0.5) if la else 0, min(radius / lb, 0.5) if lb else 0
        p1 = (px + (ax - px) * ta, py + (ay - py) * ta)
        p2 = (px + (bx - px) * tb, py + (by - py) * tb)
        move = "M" if i == 0 else "L"
        cmds.append(f"{move}{num(p1[0])} {num(p1[1])}Q{num(px)} {num(py)} {num(p2[0])} {num(p2[1])}")
    return "".join(cmds) + "Z"


def poly(points, radius, **style):
    """A rounded polygon as a path element."""
    return path(rounded_polygon(points, radius), **style)


def star_points(cx, cy, r_out, r_in, count=5, start_deg=-90.0):
    pts = []
    for k in range(count * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(start_deg + 180.0 * k / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r_out, r_in, radius, count=5):
    return rounded_polygon(star_points(cx, cy, r_out, r_in, count), radius)


def sparkle(cx, cy, r, plump=0.22):
    """A four-pointed twinkle with softly curved sides."""
    k = r * plump
    tips = [(cx + r, cy), (cx, cy + r), (cx - r, cy), (cx, cy - r)]
    bends = [(cx + k, cy - k), (cx + k, cy + k), (cx - k, cy + k), (cx - k, cy - k)]
    curves = "".join(f"Q{num(bx)} {num(by)} {num(tx)} {num(ty)}" for (bx, by), (tx, ty) in zip(bends, tips))
    return f"M{num(cx)} {num(cy - r)}{curves}Z"


def heart(cx, cy, r):
    """A plump heart about 2r wide, centred on (cx, cy)."""
    def p(x, y):
        return f"{num(cx + x * r)} {num(cy + y * r)}"

    return (f"M{p(0, 0.95)}C{p(-0.2, 0.8)} {p(-1.05, 0.25)} {p(-1.05, -0.3)}"
            f"C{p(-1.05, -0.85)} {p(-0.4, -1.1)} {p(0, -0.6)}C{p(0.4, -1.1)} {p(1.05, -0.85)} {p(1.05, -0.3)}"
            f"C{p(1.05, 0.25)} {p(0.2, 0.8)} {p(0, 0.95)}Z")


def gear(cx, cy, r_out, r_in, teeth, radius):
    pts = []
    for k in range(teeth):
        base = 2 * math.pi * k / teeth
        half = math.pi / teeth
        for a, r in ((base - half * 0.95, r_in), (base - half * 0.45, r_out), (base + half * 0.45, r_out),
                     (base + half * 0.95, r_in)):
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return rounded_polygon(pts, radius)


def rotate_points(points, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


# ---- the outline style ------------------------------------------------------------------------------------


def outlined(shapes, width):
    """Draws a group of overlapping parts with one clean outline round the whole: first every part as a
    thick outline-coloured stroke, then every part's fill on top, so inner overlaps show no lines.
    shapes: [(element tag, geometry attrs dict, fill colour)]."""
    under = [el(tag, **geo, fill=OUTLINE, stroke=OUTLINE, stroke_width=2 * width, stroke_linejoin="round",
                stroke_linecap="round") for tag, geo, _ in shapes]
    over = [el(tag, **geo, fill=fill) for tag, geo, fill in shapes]
    return under + over


def line_style(width, colour=OUTLINE):
    return {"fill": "none", "stroke": colour, "stroke_width": width, "stroke_linecap": "round",
            "stroke_linejoin": "round"}


def filled(fill, width):
    """Fill with the outline stroke, round joins."""
    return {"fill": fill, "stroke": OUTLINE, "stroke_width": width, "stroke_linejoin": "round",
            "stroke_linecap": "round"}
