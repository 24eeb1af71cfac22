"""Draws the six clients as the game composes them, into out/clients/, to look at:

  client_<id>.png       the seated salon figure with her start hair, and beside it the same with the hair
                        wet, blinking, looking to the side and looking up
  face_<id>.png         her head close up: as she starts, wet, blinking
  styles_<id>.png       her start layout with every strand in each iron's form (straight, wavy, curly,
                        zigzag, spiral), then cut to the shortest and grown to the longest
  stand_<id>.png        standing, the start stage's figure
  standing.png          all six standing side by side
  strands.png           every strand sprite tinted brown: a row per form, dry then wet for each stage
  clients.png           all six seated side by side
  faces.png             all six heads close up

Every picture goes through SDL2_image's SVG reader, the game's own rasteriser (the check script's
rasterise()), at 360 pixels per scene unit unless said otherwise.

Usage: python3 tools/assets/preview_clients.py [assets dir] [output dir]
"""

import json
import os
import sys

import check_assets as check
from compose import FRAMES, compose_client, figure_svg, place, read_part, strand_sprite

PIXELS_PER_UNIT = 360


def render(svg_text, png, out, scale=1.0):
    tmp = os.path.join(out, "_compose.svg")
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(svg_text)
    size, _ = check.view_box(tmp)
    w, h = round(size[0] * PIXELS_PER_UNIT / 100 * scale), round(size[1] * PIXELS_PER_UNIT / 100 * scale)
    surface = check.rasterise(tmp, w, h)
    os.remove(tmp)
    if not surface:
        sys.exit(f"{png}: SDL2_image could not rasterise the composed figure")
    check.img.IMG_SavePNG(surface, os.path.join(out, png).encode())
    check.sdl.SDL_FreeSurface(surface)


def side_by_side(figures, frame, gap=0.1):
    """Several figures (lists of elements, each in its own frame) placed in a row."""
    left, top, w, h = frame
    out = []
    for k, elements in enumerate(figures):
        dx = k * (w + gap) * 100
        out.append(f'<g transform="translate({dx:.1f} 0)">\n' + "\n".join(elements) + "\n</g>")
    return out, (left, top, w * len(figures) + gap * (len(figures) - 1), h)


def restyled(client, info, form=None, length=None):
    """A copy of the client with every strand given one form and/or one length (and its stage), as the
    irons, the scissors and the growing shampoo leave them."""
    def stage(scale):
        return next(st["stage"] for st in info["stages"]
                    if st["from"] <= scale < (st["below"] if st["below"] is not None else 99))

    out = dict(client, strands=[])
    for s in client["strands"]:
        s = dict(s, form=form or s["form"], length=length or s["length"])
        out["strands"].append(dict(s, stage=stage(s["length"])))
    return out


def strand_sheet(info, assets):
    """Every strand sprite at its reference length: a row per form, dry and wet side by side per stage,
    tinted with a mid brown as the game would."""
    folder = os.path.join(assets, info["folder"])
    cell_w, row_h = info["width"] * 100 + 6, max(s["reference"] for s in info["stages"]) * 60 + 10
    out = []
    for row, form in enumerate(info["forms"]):
        col = 0
        for st in info["stages"]:
            for wet in (False, True):
                part = read_part(os.path.join(folder, strand_sprite(form, st["stage"], wet) + ".svg"))
                pos = ((col * cell_w + part.width / 2 + 3) / 100, -(row * row_h + 4) / 100)
                out.append(place(part, pos, (part.width / 2, 0.0), tint="#b07a58"))
                col += 1
            col += 0.5
    width = (len(info["stages"]) * 2.5) * cell_w
    return figure_svg(out, (0, 0, width / 100, len(info["forms"]) * row_h / 100), "strands",
                      background="#fff4f8")


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join("out", "clients")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(assets, "data", "clients.json"), encoding="utf-8") as f:
        data = json.load(f)
    info = data["strand"]
    bg = "#fff4f8"
    everyone = []
    standing = []
    faces = []
    face = (-0.42, 0.46, 0.84, 0.84)
    for client in data["clients"]:
        travel = client["eyes"]["pupil_travel"]
        salon = compose_client(client, info, assets)
        everyone.append(salon)
        looks = [salon,
                 compose_client(client, info, assets, wet=True),
                 compose_client(client, info, assets, blink=True),
                 compose_client(client, info, assets, look=(travel, 0.0)),
                 compose_client(client, info, assets, look=(-travel * 0.7, -travel * 0.7))]
        elements, frame = side_by_side(looks, FRAMES["salon"])
        render(figure_svg(elements, frame, "preview", background=bg), f"client_{client['id']}.png", out, 0.6)
        faces.append(salon)
        elements, frame = side_by_side(looks[:3], face, gap=0.02)
        render(figure_svg(elements, frame, "preview", background=bg), f"face_{client['id']}.png", out, 2.0)
        styles = [compose_client(restyled(client, info, form=f), info, assets) for f in info["forms"]]
        styles += [compose_client(restyled(client, info, length=0.3), info, assets),
                   compose_client(restyled(client, info, length=2.0), info, assets)]
        elements, frame = side_by_side(styles, FRAMES["salon"])
        render(figure_svg(elements, frame, "preview", background=bg), f"styles_{client['id']}.png", out, 0.45)
        stand = compose_client(client, info, assets, pose="stand")
        standing.append(stand)
        render(figure_svg(stand, FRAMES["stand"], "preview", background=bg), f"stand_{client['id']}.png", out,
               0.6)
    elements, frame = side_by_side(faces, face, gap=0.02)
    render(figure_svg(elements, frame, "preview", background=bg), "faces.png", out, 1.2)
    elements, frame = side_by_side(everyone, FRAMES["salon"])
    render(figure_svg(elements, frame, "preview", background=bg), "clients.png", out, 0.5)
    elements, frame = side_by_side(standing, FRAMES["stand"], gap=0.0)
    render(figure_svg(elements, frame, "preview", background=bg), "standing.png", out, 0.5)
    render(strand_sheet(info, assets), "strands.png", out, 1.5)
    print(f"previews in {out}")


if __name__ == "__main__":
    main()
