"""Writes the game's round buttons, assets/Sprite/UI/Buttons/<action>.svg, one per button action.

Every button is the same chunky disc: a soft drop shadow, a darker rim showing below the face, one
highlight, and a picture in the middle; no text. The viewBox is 24 x 24 (0.24 scene units): the disc is 22
units across with its outline and the rest is room for the shadow, so a button drawn at its file size shows
a 0.22-unit disc. The file name is the button's action name.

Usage: python3 tools/assets/make_buttons.py [assets dir]
"""

import os
import sys

from svg import (CORAL, CREAM, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse,
                 filled, gear, group, heart, line_style, outlined, path, rect, rounded_polygon, shade,
                 sparkle, star, svg_doc, tint)

SIZE = 24.0
CX, CY = 12.0, 11.4  # the face centre; the rim sits 0.8 lower
R = 10.8  # with its outline the disc is 22 units across
LINE = 0.34  # outline: about 1.5 % of the 22-unit disc
DETAIL = 0.24  # thinner inner lines
SKIN = "#ffd9c2"


def disc(colour):
    # no blur in the rasteriser: the soft shadow is three shrinking circles, darker towards the middle
    shadow = [circle(CX, CY + 1.3, R + 0.5 - 0.45 * k, fill=OUTLINE, opacity=0.07 + 0.02 * k)
              for k in range(3)]
    rim = circle(CX, CY + 0.8, R, **filled(shade(colour, 0.28), LINE))
    face = circle(CX, CY, R, **filled(colour, LINE))
    glow = ellipse(CX - 3.6, CY - 5.6, 4.6, 2.2, rotate=-28, fill=WARM_WHITE, opacity=0.45)
    return shadow + [rim, face, glow]


# ---- icons, centred on (CX, CY), about 12 units across -----------------------------------------------------


def icon_quit():
    door = [rect(6.6, 5.6, 7.0, 11.8, 1.2, **filled(CREAM, LINE)),
            rect(8.0, 7.2, 4.2, 3.8, 0.6, **line_style(DETAIL, shade(CREAM, 0.35))),
            rect(8.0, 12.0, 4.2, 3.8, 0.6, **line_style(DETAIL, shade(CREAM, 0.35))),
            circle(12.3, 11.5, 0.55, fill=OUTLINE)]
    arrow = [(10.6, 10.3), (14.6, 10.3), (14.6, 7.9), (18.6, 11.5), (14.6, 15.1), (14.6, 12.7), (10.6, 12.7)]
    return door + outlined([("path", {"d": rounded_polygon(arrow, 0.5)}, YELLOW)], LINE)


def icon_settings():
    return [path(gear(CX, CY, 6.2, 4.6, 8, 0.55), **filled(WARM_WHITE, LINE)),
            circle(CX, CY, 2.1, **filled(LAVENDER, LINE)),
            circle(CX, CY, 3.6, **line_style(DETAIL, shade(WARM_WHITE, 0.3)))]


def icon_rate():
    return [path(star(CX, CY + 0.4, 6.6, 3.0, 0.9), **filled(YELLOW, LINE)),
            ellipse(CX - 1.4, CY - 1.2, 1.3, 0.7, rotate=-30, fill=WARM_WHITE, opacity=0.7)]


def icon_sound():
    heads = [("ellipse", {"cx": 8.7, "cy": 15.3, "rx": 2.3, "ry": 1.7, "transform": "rotate(-20 8.7 15.3)"},
              WARM_WHITE),
             ("ellipse", {"cx": 15.1, "cy": 14.1, "rx": 2.3, "ry": 1.7, "transform": "rotate(-20 15.1 14.1)"},
              WARM_WHITE)]
    stems = [("rect", {"x": 9.95, "y": 7.2, "width": 1.1, "height": 8.2}, WARM_WHITE),
             ("rect", {"x": 16.35, "y": 6.0, "width": 1.1, "height": 8.2}, WARM_WHITE),
             ("path", {"d": rounded_polygon([(9.95, 6.6), (17.45, 5.0), (17.45, 7.6), (9.95, 9.2)], 0.3)},
              WARM_WHITE)]
    return outlined(heads + stems, LINE)


