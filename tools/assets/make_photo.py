"""Writes the photo station's and the album's art:
  assets/Sprite/BGPhoto/BG_<n>.svg        photo backgrounds, 1.6 x 1.2 scene units (the unrolled board)
  assets/Sprite/Icons/photoBG_<n>.svg     their scroll icons, 0.3 x 0.3
  assets/Sprite/Photo/{paper,tape,keep,discard}.svg   the paper frame round a new photo and its buttons
  assets/Sprite/Album/frame_<n>.svg       the album's frame styles, drawn round a 1.14 x 1.43 photo
  assets/Sprite/Album/{button_frame,button_share,button_delete,empty}.svg

Every background is a function of its width and height, so the icon is the same picture drawn small.
Deterministic: no randomness, so a second run rewrites identical files.

Usage: python3 tools/assets/make_photo.py [assets dir]
"""

import math
import os
import sys

from make_buttons import CX, CY, LINE, disc
from svg import (CORAL, CREAM, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse,
                 filled, heart, line_style, path, rect, rounded_polygon, shade, sparkle, star, svg_doc, tint)


def bands(w, h, colours):
    """Horizontal bands top to bottom, equal heights."""
    step = h / len(colours)
    return [rect(0, i * step, w, step + 0.5, fill=c) for i, c in enumerate(colours)]


def grid(w, h, cols, rows, draw):
    """draw(x, y, i) at the centres of a staggered grid."""
    out = []
    for r in range(rows):
        for c in range(cols + 1):
            x = (c + (0.5 if r % 2 else 0.0)) * w / cols
            y = (r + 0.5) * h / rows
            out.append(draw(x, y, r * (cols + 1) + c))
    return out


def bg_hearts(w, h):
    s = min(w, h)
    out = [rect(0, 0, w, h, fill=tint(PINK, 0.72))]
    out += grid(w, h, 6, 4, lambda x, y, i: path(heart(x, y, s * 0.05), fill=tint(PINK, 0.45 if i % 3 else 0.25)))
    out.append(rect(0, h * 0.82, w, h * 0.18, fill=tint(PINK, 0.55)))
    return out


def bg_night(w, h):
    s = min(w, h)
    out = bands(w, h, [shade(LAVENDER, 0.35), shade(LAVENDER, 0.25), shade(LAVENDER, 0.15), LAVENDER])
    out.append(circle(w * 0.8, h * 0.24, s * 0.12, fill=tint(YELLOW, 0.5)))
    out.append(circle(w * 0.84, h * 0.2, s * 0.1, fill=shade(LAVENDER, 0.35)))
    out += grid(w, h * 0.8, 5, 3, lambda x, y, i: path(star(x, y, s * (0.035 if i % 2 else 0.025),
                                                            s * 0.014, s * 0.006), fill=YELLOW))
    return out


def bg_beach(w, h):
    s = min(w, h)
    out = [rect(0, 0, w, h * 0.55, fill=tint(SKY, 0.45)),
           circle(w * 0.78, h * 0.22, s * 0.11, fill=YELLOW),
           rect(0, h * 0.5, w, h * 0.22, fill=SKY),
           path(f"M0 {h * 0.72} Q{w * 0.25} {h * 0.66} {w * 0.5} {h * 0.72} T{w} {h * 0.72} V{h} H0 Z",
                fill=tint(YELLOW, 0.45))]
    for k in range(3):
        y = h * (0.56 + 0.05 * k)
        out.append(path(f"M{w * (0.1 + 0.3 * k)} {y} q{s * 0.04} {-s * 0.03} {s * 0.08} 0",
                        **line_style(s * 0.012, WARM_WHITE)))
    out.append(ellipse(w * 0.22, h * 0.86, s * 0.07, s * 0.03, fill=tint(CORAL, 0.3)))
    return out


