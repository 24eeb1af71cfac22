"""Writes the art of the worn-item tools, assets/Sprite/ItemsPanel/:
  track_scale.svg    the scale slider's track, 0.16 x 0.92 scene units: a wedge that widens upwards
  track_rotate.svg   the turn slider's track, 0.16 x 0.92, drawn upright (the game lays it across the top,
                     its top end to the right): a middle mark and a curved arrow at each end
  knob_scale.svg, knob_rotate.svg, knob_layer.svg   the round knobs, 0.24 (make_buttons' disc)
  bin_bg.svg         the bin's tab on the right screen edge, 0.36 x 0.42, flat on its right side
  bin_body.svg       a friendly smiling bin without its lid, 0.32 x 0.32
  bin_lid.svg        its lid on the same canvas, hinged at its left end

Deterministic: no randomness, so a second run rewrites identical files.

Usage: python3 tools/assets/make_items_panel.py [assets dir]
"""

import os
import sys

from make_buttons import CX, CY, LINE, disc
from svg import (CORAL, CREAM, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse,
                 filled, line_style, path, rect, rounded_polygon, shade, svg_doc, tint)

TW, TH = 16.0, 92.0  # the tracks
T_LINE = 1.2


def pill():
    return [rect(2.2, 1.6, TW - 4.4, TH - 3.2, (TW - 4.4) / 2, fill=OUTLINE, opacity=0.12),
            rect(1.5, 1.0, TW - 3.0, TH - 3.2, (TW - 3.0) / 2, **filled(CREAM, T_LINE)),
            rect(4.0, 5.0, 2.0, TH - 14, 1.0, fill=WARM_WHITE, opacity=0.8)]


def track_scale():
    cx = TW / 2
    wedge = [(cx - 0.8, TH - 8), (cx + 0.8, TH - 8), (cx + 4.2, 8), (cx - 4.2, 8)]
    body = pill() + [path(rounded_polygon(wedge, 0.8), **filled(MINT, 0.8)),
                     circle(cx, 8.4, 2.6, **filled(tint(MINT, 0.3), 0.6)),
                     circle(cx, TH - 8.6, 1.2, **filled(tint(MINT, 0.3), 0.5))]
    return svg_doc(TW, TH, "\n".join(body), "the scale slider's track, 0.16 x 0.92 scene units")


def arrow_end(cy, up):
    """A small curved arrow near one end of the turn track, pointing along the track."""
    s = -1 if up else 1
    d = f"M{TW / 2 - 3.2} {cy - s * 3}Q{TW / 2} {cy + s * 3} {TW / 2 + 3.2} {cy - s * 3}"
    tip_x, tip_y = TW / 2 + 3.2, cy - s * 3
    head = [(tip_x + 1.6, tip_y - s * 0.4), (tip_x - 0.6, tip_y + s * 1.8), (tip_x - 0.4, tip_y - s * 2.0)]
    return [path(d, **line_style(1.6, shade(SKY, 0.2))), path(rounded_polygon(head, 0.3), fill=shade(SKY, 0.2))]


def track_rotate():
    cx, cy = TW / 2, TH / 2
    ticks = [circle(cx, cy + k * 7.0, 0.9, fill=tint(SKY, 0.1)) for k in range(-4, 5) if k]
    body = pill() + ticks + [rect(cx - 2.6, cy - 0.9, 5.2, 1.8, 0.9, fill=shade(SKY, 0.1))]
    body += arrow_end(8.5, True) + arrow_end(TH - 10.5, False)
    return svg_doc(TW, TH, "\n".join(body), "the turn slider's track, 0.16 x 0.92, drawn upright")


def knob(colour, icon, note):
    return svg_doc(24, 24, "\n".join(disc(colour) + icon), note)


def white_line(d, width=2.0):
    return [path(d, **line_style(width + 1.2, OUTLINE)), path(d, **line_style(width, WARM_WHITE))]


def icon_scale():
    # two arrows pointing away from the middle: bigger
    d = (f"M{CX - 4.6} {CY + 4.6}L{CX + 4.6} {CY - 4.6}"
         f"M{CX + 0.6} {CY - 4.8}H{CX + 4.8}V{CY - 0.6}"
         f"M{CX - 4.8} {CY + 0.6}V{CY + 4.8}H{CX - 0.6}")
    return white_line(d)


