"""Writes the intro's pictures, assets/Sprite/Intro/: ten bright salon icons that fly in and settle, and a
title emblem (a ribbon banner under a crown, no text) for the middle of the intro.

Each icon's viewBox is 36 x 36 (0.36 scene units). Every icon has one shadow tone and one highlight; the
outline is about 1.5 % of its height.

Usage: python3 tools/assets/make_intro.py [assets dir]
"""

import os
import sys

from svg import (CORAL, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse, filled,
                 group, heart, line_style, outlined, path, poly, rect, rounded_polygon, shade, sparkle, star,
                 svg_doc, tint)

SIZE = 36.0
LINE = 0.52
DETAIL = 0.36
STEEL = tint(LAVENDER, 0.72)


def glint(x, y, rx, ry, rotate=-30, opacity=0.7):
    return ellipse(x, y, rx, ry, rotate=rotate, fill=WARM_WHITE, opacity=opacity)


def comb():
    teeth = [("rect", {"x": 6.3 + 3.15 * k, "y": 14.0, "width": 1.8, "height": 12.0, "rx": 0.9}, PINK)
             for k in range(8)]
    spine = [("rect", {"x": 4.0, "y": 9.5, "width": 28.0, "height": 7.0, "rx": 3.2}, PINK)]
    return [group(outlined(teeth + spine, LINE) + [
        rect(5.0, 13.6, 26.0, 2.6, 1.3, fill=shade(PINK, 0.14)),
        rect(7.5, 10.8, 15.0, 1.3, 0.65, fill=WARM_WHITE, opacity=0.65)], transform="rotate(-25 18 18)")]


def scissors():
    pivot = (18.0, 17.0)
    parts = []
    # the back half first, then the front half over it; each is a finger ring, an arm and a blade
    halves = (((24.0, 28.5), (10.7, 3.0), shade(CORAL, 0.1)), ((12.0, 28.5), (25.3, 3.0), CORAL))
    for ring, tip, arm_colour in halves:
        dx, dy = tip[0] - pivot[0], tip[1] - pivot[1]
        length = (dx * dx + dy * dy) ** 0.5
        nx, ny = -dy / length, dx / length
        back = (pivot[0] - dx / length * 2.0, pivot[1] - dy / length * 2.0)
        blade = [(back[0] + nx * 2.6, back[1] + ny * 2.6), (tip[0] + nx * 0.7, tip[1] + ny * 0.7),
                 (tip[0] - nx * 0.5, tip[1] - ny * 0.5), (back[0] - nx * 1.4, back[1] - ny * 1.4)]
        arm = f"M{pivot[0]} {pivot[1]}L{ring[0] + (pivot[0] - ring[0]) * 0.45} {ring[1] - 4.2}"
        parts += [path(arm, **line_style(2.6 + 2 * LINE)), path(arm, **line_style(2.6, arm_colour)),
                  circle(*ring, 4.0, **line_style(2.6 + 2 * LINE)),
                  circle(*ring, 4.0, **line_style(2.6, arm_colour)),
                  poly(blade, 1.4, **filled(STEEL, LINE)),
                  path(f"M{pivot[0] + dx * 0.25 + nx * 0.6} {pivot[1] + dy * 0.25 + ny * 0.6}"  # shine
                       f"L{pivot[0] + dx * 0.8 + nx * 0.3} {pivot[1] + dy * 0.8 + ny * 0.3}",
                       **line_style(0.7, WARM_WHITE))]
    screw = [circle(*pivot, 1.5, **filled(YELLOW, LINE)), circle(pivot[0] - 0.4, pivot[1] - 0.4, 0.45,
                                                                 fill=WARM_WHITE)]
    return parts + screw


