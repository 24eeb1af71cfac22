"""Writes the pictures of the framework's rate dialog, assets/Zelk/Services/Frames/Rate/Stars/<N>_on.svg.

Five lit stars, 90 x 86 pixels each ("textures": the dialog cuts sprites from them at 600 pixels per unit
in portrait and 260 in landscape). Each is a plump golden star with a face whose smile grows from the
first star to the fifth, so the row reads as "a little" to "a lot" even before a child can count. The
dialog dims the stars after the one chosen by tinting them, so the pictures themselves are all lit.

Usage: python3 tools/assets/make_zelk_dialogs.py [assets dir]
"""

import os
import sys

from svg import CORAL, OUTLINE, PINK, WARM_WHITE, YELLOW, circle, ellipse, filled, path, shade, star, svg_doc, tint

W, H = 90, 86
LINE = 3.4


def smile(cx, cy, width, depth):
    """An open smile `width` wide that curves `depth` down."""
    x0, x1 = cx - width / 2, cx + width / 2
    return f"M{x0:.2f} {cy:.2f}Q{cx:.2f} {cy + depth * 2:.2f} {x1:.2f} {cy:.2f}"


def rate_star(n):
    cx, cy = W / 2, 46.0
    body = [
        # soft drop shadow, then the star, then its highlight
        path(star(cx, cy + 3.5, 41, 20, 7), fill=OUTLINE, opacity=0.14),
        path(star(cx, cy, 41, 20, 7), **filled(YELLOW, LINE)),
        path(star(cx, cy - 2.5, 30, 14.5, 5), fill=tint(YELLOW, 0.35), opacity=0.55),
        ellipse(cx - 12, cy - 17, 6, 3.2, rotate=-35, fill=WARM_WHITE, opacity=0.8),
    ]
    # the face: eyes with a highlight dot, cheeks from the third star on, a smile that grows
    eye_y = cy + 2
    for ex in (cx - 8, cx + 8):
        body.append(ellipse(ex, eye_y, 2.9, 3.6, fill=OUTLINE))
        body.append(circle(ex + 0.9, eye_y - 1.3, 1.0, fill=WARM_WHITE))
    if n >= 3:
        for ex in (cx - 14, cx + 14):
            body.append(ellipse(ex, eye_y + 6, 3.6, 2.2, fill=PINK if n >= 4 else CORAL, opacity=0.7))
    width = 6 + 2.2 * n
    depth = 1.2 + 1.1 * n
    mouth = smile(cx, eye_y + 7, width, depth)
    if n >= 4:
        # a wide open grin, filled
        body.append(path(mouth + "Z", fill=shade(CORAL, 0.25), stroke=OUTLINE, stroke_width=1.8,
                         stroke_linejoin="round"))
    else:
        body.append(path(mouth, fill="none", stroke=OUTLINE, stroke_width=2.0, stroke_linecap="round"))
    return svg_doc(W, H, "\n".join(body), f"rate dialog star {n} of 5, lit")


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    out = os.path.join(assets, "Zelk", "Services", "Frames", "Rate", "Stars")
    os.makedirs(out, exist_ok=True)
    for n in range(1, 6):
        with open(os.path.join(out, f"{n}_on.svg"), "w", encoding="utf-8") as f:
            f.write(rate_star(n))
    print(f"make_zelk_dialogs: 5 stars in {out}")


if __name__ == "__main__":
    main()
