"""Writes the settings overlay's button icons, assets/Zelk/UI/Settings/<name>.svg.

64 x 64 textures like the music and sound icons of make_zelk_ui.py: white faces with the warm outline,
so the overlay's active and disabled colours tint them and the line stays dark.

  language   a round globe with meridians
  moreGames  a plump game pad
  site       a little house: the studio's home page
  rate       a star

Usage: python3 tools/assets/make_zelk_settings.py [assets dir]
"""

import os
import sys

from svg import circle, ellipse, filled, line_style, path, poly, rect, shade, star, svg_doc

WHITE = "#ffffff"
LINE = 2.6


def icon_language():
    c, r = 32.0, 22.0
    parts = [circle(c, c, r, **filled(WHITE, LINE)),
             ellipse(c, c, 9.5, r, **line_style(2.2)),
             path(f"M{c - r} {c}H{c + r}", **line_style(2.2)),
             path(f"M{c - r + 4} {c - 11}Q{c} {c - 7} {c + r - 4} {c - 11}", **line_style(2.0)),
             path(f"M{c - r + 4} {c + 11}Q{c} {c + 7} {c + r - 4} {c + 11}", **line_style(2.0)),
             ellipse(c - 9, c - 12, 5, 2.6, rotate=-30, fill=WHITE, opacity=0.9)]
    return svg_doc(64, 64, "\n".join(parts), "language icon: a globe, white to tint")


def icon_more_games():
    pad = ("M14 22Q8 22 7 30L5 44Q5 51 11 51Q15 51 19 45L22 41H42L45 45Q49 51 53 51Q59 51 59 44"
           "L57 30Q56 22 50 22Z")
    parts = [path(pad, **filled(WHITE, LINE)),
             path("M18 28V38M13 33H23", **line_style(3.6)),
             circle(44, 30, 3.2, fill=shade(WHITE, 0.45), stroke="#5a3a4a", stroke_width=1.8),
             circle(50, 36, 3.2, fill=shade(WHITE, 0.45), stroke="#5a3a4a", stroke_width=1.8),
             ellipse(16, 25.5, 4, 1.8, fill=WHITE, opacity=0.9)]
    return svg_doc(64, 64, "\n".join(parts), "more-games icon: a game pad, white to tint")


def icon_site():
    house = [(32, 9), (55, 29), (50, 29), (50, 53), (14, 53), (14, 29), (9, 29)]
    parts = [poly(house, 3.5, **filled(WHITE, LINE)),
             rect(27, 37, 10, 16, 3, **filled(shade(WHITE, 0.2), 2.2)),
             circle(32, 24, 4, fill=shade(WHITE, 0.2), stroke="#5a3a4a", stroke_width=2)]
    return svg_doc(64, 64, "\n".join(parts), "site icon: a little house, white to tint")


def icon_rate():
    parts = [path(star(32, 34, 25, 11.5, 4), **filled(WHITE, LINE)),
             ellipse(25, 24, 4.5, 2.2, rotate=-30, fill=WHITE, opacity=0.9)]
    return svg_doc(64, 64, "\n".join(parts), "rate icon: a star, white to tint")


ICONS = {
    "language": icon_language,
    "moreGames": icon_more_games,
    "site": icon_site,
    "rate": icon_rate,
}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    out = os.path.join(assets, "Zelk", "UI", "Settings")
    os.makedirs(out, exist_ok=True)
    for name, make in ICONS.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(make())


if __name__ == "__main__":
    main()