def hair_dryer():
    body = [("rect", {"x": 4.0, "y": 7.5, "width": 22.0, "height": 13.0, "rx": 6.5}, SKY),
            ("path", {"d": rounded_polygon([(24.0, 9.5), (32.0, 10.8), (32.0, 17.2), (24.0, 18.5)], 1.2)},
             SKY),  # nozzle
            ("path", {"d": rounded_polygon([(11.0, 18.0), (18.5, 18.0), (16.6, 32.5), (11.4, 32.5)], 2.0)},
             SKY)]  # handle
    return outlined(body, LINE) + [
        poly([(12.2, 26.0), (17.5, 26.0), (16.6, 32.5), (11.4, 32.5)], 1.6,
             fill=shade(SKY, 0.15)),
        rect(30.0, 10.6, 2.0, 6.8, 0.8, fill=shade(SKY, 0.15)),
        circle(10.5, 14.0, 4.2, **filled(tint(SKY, 0.55), DETAIL)),
        circle(10.5, 14.0, 2.6, **line_style(DETAIL)), circle(10.5, 14.0, 1.0, fill=OUTLINE),
        rect(12.6, 21.2, 3.4, 2.6, 0.9, **filled(YELLOW, DETAIL)),
        rect(15.5, 9.0, 9.0, 1.6, 0.8, fill=WARM_WHITE, opacity=0.7)]


def lipstick():
    bullet = "M14 18V9.2Q14 7.6 15.6 7L20.8 4.6Q22 4.2 22 5.6V18Z"
    return [group([
        rect(11.0, 20.5, 14.0, 12.5, 2.2, **filled(YELLOW, LINE)),
        rect(20.5, 21.6, 3.2, 10.3, 1.4, fill=shade(YELLOW, 0.15)),
        path(bullet, **filled(shade(PINK, 0.06), LINE)),
        path("M19.4 6.1L22 4.9V18H19.4Z", fill=shade(PINK, 0.2)),
        rect(12.6, 16.8, 10.8, 4.6, 1.2, **filled(tint(YELLOW, 0.45), LINE)),
        rect(15.2, 9.0, 1.3, 7.2, 0.65, fill=WARM_WHITE, opacity=0.75),
        rect(13.0, 22.5, 1.4, 8.4, 0.7, fill=WARM_WHITE, opacity=0.6)], transform="rotate(14 18 18)")]


def mirror():
    frame = [("ellipse", {"cx": 18.0, "cy": 14.0, "rx": 10.5, "ry": 11.8}, YELLOW),
             ("rect", {"x": 15.5, "y": 23.0, "width": 5.0, "height": 11.0, "rx": 2.5}, YELLOW)]
    return outlined(frame, LINE) + [
        rect(18.2, 25.0, 2.0, 8.6, 1.0, fill=shade(YELLOW, 0.15)),
        ellipse(18.0, 14.0, 8.0, 9.3, **filled(tint(SKY, 0.5), DETAIL)),
        path("M11.6 17.4L19.2 6.2Q20.6 5.8 21.4 6.6L13.4 19Q12.2 18.8 11.6 17.4Z", fill=WARM_WHITE,
             opacity=0.8),
        path("M15.6 20.8L23 9.8Q23.8 10.4 24 11.4L17.6 21.4Q16.4 21.4 15.6 20.8Z", fill=WARM_WHITE,
             opacity=0.6),
        path(heart(18.0, 27.2, 1.5), **filled(PINK, DETAIL)),
        glint(11.5, 6.2, 2.0, 0.9, rotate=-40)]


def bow():
    loops = [rounded_polygon([(16.0, 14.0), (5.0, 7.0), (2.8, 15.8), (5.0, 23.5), (16.0, 18.5)], 3.2),
             rounded_polygon([(20.0, 14.0), (31.0, 7.0), (33.2, 15.8), (31.0, 23.5), (20.0, 18.5)], 3.2)]
    tails = [rounded_polygon([(16.2, 17.0), (10.6, 30.4), (14.4, 28.6), (16.6, 32.0), (19.4, 18.2)], 1.6),
             rounded_polygon([(19.8, 17.0), (25.4, 30.4), (21.6, 28.6), (19.4, 32.0), (16.6, 18.2)], 1.6)]
    shapes = [("path", {"d": d}, shade(PINK, 0.1)) for d in tails] + [("path", {"d": d}, PINK) for d in loops]
    return outlined(shapes, LINE) + [
        poly([(15.5, 14.8), (9.0, 12.4), (9.0, 20.0), (15.5, 17.8)], 1.6, fill=shade(PINK, 0.2)),  # inside
        poly([(20.5, 14.8), (27.0, 12.4), (27.0, 20.0), (20.5, 17.8)], 1.6, fill=shade(PINK, 0.2)),
        rect(14.6, 12.2, 6.8, 8.2, 2.6, **filled(tint(PINK, 0.15), LINE)),
        glint(7.2, 10.6, 1.8, 0.9, rotate=-35), glint(27.8, 10.0, 1.4, 0.7, rotate=30),
        glint(16.6, 14.0, 0.9, 0.6, rotate=0, opacity=0.8)]


