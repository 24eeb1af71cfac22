"""Campaign pictures of the studio's own games, served by the development server (tools/devserver) for the
own-ad rules of its scenario: an icon (256 x 256) and a screen picture (720 x 480) per game, and a banner
strip (640 x 100) for the screen-only banner. Three made-up games of ours:

  Bubble Bakery  a cupcake with pink frosting, a cherry and soap bubbles
  Puppy Parade   a puppy with a party hat and bunting
  Star Garden    a flower under a night sky full of sparkles

Written as SVG (assets/devserver/art/*.svg) and rasterised to PNG with SDL2_image, the game's own reader;
the server sends the PNGs, because the framework downloads only PNG or JPEG. Deterministic.

Usage: python3 tools/assets/make_campaigns.py [assets dir]
"""

import ctypes
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import (CORAL, CREAM, LAVENDER, MINT, OUTLINE, PINK, SKY, WARM_WHITE, YELLOW, circle, ellipse,  # noqa: E402
                 filled, group, line_style, linear_gradient, path, rect, shade, sparkle, star, svg_doc, tint)

os.environ.setdefault("SDL_VIDEODRIVER", "offscreen")


# ---- pieces -----------------------------------------------------------------------------------------------

def cupcake(cx, base_y, s):
    """A cupcake whose paper case stands on base_y, s = height of the whole cake."""
    w = 1.0 * s
    lw = 0.03 * s
    case = path(f"M{cx - w * 0.42} {base_y - s * 0.42}L{cx + w * 0.42} {base_y - s * 0.42}"
                f"L{cx + w * 0.32} {base_y}Q{cx} {base_y + s * 0.04} {cx - w * 0.32} {base_y}Z",
                **filled(SKY, lw))
    ribs = [path(f"M{cx + w * k * 0.1} {base_y - s * 0.4}L{cx + w * k * 0.08} {base_y - s * 0.02}",
                 **line_style(lw * 0.6, shade(SKY, 0.35))) for k in (-3, -1, 1, 3)]
    top = base_y - s * 0.42
    frosting = path(f"M{cx - w * 0.5} {top}Q{cx - w * 0.55} {top - s * 0.2} {cx - w * 0.28} {top - s * 0.26}"
                    f"Q{cx - w * 0.2} {top - s * 0.5} {cx} {top - s * 0.46}"
                    f"Q{cx + w * 0.22} {top - s * 0.52} {cx + w * 0.28} {top - s * 0.26}"
                    f"Q{cx + w * 0.55} {top - s * 0.2} {cx + w * 0.5} {top}Z", **filled(PINK, lw))
    shine = ellipse(cx - w * 0.2, top - s * 0.3, w * 0.1, s * 0.05, rotate=-20, fill=tint(PINK, 0.55))
    cherry = [circle(cx + w * 0.04, top - s * 0.56, s * 0.09, **filled(shade(CORAL, 0.15), lw)),
              path(f"M{cx + w * 0.06} {top - s * 0.64}Q{cx + w * 0.1} {top - s * 0.76} {cx + w * 0.2} {top - s * 0.8}",
                   **line_style(lw))]
    sprinkles = [rect(cx + w * dx, top - s * dy, s * 0.06, s * 0.02, r=s * 0.01, fill=colour,
                      transform=f"rotate({rot} {cx + w * dx} {top - s * dy})")
                 for dx, dy, rot, colour in ((-0.3, 0.12, 30, YELLOW), (-0.05, 0.2, -20, MINT),
                                             (0.2, 0.1, 50, WARM_WHITE), (0.1, 0.33, 10, YELLOW),
                                             (-0.2, 0.34, -40, MINT))]
    return [case, *ribs, frosting, shine, *sprinkles, *cherry]


def bubble(cx, cy, r):
    return [circle(cx, cy, r, fill=tint(SKY, 0.75), fill_opacity=0.7, stroke=shade(SKY, 0.2),
                   stroke_width=r * 0.08),
            ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.25, r * 0.14, rotate=-35, fill=WARM_WHITE)]