def icon_rotate():
    # three quarters of a circle with an arrow head: turn
    r = 4.4
    d = f"M{CX + r} {CY}A{r} {r} 0 1 1 {CX} {CY - r}"
    head = [(CX - 0.4, CY - r - 2.8), (CX + 3.0, CY - r), (CX - 0.4, CY - r + 2.8)]
    return white_line(d) + [path(rounded_polygon(head, 0.4), **filled(WARM_WHITE, 0.6))]


def icon_layer():
    # a card behind and a card in front: front or back
    back = rect(CX - 5.4, CY - 5.6, 7.4, 8.4, 1.2, **filled(tint(LAVENDER, 0.45), LINE))
    front = rect(CX - 1.8, CY - 2.4, 7.4, 8.4, 1.2, **filled(WARM_WHITE, LINE))
    heart = path(f"M{CX + 1.9} {CY + 3.9}C{CX - 0.4} {CY + 2.3} {CX - 0.2} {CY + 0.2} {CX + 1.9} {CY + 1.2}"
                 f"C{CX + 4.0} {CY + 0.2} {CX + 4.2} {CY + 2.3} {CX + 1.9} {CY + 3.9}Z", fill=PINK)
    return [back, front, heart]


def bin_bg():
    w, h, r = 36.0, 42.0, 12.0
    d = (f"M{w + 2} 1H{r + 1}Q1 1 1 {r + 1}V{h - r - 1}Q1 {h - 1} {r + 1} {h - 1}H{w + 2}Z")
    body = [path(d, fill=OUTLINE, opacity=0.1, transform="translate(0.8 1.2)"),
            path(d, **filled(tint(CORAL, 0.55), 1.0)),
            ellipse(12, 9, 6, 2.6, rotate=-20, fill=WARM_WHITE, opacity=0.45)]
    return svg_doc(w, h, "\n".join(body), "the bin's tab on the right screen edge, 0.36 x 0.42 scene units")


def bin_body():
    # the bin without its lid, on the same 32 x 32 canvas as the lid, so the two stack
    body = [rect(8.6, 11.4, 14.8, 16.4, 3.4, **filled(LAVENDER, 1.0)),
            path("M12.6 14.4V24.6M16 14.4V24.6M19.4 14.4V24.6", **line_style(0.7, shade(LAVENDER, 0.25))),
            circle(13.2, 18.2, 1.2, fill=OUTLINE), circle(18.8, 18.2, 1.2, fill=OUTLINE),
            circle(13.6, 17.8, 0.4, fill=WARM_WHITE), circle(19.2, 17.8, 0.4, fill=WARM_WHITE),
            path("M13.6 21.4Q16 23.6 18.4 21.4", **line_style(0.8)),
            circle(11.4, 21.2, 1.1, fill=PINK, opacity=0.6), circle(20.6, 21.2, 1.1, fill=PINK, opacity=0.6)]
    return svg_doc(32, 32, "\n".join(body), "a friendly bin without its lid, 0.32 x 0.32 scene units")


def bin_lid():
    # hinged at its left end (6.6, 12): the game turns it open about that point
    body = [rect(6.6, 7.6, 18.8, 4.4, 2.2, **filled(tint(LAVENDER, 0.25), 1.0)),
            rect(13.2, 4.8, 5.6, 3.4, 1.5, **filled(tint(LAVENDER, 0.25), 0.9)),
            ellipse(10.8, 9.0, 2.2, 0.9, fill=WARM_WHITE, opacity=0.6)]
    return svg_doc(32, 32, "\n".join(body), "the bin's lid, on the bin's 0.32 x 0.32 canvas")


def write(root, name, text):
    full = os.path.join(root, "Sprite", "ItemsPanel", name + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    write(root, "track_scale", track_scale())
    write(root, "track_rotate", track_rotate())
    write(root, "knob_scale", knob(SKY, icon_scale(), "the scale knob, 0.24 scene units"))
    write(root, "knob_rotate", knob(YELLOW, icon_rotate(), "the turn knob, 0.24 scene units"))
    write(root, "knob_layer", knob(PINK, icon_layer(), "the front/back knob, 0.24 scene units"))
    write(root, "bin_bg", bin_bg())
    write(root, "bin_body", bin_body())
    write(root, "bin_lid", bin_lid())
    print("items panel: 2 tracks, 3 knobs, the bin and its lid")


if __name__ == "__main__":
    main()
