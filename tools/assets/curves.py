"""Smooth outlines for the character art: curves through points and ribbons along a centre line.

smooth_closed() and smooth_open() turn a list of points into a path of cubic curves that passes through
every point (Catmull-Rom), so a face or a body is given by a handful of points along its edge. ribbon()
gives the outline of a band of varying width along a centre line (a lock of hair, an arm).
"""

import math

from svg import num


def _pt(p):
    return f"{num(p[0])} {num(p[1])}"


def _controls(p0, p1, p2, p3, tension):
    k = tension / 6.0
    c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
    c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
    return c1, c2


def smooth_closed(points, tension=1.0):
    """A closed path of cubic curves through every point."""
    n = len(points)
    cmds = [f"M{_pt(points[0])}"]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1, c2 = _controls(p0, p1, p2, p3, tension)
        cmds.append(f"C{_pt(c1)} {_pt(c2)} {_pt(p2)}")
    return "".join(cmds) + "Z"


def smooth_open(points, tension=1.0):
    """An open path of cubic curves through every point; the ends continue straight on."""
    n = len(points)
    cmds = [f"M{_pt(points[0])}"]
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        c1, c2 = _controls(p0, points[i], points[i + 1], p3, tension)
        cmds.append(f"C{_pt(c1)} {_pt(c2)} {_pt(points[i + 1])}")
    return "".join(cmds)


def polyline(points, closed=False):
    d = "M" + "L".join(_pt(p) for p in points)
    return d + ("Z" if closed else "")


def normals(centre):
    """Unit normals of a polyline (pointing to its left when walking along it, in SVG's y-down axes)."""
    out = []
    for i in range(len(centre)):
        a = centre[max(0, i - 1)]
        b = centre[min(len(centre) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        out.append((dy / length, -dx / length))
    return out


def offset(centre, widths):
    """The centre line moved sideways by widths[i] along its normal at every point."""
    return [(p[0] + n[0] * w, p[1] + n[1] * w) for p, n, w in zip(centre, normals(centre), widths)]


def ribbon(centre, half_widths):
    """Outline points of a band along centre, half_widths[i] to each side: left side down, right side back."""
    left = offset(centre, half_widths)
    right = offset(centre, [-w for w in half_widths])
    return left + right[::-1]