def shaded(d_base, d_light, colour, amount=0.16):
    """A shape in its shadow tone with the lit shape drawn a little up and left over it, so a crescent of
    shadow stays on the lower right."""
    return [path(d_base, **filled(shade(colour, amount), LINE)), path(d_light, fill=colour)]


def star_icon():
    return shaded(star(18.0, 19.0, 16.5, 7.8, 2.4), star(17.3, 18.2, 15.4, 7.2, 2.2), YELLOW) + [
        path(star(18.0, 19.0, 16.5, 7.8, 2.4), **line_style(LINE)),
        glint(13.0, 13.6, 2.6, 1.2), path(sparkle(30.5, 4.6, 2.6), **filled(WARM_WHITE, DETAIL))]


def heart_icon():
    return shaded(heart(18.0, 18.6, 15.0), heart(17.3, 17.8, 13.8), PINK) + [
        path(heart(18.0, 18.6, 15.0), **line_style(LINE)),
        glint(10.6, 10.8, 3.4, 1.8, rotate=-40), glint(15.6, 8.9, 0.9, 0.8, rotate=0)]


def nail_polish():
    glass = rounded_polygon([(8.5, 17.0), (27.5, 17.0), (28.6, 32.5), (7.4, 32.5)], 3.8)
    return [rect(14.0, 13.5, 8.0, 4.5, 0.8, **filled(tint(PINK, 0.5), LINE)),
            path(glass, **filled(PINK, LINE)),
            poly([(23.0, 17.6), (27.4, 17.6), (28.4, 31.9), (23.4, 31.9)], 2.6,
                 fill=shade(PINK, 0.14)),
            rect(13.0, 2.5, 10.0, 12.5, 2.4, **filled(LAVENDER, LINE)),
            rect(19.3, 3.4, 2.8, 10.8, 1.4, fill=shade(LAVENDER, 0.15)),
            rect(14.6, 4.2, 1.4, 8.0, 0.7, fill=WARM_WHITE, opacity=0.6),
            rect(10.4, 19.4, 1.8, 10.4, 0.9, fill=WARM_WHITE, opacity=0.7),
            path(heart(18.0, 25.0, 3.0), fill=WARM_WHITE, opacity=0.9)]


def crown():
    body = rounded_polygon([(6.5, 28.0), (4.5, 11.0), (12.0, 18.5), (18.0, 7.0), (24.0, 18.5), (31.5, 11.0),
                            (29.5, 28.0)], 1.4)
    return [path(body, **filled(YELLOW, LINE)),
            poly([(26.0, 16.0), (31.0, 12.0), (29.3, 27.0), (26.0, 27.0)], 1.2,
                 fill=shade(YELLOW, 0.14)),
            circle(4.5, 10.4, 2.0, **filled(YELLOW, LINE)), circle(18.0, 6.2, 2.2, **filled(YELLOW, LINE)),
            circle(31.5, 10.4, 2.0, **filled(YELLOW, LINE)),
            rect(5.8, 23.0, 24.4, 6.4, 2.0, **filled(tint(YELLOW, 0.3), LINE)),
            circle(18.0, 26.2, 2.0, **filled(PINK, DETAIL)), circle(11.8, 26.2, 1.4, **filled(SKY, DETAIL)),
            circle(24.2, 26.2, 1.4, **filled(MINT, DETAIL)),
            glint(9.8, 17.6, 0.9, 2.8, rotate=-20, opacity=0.6),
            glint(17.3, 5.5, 0.7, 0.5, rotate=0, opacity=0.9)]


