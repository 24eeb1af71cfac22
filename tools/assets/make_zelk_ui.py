"""Writes the framework's shared overlay pictures, assets/Zelk/UI/<name>.svg.

These are "textures": the viewBox is the picture's size in pixels, and the layout root cuts sprites from
them with a pivot, a nine-slice border and a pixels-per-unit scale per orientation (so the file size does
not say the size on screen). Pictures the overlays tint (the rectangles, the switch track, the music and
sound icons) are drawn white with the warm outline, so a tint colours the face and keeps the line dark.

  rect_180_angle_0     180 x 180, square corners: full-screen backdrops, bars, lines (nine-slice 60)
  rect_180_angle_34    180 x 180, corners of radius 34: panels and buttons (nine-slice 60)
  switchBg, switchPoint  the switch track (90 x 50) and its knob (88 x 88)
  music, sound         64 x 64 icons beside the switches
  exit                 96 x 96 round close button
  bannerInstall (256), zelkAds (228 x 40), interClosed (128), interClosedIcon (55 x 56),
  interStar (110 x 100), interInstallPortrait (300 x 100): the framework's own ad layouts

Usage: python3 tools/assets/make_zelk_ui.py [assets dir]
"""

import os
import sys

from svg import (CORAL, LAVENDER, MINT, OUTLINE, WARM_WHITE, YELLOW, circle, ellipse, filled, line_style,
                 path, poly, rect, shade, star, svg_doc)

WHITE = "#ffffff"


def rect_square():
    body = [rect(0, 0, 180, 180, fill=WHITE)]
    return svg_doc(180, 180, "\n".join(body),
                   "a white square to tint, cut with a 60-pixel nine-slice border (square corners)")


def rect_rounded():
    line = 3.5
    body = rect(line / 2, line / 2, 180 - line, 180 - line, 34, **filled(WHITE, line))
    return svg_doc(180, 180, body,
                   "a white rounded rectangle (corner radius 34) to tint, nine-slice border 60")


def switch_track():
    w, h, line = 90.0, 50.0, 2.4
    r = (h - line) / 2
    body = [rect(line / 2, line / 2, w - line, h - line, r, **filled(WHITE, line)),
            # inner shade along the top: the track reads as a groove
            path(f"M{r + 2} {line + 5}H{w - r - 2}", **line_style(4.5, shade(WHITE, 0.12)), opacity=0.5)]
    return svg_doc(w, h, "\n".join(body), "the switch track, white to tint (on: green, off: grey)")


def switch_knob():
    c, r, line = 44.0, 34.0, 2.6
    shadow = [circle(c, c + 4, r + 4 - 2 * k, fill=OUTLINE, opacity=0.08 + 0.03 * k) for k in range(3)]
    body = shadow + [circle(c, c, r, **filled(WARM_WHITE, line)),
                     ellipse(c - 10, c - 13, 12, 6, rotate=-30, fill=WHITE, opacity=0.9),
                     circle(c, c, r - 8, fill="none", stroke=shade(WARM_WHITE, 0.1), stroke_width=1.6)]
    return svg_doc(88, 88, "\n".join(body), "the switch knob, warm white with a soft shadow")


def icon_music():
    line = 2.6
    parts = [path("M23 44V15L49 9.5V41", **line_style(5.5)),
             path("M23 44V15L49 9.5V41", **line_style(2.4, WHITE)),
             path("M23 19L49 13.5", **line_style(4.5)),
             ellipse(16.5, 46, 8.5, 6.8, rotate=-18, **filled(WHITE, line)),
             ellipse(42.5, 42, 8.5, 6.8, rotate=-18, **filled(WHITE, line)),
             ellipse(14, 43.5, 3, 1.6, rotate=-18, fill=WHITE, opacity=0.9)]
    return svg_doc(64, 64, "\n".join(parts), "music icon: two joined notes, white to tint")


def icon_sound():
    line = 2.6
    speaker = [(8, 24), (19, 24), (33, 12), (33, 52), (19, 40), (8, 40)]
    parts = [poly(speaker, 3.5, **filled(WHITE, line)),
             path("M40 24Q45 32 40 40", **line_style(3.6)),
             path("M46 17Q56 32 46 47", **line_style(3.6)),
             path("M52 11Q66 32 52 53", **line_style(3.2)),
             rect(11, 27, 5, 10, 2, fill=shade(WHITE, 0.12))]
    return svg_doc(64, 64, "\n".join(parts), "sound icon: a speaker with three waves, white to tint")