def puppy(cx, cy, s):
    """A puppy's head and party hat centred on (cx, cy), s = head width."""
    lw = 0.03 * s
    fur, ear = tint(CORAL, 0.45), shade(CORAL, 0.25)
    parts = [ellipse(cx - s * 0.48, cy + s * 0.02, s * 0.16, s * 0.32, rotate=18, **filled(ear, lw)),
             ellipse(cx + s * 0.48, cy + s * 0.02, s * 0.16, s * 0.32, rotate=-18, **filled(ear, lw)),
             ellipse(cx, cy, s * 0.5, s * 0.44, **filled(fur, lw)),
             ellipse(cx + s * 0.2, cy - s * 0.14, s * 0.15, s * 0.13, fill=tint(fur, 0.5)),
             ellipse(cx, cy + s * 0.18, s * 0.24, s * 0.17, fill=CREAM)]
    for side in (-1, 1):
        parts += [circle(cx + side * s * 0.18, cy - s * 0.05, s * 0.07, fill=OUTLINE),
                  circle(cx + side * s * 0.18 + s * 0.025, cy - s * 0.075, s * 0.022, fill=WARM_WHITE),
                  circle(cx + side * s * 0.18 - s * 0.02, cy - s * 0.03, s * 0.01, fill=WARM_WHITE),
                  circle(cx + side * s * 0.32, cy + s * 0.12, s * 0.06, fill=tint(PINK, 0.35))]
    parts += [ellipse(cx, cy + s * 0.1, s * 0.08, s * 0.055, fill=OUTLINE),
              path(f"M{cx - s * 0.1} {cy + s * 0.2}Q{cx} {cy + s * 0.3} {cx + s * 0.1} {cy + s * 0.2}",
                   **line_style(lw * 0.8)),
              ellipse(cx, cy + s * 0.29, s * 0.05, s * 0.06, **filled(PINK, lw * 0.6))]
    hat_base = cy - s * 0.36
    parts += [path(f"M{cx - s * 0.2} {hat_base}L{cx + s * 0.05} {hat_base - s * 0.5}L{cx + s * 0.22} {hat_base + s * 0.02}Z",
                   **filled(YELLOW, lw)),
              path(f"M{cx - s * 0.12} {hat_base - s * 0.12}L{cx + s * 0.16} {hat_base - s * 0.1}",
                   **line_style(lw * 1.4, PINK)),
              path(f"M{cx - s * 0.03} {hat_base - s * 0.3}L{cx + s * 0.1} {hat_base - s * 0.3}",
                   **line_style(lw * 1.4, MINT)),
              circle(cx + s * 0.05, hat_base - s * 0.52, s * 0.06, **filled(PINK, lw))]
    return parts


def bunting(x0, x1, y, count, s):
    colours = (PINK, YELLOW, MINT, SKY, LAVENDER, CORAL)
    step = (x1 - x0) / count
    parts = [path(f"M{x0} {y}Q{(x0 + x1) / 2} {y + s * 0.3} {x1} {y}", **line_style(s * 0.04))]
    for i in range(count):
        t = (i + 0.5) / count
        px = x0 + (x1 - x0) * t
        py = y + s * 0.3 * 4 * t * (1 - t) * 0.5
        parts.append(path(f"M{px - step * 0.35} {py}L{px + step * 0.35} {py}L{px} {py + s * 0.55}Z",
                          **filled(colours[i % len(colours)], s * 0.03)))
    return parts


def flower(cx, cy, s):
    """A flower head on a stem, head centred on (cx, cy), s = head width."""
    lw = 0.03 * s
    parts = [path(f"M{cx} {cy + s * 0.2}Q{cx - s * 0.1} {cy + s * 0.8} {cx} {cy + s * 1.3}",
                  **line_style(lw * 2.2, shade(MINT, 0.3))),
             ellipse(cx + s * 0.22, cy + s * 0.8, s * 0.22, s * 0.09, rotate=-30, **filled(MINT, lw)),
             ellipse(cx - s * 0.22, cy + s * 1.0, s * 0.2, s * 0.08, rotate=25, **filled(MINT, lw))]
    petals = [ellipse(cx, cy - s * 0.28, s * 0.17, s * 0.27, **filled(LAVENDER, lw)) for _ in range(6)]
    parts += [group([petal], transform=f"rotate({k * 60} {cx} {cy})") for k, petal in enumerate(petals)]
    parts += [circle(cx, cy, s * 0.2, **filled(YELLOW, lw)),
              circle(cx - s * 0.06, cy - s * 0.06, s * 0.06, fill=tint(YELLOW, 0.6))]
    return parts


def night_sky(w, h, gid):
    defs = linear_gradient(gid, 0, 0, 0, h, [(0, shade(LAVENDER, 0.45)), (1, tint(SKY, 0.2))])
    return defs, [rect(0, 0, w, h, fill=f"url(#{gid})")]


def sparkles(points, s):
    return [path(sparkle(x, y, s * k), fill=tint(YELLOW, 0.3)) for x, y, k in points]


# ---- pictures ---------------------------------------------------------------------------------------------

def framed(w, h, body, background, note, defs=""):
    """A picture with rounded corners and the warm outline."""
    r = min(w, h) * 0.12
    clip = f'<clipPath id="frame"><rect x="0" y="0" width="{w}" height="{h}" rx="{r}" ry="{r}"/></clipPath>'
    inner = group([*background, *body], clip_path="url(#frame)")
    edge = rect(2, 2, w - 4, h - 4, r=r - 2, fill="none", stroke=OUTLINE, stroke_width=4)
    return svg_doc(w, h, "\n".join([inner, edge]), note, defs=defs + clip)