def bg_meadow(w, h):
    s = min(w, h)
    out = [rect(0, 0, w, h, fill=tint(SKY, 0.6)),
           ellipse(w * 0.25, h * 0.8, w * 0.45, h * 0.35, fill=tint(MINT, 0.35)),
           ellipse(w * 0.8, h * 0.85, w * 0.5, h * 0.32, fill=MINT)]
    colours = [PINK, YELLOW, LAVENDER, CORAL, WARM_WHITE]
    for i in range(9):
        x = w * (0.06 + 0.11 * i)
        y = h * (0.72 + 0.08 * ((i * 5) % 3))
        out += [circle(x + dx * s * 0.025, y + dy * s * 0.025, s * 0.022, fill=colours[i % 5])
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
        out.append(circle(x, y, s * 0.018, fill=YELLOW if i % 5 != 1 else CORAL))
    return out


def bg_rainbow(w, h):
    s = min(w, h)
    out = [rect(0, 0, w, h, fill=CREAM)]
    for k, c in enumerate([PINK, CORAL, YELLOW, MINT, SKY, LAVENDER]):
        r = w * 0.55 - k * s * 0.07
        out.append(path(f"M{w / 2 - r} {h} A{r} {r} 0 0 1 {w / 2 + r} {h}", fill="none", stroke=tint(c, 0.2),
                        stroke_width=s * 0.07))
    for cx, cy in ((0.15, 0.82), (0.85, 0.84)):
        out += [circle(w * cx + dx * s, h * cy, s * r, fill=WARM_WHITE) for dx, r in ((-0.08, 0.07), (0, 0.1),
                                                                                   (0.08, 0.07))]
    return out


def bg_sea(w, h):
    s = min(w, h)
    out = bands(w, h, [tint(SKY, 0.5), tint(SKY, 0.3), SKY, shade(SKY, 0.1)])
    for i in range(5):
        x = w * (0.1 + 0.2 * i)
        out.append(path(f"M{x} {h} q{-s * 0.06} {-h * 0.15} 0 {-h * 0.3} q{s * 0.06} {-h * 0.1} 0 {-h * 0.2}",
                        **line_style(s * 0.035, shade(MINT, 0.1))))
    out += grid(w, h * 0.7, 4, 3, lambda x, y, i: circle(x, y, s * (0.03 if i % 2 else 0.018), fill="none",
                                                        stroke=WARM_WHITE, stroke_width=s * 0.008))
    return out


def bg_stripes(w, h):
    s = min(w, h)
    n = 8
    out = [rect(i * w / n, 0, w / n + 0.5, h, fill=tint(PINK, 0.5) if i % 2 else CREAM) for i in range(n)]
    out += grid(w, h, 4, 3, lambda x, y, i: path(sparkle(x, y, s * 0.04), fill=WARM_WHITE if i % 2 else YELLOW))
    return out


def bg_party(w, h):
    s = min(w, h)
    out = [rect(0, 0, w, h, fill=tint(YELLOW, 0.55))]
    colours = [PINK, SKY, MINT, LAVENDER, CORAL]
    out += grid(w, h, 7, 5, lambda x, y, i: rect(x - s * 0.015, y - s * 0.03, s * 0.03, s * 0.06, s * 0.01,
                                                 fill=colours[i % 5],
                                                 transform=f"rotate({(i * 37) % 180} {x} {y})"))
    flags = 7
    pts = []
    for k in range(flags):
        x0 = w * k / flags
        x1 = w * (k + 1) / flags
        pts.append(path(rounded_polygon([(x0 + 1, h * 0.04), (x1 - 1, h * 0.04), ((x0 + x1) / 2, h * 0.2)],
                                        s * 0.01), fill=colours[k % 5]))
    out.append(path(f"M0 {h * 0.04} H{w}", **line_style(s * 0.01)))
    return out + pts


BACKGROUNDS = [bg_hearts, bg_night, bg_beach, bg_meadow, bg_rainbow, bg_sea, bg_stripes, bg_party]


def background_file(draw, n):
    w, h = 160.0, 120.0
    return svg_doc(w, h, "\n".join(draw(w, h)), f"photo background {n}, 1.6 x 1.2 scene units")


def icon_file(draw, n):
    size = 30.0
    inner = draw(size, size)
    # a rounded cream border hides the picture's square corners
    border = rect(1, 1, size - 2, size - 2, 5, fill="none", stroke=WARM_WHITE, stroke_width=3)
    edge = rect(0.4, 0.4, size - 0.8, size - 0.8, 5.5, fill="none", stroke=OUTLINE, stroke_width=0.8)
    corners = path(f"M0 0 H7 A7 7 0 0 0 0 7 Z M{size} 0 V7 A7 7 0 0 0 {size - 7} 0 Z "
                   f"M0 {size} V{size - 7} A7 7 0 0 0 7 {size} Z M{size} {size} H{size - 7} "
                   f"A7 7 0 0 0 {size} {size - 7} Z", fill=WARM_WHITE)
    return svg_doc(size, size, "\n".join(inner + [corners, border, edge]),
                   f"scroll icon of photo background {n}, 0.3 x 0.3 scene units")


# ---- the paper frame of a new photo: the photo (1.14 x 1.43) sits 0.1 above the paper's centre ----------

PAPER_W, PAPER_H = 140.0, 184.0


def paper_file():
    body = [rect(4, 6, PAPER_W - 6, PAPER_H - 8, 4, fill=OUTLINE, opacity=0.18),
            rect(2, 2, PAPER_W - 6, PAPER_H - 8, 4, **filled(WARM_WHITE, 1.6)),
            rect(12.8, 10.6, 114.4, 142.8, 1, fill=tint(LAVENDER, 0.75)),
            path(heart(PAPER_W - 22, PAPER_H - 20, 5), fill=PINK),
            path(sparkle(20, PAPER_H - 20, 5), fill=YELLOW)]
    return svg_doc(PAPER_W, PAPER_H, "\n".join(body), "paper frame round a new photo, 1.4 x 1.84 scene units")


def tape_file():
    body = [rect(1, 1, 38, 14, 2, fill=tint(YELLOW, 0.35), opacity=0.85, stroke=shade(YELLOW, 0.2),
                 stroke_width=0.6)]
    return svg_doc(40, 16, "\n".join(body), "a strip of tape holding the photo, 0.4 x 0.16 scene units")


def round_button(colour, icon, note):
    return svg_doc(24, 24, "\n".join(disc(colour) + icon), note)


def icon_check():
    return [path(f"M{CX - 5} {CY + 0.3} L{CX - 1.4} {CY + 3.8} L{CX + 5.2} {CY - 3.6}",
                 **line_style(3.4, OUTLINE)),
            path(f"M{CX - 5} {CY + 0.3} L{CX - 1.4} {CY + 3.8} L{CX + 5.2} {CY - 3.6}",
                 **line_style(2.2, WARM_WHITE))]


def icon_cross():
    d = f"M{CX - 4} {CY - 4} L{CX + 4} {CY + 4} M{CX + 4} {CY - 4} L{CX - 4} {CY + 4}"
    return [path(d, **line_style(3.4, OUTLINE)), path(d, **line_style(2.2, WARM_WHITE))]


def icon_frames():
    return [rect(CX - 5.5, CY - 6, 11, 12, 1.4, **filled(WARM_WHITE, LINE)),
            rect(CX - 3.3, CY - 3.8, 6.6, 7.6, 0.8, fill=tint(SKY, 0.3)),
            path(sparkle(CX + 5, CY - 5.5, 2.6), **filled(YELLOW, 0.25))]


def icon_share():
    box = path(f"M{CX - 5.5} {CY - 1} V{CY + 5.5} H{CX + 5.5} V{CY - 1}", **line_style(3.2, OUTLINE))
    box2 = path(f"M{CX - 5.5} {CY - 1} V{CY + 5.5} H{CX + 5.5} V{CY - 1}", **line_style(2.0, WARM_WHITE))
    arrow = [(CX - 1.1, CY + 2.5), (CX - 1.1, CY - 2.6), (CX - 3.8, CY - 2.6), (CX, CY - 7),
             (CX + 3.8, CY - 2.6), (CX + 1.1, CY - 2.6), (CX + 1.1, CY + 2.5)]
    return [box, box2, path(rounded_polygon(arrow, 0.4), **filled(YELLOW, LINE))]


def icon_delete():
    return [rect(CX - 4.2, CY - 3, 8.4, 9, 1.4, **filled(WARM_WHITE, LINE)),
            rect(CX - 5.6, CY - 5.4, 11.2, 2.4, 1, **filled(WARM_WHITE, LINE)),
            rect(CX - 1.6, CY - 7, 3.2, 1.8, 0.6, **filled(WARM_WHITE, LINE)),
            path(f"M{CX - 1.6} {CY - 1} V{CY + 4} M{CX + 1.6} {CY - 1} V{CY + 4}",
                 **line_style(0.5, shade(WARM_WHITE, 0.4)))]


# ---- album frame styles: 140 x 168 round a 112 x 140 window (the 1.14 x 1.43 photo overlaps it) --------

FW, FH = 140.0, 168.0
WIN_X, WIN_Y, WIN_W, WIN_H = 14.0, 14.0, 112.0, 140.0


def frame_ring(colour, radius=10):
    d = (f"M{radius} 1 H{FW - radius} A{radius - 1} {radius - 1} 0 0 1 {FW - 1} {radius} V{FH - radius} "
         f"A{radius - 1} {radius - 1} 0 0 1 {FW - radius} {FH - 1} H{radius} A{radius - 1} {radius - 1} 0 0 1 1 "
         f"{FH - radius} V{radius} A{radius - 1} {radius - 1} 0 0 1 {radius} 1 Z "
         f"M{WIN_X + 3} {WIN_Y} H{WIN_X + WIN_W - 3} Q{WIN_X + WIN_W} {WIN_Y} {WIN_X + WIN_W} {WIN_Y + 3} "
         f"V{WIN_Y + WIN_H - 3} Q{WIN_X + WIN_W} {WIN_Y + WIN_H} {WIN_X + WIN_W - 3} {WIN_Y + WIN_H} "
         f"H{WIN_X + 3} Q{WIN_X} {WIN_Y + WIN_H} {WIN_X} {WIN_Y + WIN_H - 3} V{WIN_Y + 3} "
         f"Q{WIN_X} {WIN_Y} {WIN_X + 3} {WIN_Y} Z")
    return [path(d, fill=colour, fill_rule="evenodd", stroke=OUTLINE, stroke_width=1.8, stroke_linejoin="round"),
            path(f"M{radius + 2} 5 H{FW - radius - 2}", **line_style(1.6, tint(colour, 0.5)))]


def around(count, draw):
    """draw(x, y, i) at points spaced round the middle of the frame's border."""
    mid = 7.0
    perimeter = 2 * (FW - 2 * mid) + 2 * (FH - 2 * mid)
    out = []
    for i in range(count):
        d = perimeter * i / count
        if d < FW - 2 * mid:
            x, y = mid + d, mid
        elif d < FW - 2 * mid + FH - 2 * mid:
            x, y = FW - mid, mid + d - (FW - 2 * mid)
        elif d < 2 * (FW - 2 * mid) + FH - 2 * mid:
            x, y = FW - mid - (d - (FW - 2 * mid) - (FH - 2 * mid)), FH - mid
        else:
            x, y = mid, FH - mid - (d - 2 * (FW - 2 * mid) - (FH - 2 * mid))
        out.append(draw(x, y, i))
    return out


def style_hearts():
    return frame_ring(PINK) + around(16, lambda x, y, i: path(heart(x, y, 3.4), fill=WARM_WHITE if i % 2 else
                                                              tint(PINK, 0.6)))


def style_flowers():
    out = frame_ring(MINT)
    for cx, cy in ((12, 12), (FW - 12, 12), (12, FH - 12), (FW - 12, FH - 12)):
        out += [circle(cx + 5 * math.cos(a), cy + 5 * math.sin(a), 4.2, **filled(tint(PINK, 0.3), 0.8))
                for a in (k * math.pi * 2 / 5 for k in range(5))]
        out.append(circle(cx, cy, 3.4, **filled(YELLOW, 0.8)))
    return out + around(12, lambda x, y, i: circle(x, y, 1.6, fill=WARM_WHITE))


def style_stars():
    return frame_ring(LAVENDER) + around(14, lambda x, y, i: path(star(x, y, 5 if i % 2 == 0 else 3.4, 2.2, 0.6),
                                                                  **filled(YELLOW, 0.7)))


def style_sunny():
    out = frame_ring(YELLOW)
    out += around(20, lambda x, y, i: circle(x, y, 2.2, fill=[CORAL, PINK, SKY, MINT][i % 4]))
    return out + [path(sparkle(FW - 10, 10, 9), **filled(WARM_WHITE, 0.9))]


def style_clouds():
    out = frame_ring(SKY)
    out += around(10, lambda x, y, i: ellipse(x, y, 6, 4, fill=WARM_WHITE))
    return out + [circle(14, FH - 14, 9, **filled(YELLOW, 1.0))]


def style_candy():
    out = frame_ring(CREAM, 14)
    out += around(18, lambda x, y, i: circle(x, y, 4, fill=[PINK, MINT, SKY][i % 3]))
    return out + around(18, lambda x, y, i: circle(x - 1, y - 1, 1.2, fill=WARM_WHITE, opacity=0.8))


STYLES = [style_hearts, style_flowers, style_stars, style_sunny, style_clouds, style_candy]


def empty_file():
    w, h = 220.0, 170.0
    body = [rect(40, 14, 140, 142, 10, fill=tint(LAVENDER, 0.8), stroke=shade(LAVENDER, 0.1), stroke_width=3,
                 stroke_dasharray="10 8", stroke_linecap="round"),
            rect(76, 64, 68, 48, 9, **filled(CORAL, 2)),
            rect(96, 54, 22, 14, 4, **filled(CORAL, 2)),
            circle(110, 88, 15, **filled(WARM_WHITE, 2)),
            circle(110, 88, 8, **filled(SKY, 1.6)),
            circle(106, 84, 2.6, fill=WARM_WHITE),
            circle(134, 73, 3, fill=YELLOW),
            path(sparkle(168, 36, 12), **filled(YELLOW, 1.5)),
            path(sparkle(52, 138, 8), **filled(PINK, 1.2)),
            path(heart(170, 134, 8), **filled(PINK, 1.2))]
    return svg_doc(w, h, "\n".join(body), "the empty album: an empty frame waiting for a photo, 2.2 x 1.7 units")


def write(root, rel, text):
    full = os.path.join(root, "Sprite", rel + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    for n, draw in enumerate(BACKGROUNDS):
        write(root, f"BGPhoto/BG_{n}", background_file(draw, n))
        write(root, f"Icons/photoBG_{n}", icon_file(draw, n))
    write(root, "Photo/paper", paper_file())
    write(root, "Photo/tape", tape_file())
    write(root, "Photo/keep", round_button(MINT, icon_check(), "keep the photo, 0.24 scene units"))
    write(root, "Photo/discard", round_button(CORAL, icon_cross(), "throw the photo away, 0.24 scene units"))
    for n, draw in enumerate(STYLES):
        write(root, f"Album/frame_{n}", svg_doc(FW, FH, "\n".join(draw()), f"album frame style {n}, 1.4 x 1.68"))
    write(root, "Album/button_frame", round_button(LAVENDER, icon_frames(), "next frame style, 0.24 units"))
    write(root, "Album/button_share", round_button(SKY, icon_share(), "share the photo, 0.24 units"))
    write(root, "Album/button_delete", round_button(PINK, icon_delete(), "delete the photo, 0.24 units"))
    write(root, "Album/empty", empty_file())
    print(f"photo: {len(BACKGROUNDS)} backgrounds, {len(STYLES)} frame styles")


if __name__ == "__main__":
    main()