def exit_button():
    c, r, line = 48.0, 38.0, 3.0
    shadow = [circle(c, c + 4, r + 4 - 2 * k, fill=OUTLINE, opacity=0.08 + 0.03 * k) for k in range(3)]
    cross = "M35 35L61 61M61 35L35 61"
    body = shadow + [circle(c, c + 2.5, r, **filled(shade(CORAL, 0.3), line)),
                     circle(c, c, r, **filled(CORAL, line)),
                     ellipse(c - 13, c - 18, 13, 6, rotate=-30, fill=WARM_WHITE, opacity=0.45),
                     path(cross, **line_style(13)),
                     path(cross, **line_style(7.5, WARM_WHITE))]
    return svg_doc(96, 96, "\n".join(body), "round coral close button with a cross")


def banner_install():
    line = 6.0
    green = shade(MINT, 0.18)
    arrow = [(104, 52), (152, 52), (152, 118), (184, 118), (128, 176), (72, 118), (104, 118)]
    body = [rect(14, 22, 228, 228, 56, fill=OUTLINE, opacity=0.15),
            rect(10, 14, 236, 228, 56, **filled(shade(green, 0.25), line)),
            rect(10, 6, 236, 228, 56, **filled(green, line)),
            ellipse(78, 40, 48, 14, rotate=-12, fill=WARM_WHITE, opacity=0.35),
            poly(arrow, 10, **filled(WARM_WHITE, line)),
            rect(62, 186, 132, 20, 10, **filled(WARM_WHITE, line))]
    return svg_doc(256, 256, "\n".join(body), "install button: a mint tile with an arrow into a tray")


def zelk_ads():
    line = 2.0
    w, h = 228.0, 40.0
    a = "M14 31L24 9L34 31M18 23H30"
    d = "M44 9V31H50Q62 31 62 20Q62 9 50 9Z"
    body = [rect(line / 2, line / 2, w - line, h - line, (h - line) / 2, **filled(LAVENDER, line)),
            rect(4, 4, 68, 32, 16, fill=WARM_WHITE),
            path(a, **line_style(3.6)), path(d, **line_style(3.6))]
    dots = [circle(96 + 26 * k, 20, 6 - k * 0.6, fill=WARM_WHITE, opacity=0.9 - 0.15 * k) for k in range(5)]
    return svg_doc(w, h, "\n".join(body + dots), "the badge that marks the framework's own ads")


def inter_closed():
    c, r = 64.0, 52.0
    body = [circle(c, c, r + 6, fill=OUTLINE, opacity=0.25),
            circle(c, c, r, fill=OUTLINE, opacity=0.55, stroke=WARM_WHITE, stroke_width=5)]
    return svg_doc(128, 128, "\n".join(body), "the interstitial's close button ground (the cross is its own)")


def inter_closed_icon():
    cross = "M12 12L43 44M43 12L12 44"
    body = [path(cross, **line_style(10, OUTLINE)), path(cross, **line_style(6, WARM_WHITE))]
    return svg_doc(55, 56, "\n".join(body), "the interstitial's close cross")


def inter_star():
    line = 4.0
    body = [path(star(55, 55, 46, 21, 5), fill=shade(YELLOW, 0.3), stroke=OUTLINE, stroke_width=line,
                 stroke_linejoin="round"),
            path(star(55, 51, 46, 21, 5), **filled(YELLOW, line)),
            ellipse(44, 34, 7, 4, rotate=-30, fill=WARM_WHITE, opacity=0.6)]
    return svg_doc(110, 100, "\n".join(body), "a rating star")


def inter_install_portrait():
    line = 4.0
    green = shade(MINT, 0.18)
    body = [rect(8, 14, 288, 82, 40, fill=OUTLINE, opacity=0.15),
            rect(4, 10, 292, 84, 41, **filled(shade(green, 0.25), line)),
            rect(4, 4, 292, 84, 41, **filled(green, line)),
            ellipse(80, 22, 54, 8, rotate=-4, fill=WARM_WHITE, opacity=0.35)]
    return svg_doc(300, 100, "\n".join(body), "the portrait install button (its label is drawn as text)")


PICTURES = {
    "rect_180_angle_0": rect_square,
    "rect_180_angle_34": rect_rounded,
    "switchBg": switch_track,
    "switchPoint": switch_knob,
    "music": icon_music,
    "sound": icon_sound,
    "exit": exit_button,
    "bannerInstall": banner_install,
    "zelkAds": zelk_ads,
    "interClosed": inter_closed,
    "interClosedIcon": inter_closed_icon,
    "interStar": inter_star,
    "interInstallPortrait": inter_install_portrait,
}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    out = os.path.join(assets, "Zelk", "UI")
    os.makedirs(out, exist_ok=True)
    for name, make in PICTURES.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(make())
    print(f"make_zelk_ui: {len(PICTURES)} pictures in {out}")


if __name__ == "__main__":
    main()