def bakery_icon():
    w = h = 256
    bg = [rect(0, 0, w, h, fill=tint(PINK, 0.7))]
    body = [*bubble(52, 60, 26), *bubble(206, 80, 18), *bubble(196, 190, 12), *cupcake(128, 220, 170)]
    return framed(w, h, body, bg, "Bubble Bakery icon, 256 x 256 px")


def bakery_screen():
    w, h = 720, 480
    bg = [rect(0, 0, w, h, fill=tint(PINK, 0.72)), rect(0, 380, w, 100, fill=tint(CORAL, 0.55)),
          path(f"M0 380L{w} 380", **line_style(5))]
    body = [*cupcake(220, 400, 260), *cupcake(500, 400, 200)]
    for x, y, r in ((90, 90, 40), (380, 70, 28), (620, 120, 46), (640, 300, 20), (340, 220, 16)):
        body += bubble(x, y, r)
    return framed(w, h, body, bg, "Bubble Bakery screen picture, 720 x 480 px")


def bakery_banner():
    w, h = 640, 100
    bg = [rect(0, 0, w, h, fill=tint(PINK, 0.7))]
    body = [*cupcake(60, 92, 80), *cupcake(580, 92, 80)]
    for x, y, r in ((150, 40, 18), (230, 62, 12), (310, 34, 22), (400, 60, 14), (480, 36, 18)):
        body += bubble(x, y, r)
    return framed(w, h, body, bg, "Bubble Bakery banner strip, 640 x 100 px")


def parade_icon():
    w = h = 256
    bg = [rect(0, 0, w, h, fill=tint(YELLOW, 0.6))]
    body = [*bunting(0, w, 18, 6, 40), *puppy(128, 150, 160)]
    return framed(w, h, body, bg, "Puppy Parade icon, 256 x 256 px")


def parade_screen():
    w, h = 720, 480
    bg = [rect(0, 0, w, h, fill=tint(SKY, 0.6)), rect(0, 390, w, 90, fill=tint(MINT, 0.4)),
          path(f"M0 390L{w} 390", **line_style(5))]
    body = [*bunting(0, w, 24, 12, 60), *puppy(200, 290, 200), *puppy(500, 300, 170)]
    return framed(w, h, body, bg, "Puppy Parade screen picture, 720 x 480 px")


def garden_icon():
    w = h = 256
    defs, bg = night_sky(w, h, "skyIcon")
    body = [*sparkles(((40, 50, 16), (210, 40, 12), (220, 140, 9), (36, 170, 10)), 1), *flower(128, 100, 120)]
    return framed(w, h, body, bg, "Star Garden icon, 256 x 256 px", defs)


def garden_screen():
    w, h = 720, 480
    defs, bg = night_sky(w, h, "skyScreen")
    bg += [path(f"M0 400Q{w / 2} 360 {w} 400L{w} {h}L0 {h}Z", fill=shade(MINT, 0.2))]
    body = [circle(600, 90, 48, fill=tint(YELLOW, 0.4)), circle(585, 78, 12, fill=tint(YELLOW, 0.7))]
    body += sparkles(((80, 60, 20), (260, 40, 14), (420, 90, 18), (150, 180, 10), (700, 220, 12),
                      (360, 200, 8)), 1)
    body += [*flower(180, 250, 120), *flower(400, 270, 100), *flower(580, 280, 110)]
    body.append(path(star(300, 130, 16, 7, 3), fill=tint(YELLOW, 0.2)))
    return framed(w, h, body, bg, "Star Garden screen picture, 720 x 480 px", defs)


PICTURES = {
    "bubble_bakery_icon": (bakery_icon, 256, 256),
    "bubble_bakery_screen": (bakery_screen, 720, 480),
    "bubble_bakery_banner": (bakery_banner, 640, 100),
    "puppy_parade_icon": (parade_icon, 256, 256),
    "puppy_parade_screen": (parade_screen, 720, 480),
    "star_garden_icon": (garden_icon, 256, 256),
    "star_garden_screen": (garden_screen, 720, 480),
}


# ---- rasterising ------------------------------------------------------------------------------------------

def rasterise_png(svg_path, png_path, w, h):
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    img = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    img.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    img.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    surface = img.IMG_LoadSizedSVG_RW(sdl.SDL_RWFromFile(svg_path.encode(), b"rb"), w, h)
    if not surface:
        raise SystemExit(f"make_campaigns: SDL2_image cannot read {svg_path}")
    if img.IMG_SavePNG(surface, png_path.encode()) != 0:
        raise SystemExit(f"make_campaigns: cannot write {png_path}")
    sdl.SDL_FreeSurface(surface)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    out = os.path.join(assets, "devserver", "art")
    os.makedirs(out, exist_ok=True)
    for name, (draw, w, h) in PICTURES.items():
        svg_path = os.path.join(out, name + ".svg")
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(draw())
        rasterise_png(svg_path, os.path.join(out, name + ".png"), w, h)
    print(f"make_campaigns: {len(PICTURES)} campaign pictures in {out}")


if __name__ == "__main__":
    main()