ICONS = {"comb": comb, "scissors": scissors, "hair_dryer": hair_dryer, "lipstick": lipstick, "mirror": mirror,
         "bow": bow, "star": star_icon, "heart": heart_icon, "nail_polish": nail_polish, "crown": crown}


# ---- the title emblem: 120 x 70 units ----------------------------------------------------------------------

EMBLEM_W, EMBLEM_H = 120.0, 70.0
EMBLEM_LINE = 1.0


def emblem():
    line = EMBLEM_LINE
    tails = []
    for side in (-1, 1):
        x0 = 60 + side * 40
        x1 = 60 + side * 57
        tails.append(rounded_polygon([(x0, 40.0), (x1, 43.0), (x1 - side * 5.0, 50.5), (x1, 58.0),
                                      (x0 - side * 4.0, 55.5)], 1.4))
    band = ("M14 36Q60 22 106 36L103 55Q60 42 17 55Z")
    fold = [path("M17 55L25.5 58L23 46Z", **filled(shade(PINK, 0.3), line)),
            path("M103 55L94.5 58L97 46Z", **filled(shade(PINK, 0.3), line))]
    stars = [path(star(60 + dx, 39.4 + 0.0032 * dx * dx, 3.4, 1.5, 0.5), **filled(YELLOW, line * 0.7))
             for dx in (-30, -15, 0, 15, 30)]  # along the middle of the arched band
    crown_pts = [(46.0, 27.5), (43.5, 9.5), (52.5, 17.5), (60.0, 5.5), (67.5, 17.5), (76.5, 9.5),
                 (74.0, 27.5)]
    return ([path(d, **filled(shade(PINK, 0.15), line)) for d in tails] + fold +
            [poly(crown_pts, 1.6, **filled(YELLOW, line)),
             poly([(69.5, 16.0), (75.5, 11.5), (73.4, 26.0), (69.5, 26.0)], 1.2,
                  fill=shade(YELLOW, 0.14)),
             circle(43.5, 9.0, 2.3, **filled(YELLOW, line)), circle(60.0, 5.0, 2.5, **filled(YELLOW, line)),
             circle(76.5, 9.0, 2.3, **filled(YELLOW, line)),
             circle(60.0, 22.0, 2.4, **filled(SKY, line * 0.7)),
             path(band, **filled(PINK, line)),
             path("M20 38.6Q60 26.4 100 38.6", **line_style(1.6, tint(PINK, 0.55))),
             path(band, **line_style(line))] + stars +
            [path(heart(8.0, 22.0, 3.6), **filled(CORAL, line * 0.8)),
             path(heart(112.0, 22.0, 3.6), **filled(MINT, line * 0.8)),
             path(sparkle(30.0, 14.0, 4.0), **filled(WARM_WHITE, line * 0.7)),
             path(sparkle(90.0, 14.0, 4.0), **filled(WARM_WHITE, line * 0.7)),
             path(sparkle(60.0, 64.0, 3.4), **filled(LAVENDER, line * 0.7))])


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    folder = os.path.join(root, "Sprite", "Intro")
    os.makedirs(folder, exist_ok=True)
    for name, draw in ICONS.items():
        note = f"intro icon '{name}': 0.36 x 0.36 scene units"
        with open(os.path.join(folder, f"{name}.svg"), "w", encoding="utf-8") as f:
            f.write(svg_doc(SIZE, SIZE, "\n".join(draw()), note))
    with open(os.path.join(folder, "emblem.svg"), "w", encoding="utf-8") as f:
        f.write(svg_doc(EMBLEM_W, EMBLEM_H, "\n".join(emblem()),
                        "intro title emblem (a ribbon under a crown, no text): 1.2 x 0.7 scene units"))
    print(f"intro: {len(ICONS)} icons and the emblem")


if __name__ == "__main__":
    main()
