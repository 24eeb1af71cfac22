"""A client's bodies: seated (the salon's figure, upper body on the chair) and standing (the start stage's),
in her skin tone and her top and skirt colours. The top of each file's middle is the top of the neck.
"""

from client_frame import LINE, DETAIL, skin_tones
from curves import ribbon, smooth_closed
from svg import (PINK, WARM_WHITE, circle, ellipse, filled, heart, line_style, outlined, path, rect, shade,
                 star, tint)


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