def icon_album():
    book = [rect(6.0, 6.2, 12.4, 11.0, 1.3, **filled(WARM_WHITE, LINE)),
            path("M7.3 6.2H8.6V17.2H7.3A1.3 1.3 0 0 1 6 15.9V7.5A1.3 1.3 0 0 1 7.3 6.2Z", fill=LAVENDER),
            path("M8.6 6.2V17.2", **line_style(DETAIL)),
            rect(6.0, 6.2, 12.4, 11.0, 1.3, **line_style(LINE))]
    photo = [rect(9.9, 7.9, 7.0, 7.6, 0.5, **filled(CREAM, DETAIL)),
             rect(10.7, 8.7, 5.4, 4.8, 0.3, fill=tint(SKY, 0.2)),
             path("M10.7 13.5V12.2Q12.4 10.6 14 12Q15 11.2 16.1 12.1V13.5Z", fill=MINT),
             circle(14.8, 9.9, 0.8, fill=YELLOW)]
    return book + [group(photo, transform="rotate(-5 13.4 11.7)")]


def icon_home():
    roof = [(5.4, 12.0), (12.0, 5.4), (18.6, 12.0)]
    return [rect(14.9, 6.2, 1.8, 3.6, 0.4, **filled(shade(CORAL, 0.15), LINE)),
            rect(7.4, 10.6, 9.2, 7.0, 1.0, **filled(WARM_WHITE, LINE)),
            path(rounded_polygon(roof, 1.0), **filled(CORAL, LINE)),
            rect(10.6, 13.0, 2.8, 4.6, 1.2, **filled(SKY, DETAIL)),
            circle(12.9, 15.4, 0.3, fill=OUTLINE)]


def icon_photo():
    return [rect(8.2, 6.6, 3.6, 2.4, 0.7, **filled(WARM_WHITE, LINE)),
            rect(5.4, 8.2, 13.2, 9.0, 2.0, **filled(WARM_WHITE, LINE)),
            rect(15.1, 9.4, 2.0, 1.2, 0.4, **filled(YELLOW, DETAIL)),
            circle(CX, 12.8, 3.5, **filled(tint(LAVENDER, 0.1), LINE)),
            circle(CX, 12.8, 2.1, **filled(shade(SKY, 0.25), DETAIL)),
            circle(CX - 0.8, 12.0, 0.6, fill=WARM_WHITE, opacity=0.9)]


def face(cx, cy, hair):
    """A small smiling client's face (about 11 units wide) for the new and last client buttons."""
    r = 4.8
    back_hair = path(f"M{cx - r - 0.6} {cy + 1.8}Q{cx - r - 0.6} {cy + 2.8} {cx - r + 0.4} {cy + 2.8}"
                     f"H{cx + r - 0.4}Q{cx + r + 0.6} {cy + 2.8} {cx + r + 0.6} {cy + 1.8}"
                     f"Q{cx + r + 1.2} {cy - r - 1.0} {cx} {cy - r - 0.9}Q{cx - r - 1.2} {cy - r - 1.0} "
                     f"{cx - r - 0.6} {cy + 1.8}Z", **filled(hair, LINE))
    head = circle(cx, cy, r, **filled(SKIN, LINE))
    fringe = path(f"M{cx - r + 0.1} {cy - 0.6}Q{cx - r} {cy - r - 0.2} {cx} {cy - r - 0.2}"
                  f"Q{cx + r} {cy - r - 0.2} {cx + r - 0.1} {cy - 0.6}"
                  f"Q{cx + 1.5} {cy - 2.8} {cx - 0.5} {cy - 3.2}"
                  f"Q{cx - 2.5} {cy - 1.4} {cx - r + 0.1} {cy - 0.6}Z", **filled(hair, LINE))
    eyes = []
    for ex in (cx - 1.8, cx + 1.8):
        eyes += [ellipse(ex, cy + 0.5, 0.75, 0.95, fill=OUTLINE),  # two highlight dots in each eye
                 circle(ex + 0.25, cy + 0.15, 0.28, fill=WARM_WHITE),
                 circle(ex - 0.25, cy + 0.85, 0.14, fill=WARM_WHITE)]
    cheeks = [circle(cx + dx, cy + 2.0, 0.9, fill=PINK, opacity=0.5) for dx in (-3.0, 3.0)]
    smile = path(f"M{cx - 1.3} {cy + 2.4}Q{cx} {cy + 3.6} {cx + 1.3} {cy + 2.4}", **line_style(DETAIL + 0.06))
    return [back_hair, head, fringe] + eyes + cheeks + [smile]


def icon_new_client():
    return face(11.2, 12.6, shade(CORAL, 0.3)) + [
        path(sparkle(17.0, 6.4, 3.2), **filled(YELLOW, LINE)),
        path(sparkle(6.2, 6.6, 1.6), **filled(WARM_WHITE, DETAIL))]


def icon_last_client():
    return face(11.2, 12.6, shade(YELLOW, 0.35)) + [
        path(heart(16.8, 6.6, 2.6), **filled(PINK, LINE)),
        ellipse(16.0, 5.8, 0.8, 0.5, rotate=-30, fill=WARM_WHITE, opacity=0.8)]


def icon_back():
    shaft = "M16.4 16.6C18.6 12.4 16.4 8.4 11.4 8.4"
    head = rounded_polygon([(12.0, 4.8), (6.6, 8.4), (12.0, 12.0)], 0.7)
    return [path(shaft, **line_style(2.6 + 2 * LINE)), path(head, **filled(OUTLINE, 2 * LINE)),
            path(shaft, **line_style(2.6, WARM_WHITE)), path(head, fill=WARM_WHITE)]


def icon_present():
    loop = {"cy": 7.0, "rx": 2.4, "ry": 1.5}
    bow = [("ellipse", {"cx": x, **loop, "transform": f"rotate({turn} {x} 7)"}, YELLOW)
           for x, turn in ((10.0, 25), (14.0, -25))]
    return outlined(bow, LINE) + [
        rect(6.8, 10.4, 10.4, 7.4, 1.0, **filled(MINT, LINE)),
        rect(5.9, 8.4, 12.2, 3.0, 0.9, **filled(tint(MINT, 0.35), LINE)),
        rect(11.0, 8.4, 2.0, 9.4, 0, **filled(YELLOW, DETAIL)),
        circle(12.0, 8.1, 1.2, **filled(YELLOW, LINE))]


def icon_menu():
    return [circle(x, CY, 1.75, **filled(WARM_WHITE, LINE)) for x in (7.4, 12.0, 16.6)]


# action (the file name) -> (disc colour, icon)
BUTTONS = {
    "quit": (CORAL, icon_quit),
    "zelk": (LAVENDER, icon_settings),
    "rate": (SKY, icon_rate),
    "sound": (MINT, icon_sound),
    "galary": (PINK, icon_album),
    "home": (YELLOW, icon_home),
    "photo": (SKY, icon_photo),
    "newCharacter": (MINT, icon_new_client),
    "lastCharacter": (LAVENDER, icon_last_client),
    "returnChoise": (YELLOW, icon_back),
    "present": (PINK, icon_present),
    "menu": (CORAL, icon_menu),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    folder = os.path.join(root, "Sprite", "UI", "Buttons")
    os.makedirs(folder, exist_ok=True)
    for name, (colour, icon) in BUTTONS.items():
        body = "\n".join(disc(colour) + icon())
        note = f"button '{name}': 0.24 x 0.24 scene units (a 0.22-unit disc and its shadow)"
        with open(os.path.join(folder, f"{name}.svg"), "w", encoding="utf-8") as f:
            f.write(svg_doc(SIZE, SIZE, body, note))
    print(f"buttons: {len(BUTTONS)} files")


if __name__ == "__main__":
    main()
