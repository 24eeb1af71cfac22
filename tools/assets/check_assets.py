"""Checks the generated assets with the same libraries the game uses (SDL2_image, SDL2_mixer, via ctypes).

Art: every SVG under assets/Sprite is rasterised by SDL2_image's own SVG reader at its on-screen size (a
720-pixel-high screen shows 2 scene units, so 360 pixels per unit) and at 4x that for review; the PNGs go
to out/asset_check/, with one contact sheet per folder. A file that does not load, or draws nothing, fails.

Sound: every clip in assets/data/sound_catalog.json is loaded by SDL2_mixer (clips as chunks, music as
music) and checked against its role: clicks under 150 ms, instrument loops 1-3 s, music 30-60 s, voice
lines present for every language; loops and music must join end to start without a jump.

Usage: python3 tools/assets/check_assets.py [assets dir] [output dir]; exits 1 on any failure.
"""

import ctypes
import json
import os
import re
import sys

os.environ.setdefault("SDL_VIDEODRIVER", "offscreen")
os.environ.setdefault("SDL_AUDIODRIVER", "dummy")

RATE = 22050
PIXELS_PER_UNIT = 360  # a 720-pixel-high screen shows 2 scene units
REVIEW_SCALE = 4

sdl = ctypes.CDLL("libSDL2-2.0.so.0")
img = ctypes.CDLL("libSDL2_image-2.0.so.0")
mix = ctypes.CDLL("libSDL2_mixer-2.0.so.0")


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


class Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("abuf", ctypes.POINTER(ctypes.c_int16)),
                ("alen", ctypes.c_uint32), ("volume", ctypes.c_uint8)]


SurfaceP = ctypes.POINTER(Surface)
sdl.SDL_RWFromFile.restype = ctypes.c_void_p
sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
sdl.SDL_GetError.restype = ctypes.c_char_p
sdl.SDL_CreateRGBSurfaceWithFormat.restype = SurfaceP
sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                               ctypes.c_uint32]
sdl.SDL_ConvertSurfaceFormat.restype = SurfaceP
sdl.SDL_ConvertSurfaceFormat.argtypes = [SurfaceP, ctypes.c_uint32, ctypes.c_uint32]
sdl.SDL_FillRect.argtypes = [SurfaceP, ctypes.c_void_p, ctypes.c_uint32]
sdl.SDL_UpperBlit.argtypes = [SurfaceP, ctypes.c_void_p, SurfaceP, ctypes.POINTER(Rect)]
sdl.SDL_FreeSurface.argtypes = [SurfaceP]
img.IMG_LoadSizedSVG_RW.restype = SurfaceP
img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
img.IMG_SavePNG.argtypes = [SurfaceP, ctypes.c_char_p]
mix.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
mix.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
mix.Mix_LoadMUS.restype = ctypes.c_void_p
mix.Mix_LoadMUS.argtypes = [ctypes.c_char_p]
mix.Mix_FreeChunk.argtypes = [ctypes.POINTER(Chunk)]
mix.Mix_FreeMusic.argtypes = [ctypes.c_void_p]

PIXELFORMAT_ABGR8888 = 0x16762004  # bytes R, G, B, A in memory on little-endian machines

failures = []


def fail(message):
    failures.append(message)
    print("FAIL " + message)


# ---- art --------------------------------------------------------------------------------------------------


def view_box(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r'viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)"', text)
    if not m:
        return None, text
    return (float(m.group(3)), float(m.group(4))), text


def rasterise(path, w, h):
    surface = img.IMG_LoadSizedSVG_RW(sdl.SDL_RWFromFile(path.encode(), b"rb"), w, h)
    if not surface:
        return None
    rgba = sdl.SDL_ConvertSurfaceFormat(surface, PIXELFORMAT_ABGR8888, 0)
    sdl.SDL_FreeSurface(surface)
    return rgba


def coverage(surface):
    """Fraction of pixels that are not fully transparent, and the number of distinct colours seen."""
    s = surface.contents
    raw = ctypes.string_at(s.pixels, s.pitch * s.h)
    opaque, colours = 0, set()
    for y in range(0, s.h, 2):
        row = raw[y * s.pitch: y * s.pitch + s.w * 4]
        for x in range(0, s.w * 4, 8):
            if row[x + 3]:
                opaque += 1
                colours.add(row[x:x + 3])
    total = ((s.h + 1) // 2) * ((s.w * 4 + 7) // 8)
    return opaque / max(1, total), len(colours)


def check_art(assets, out):
    sheets = {}
    for folder, _, files in sorted(os.walk(os.path.join(assets, "Sprite"))):
        for name in sorted(f for f in files if f.endswith(".svg")):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, assets)
            size, text = view_box(path)
            if size is None:
                fail(f"{rel}: no viewBox")
                continue
            if "<text" in text:
                fail(f"{rel}: holds <text>, which the rasteriser ignores")
            if re.search(r'(x2|y2)="[01](\.\d+)?"', text) and "userSpaceOnUse" not in text:
                fail(f"{rel}: gradient in fractions renders flat; use percentages or userSpaceOnUse")
            w = max(1, round(size[0] * PIXELS_PER_UNIT / 100))
            h = max(1, round(size[1] * PIXELS_PER_UNIT / 100))
            for scale, suffix in ((1, ""), (REVIEW_SCALE, "@4x")):
                surface = rasterise(path, w * scale, h * scale)
                if not surface:
                    fail(f"{rel}: SDL2_image could not load it: {sdl.SDL_GetError().decode()}")
                    break
                png = os.path.join(out, os.path.splitext(rel)[0] + suffix + ".png")
                os.makedirs(os.path.dirname(png), exist_ok=True)
                img.IMG_SavePNG(surface, png.encode())
                if scale == 1:
                    cov, colours = coverage(surface)
                    print(f"ok   {rel}: {size[0]:g}x{size[1]:g} units -> {w}x{h} px, {cov:.0%} covered")
                    # Particle pictures under Sprite/FX/ are white masks that the particles tint.
                    tint_mask = rel.startswith("Sprite/FX/")
                    if cov < 0.05 or (colours < 3 and not tint_mask):
                        fail(f"{rel}: draws almost nothing ({cov:.0%} covered, {colours} colours)")
                sheets.setdefault((os.path.dirname(rel), suffix), []).append(surface)
    for (folder, suffix), surfaces in sheets.items():
        contact_sheet(surfaces, os.path.join(out, folder, f"_sheet{suffix}.png"))


def contact_sheet(surfaces, png, pad=12, width=1800):
    """All pictures of a folder side by side on a light background, at their on-screen size."""
    x = y = pad
    row_h = 0
    places = []
    for s in surfaces:
        w, h = s.contents.w, s.contents.h
        if x + w + pad > width and x > pad:
            x, y, row_h = pad, y + row_h + pad, 0
        places.append((s, x, y))
        x, row_h = x + w + pad, max(row_h, h)
    sheet = sdl.SDL_CreateRGBSurfaceWithFormat(0, width, y + row_h + pad, 32, PIXELFORMAT_ABGR8888)
    sdl.SDL_FillRect(sheet, None, 0xFFE8EEF2)
    for s, px, py in places:
        sdl.SDL_UpperBlit(s, None, sheet, ctypes.byref(Rect(px, py, 0, 0)))
        sdl.SDL_FreeSurface(s)
    img.IMG_SavePNG(sheet, png.encode())
    sdl.SDL_FreeSurface(sheet)


# ---- sound ------------------------------------------------------------------------------------------------


def load_chunk(path):
    chunk = mix.Mix_LoadWAV_RW(sdl.SDL_RWFromFile(path.encode(), b"rb"), 1)
    if not chunk:
        return None
    c = chunk.contents
    data = list(ctypes.cast(c.abuf, ctypes.POINTER(ctypes.c_int16 * (c.alen // 2))).contents)
    mix.Mix_FreeChunk(chunk)
    return data


def bend(data, i):
    """Size of the second difference at sample i, wrapping round the end: large where the wave breaks."""
    size = len(data)
    return abs(data[(i + 1) % size] - 2 * data[i % size] + data[(i - 1) % size])


def level(part):
    return (sum(v * v for v in part) / max(1, len(part))) ** 0.5


def seam_ok(data):
    """The wave bends no more at the join from the last sample to the first than at 99.5 % of its samples,
    and the level on both sides of the join matches (quiet on both sides counts as matching). A hum or a
    chord cut off anywhere fails this; noise is judged by its level alone."""
    bends = sorted(bend(data, i) for i in range(len(data)))
    typical = bends[int(len(bends) * 0.995)]
    join = max(bend(data, i) for i in range(len(data) - 2, len(data) + 2))
    side = RATE // 20
    before, after = level(data[-side:]), level(data[:side])
    quiet = 32768 * 10 ** (-45 / 20)
    levels_match = (before < quiet and after < quiet) or 0.5 <= (before + 1) / (after + 1) <= 2.0
    return join <= typical and levels_match, join, typical


def check_clip(assets, rel, role, low, high, loop):
    path = os.path.join(assets, rel)
    if not os.path.isfile(path):
        fail(f"{rel}: missing ({role})")
        return
    data = load_chunk(path)
    if data is None:
        fail(f"{rel}: SDL2_mixer could not load it: {sdl.SDL_GetError().decode()}")
        return
    seconds = len(data) / RATE
    if not low <= seconds <= high:
        fail(f"{rel}: lasts {seconds:.3f} s; {role}: {low}-{high} s")
    if max(abs(v) for v in data) >= 32767:
        fail(f"{rel}: clips at full scale")
    if loop:
        ok, join, typical = seam_ok(data)
        if not ok:
            fail(f"{rel}: the loop breaks at the join (it bends by {join} there, {typical} elsewhere, "
                 "or the level jumps)")
    if role == "music":
        music = mix.Mix_LoadMUS(path.encode())
        if not music:
            fail(f"{rel}: SDL2_mixer cannot stream it as music")
        else:
            mix.Mix_FreeMusic(music)


def check_sound(assets):
    with open(os.path.join(assets, "data", "sound_catalog.json"), encoding="utf-8") as f:
        catalog = json.load(f)
    if mix.Mix_OpenAudio(RATE, 0x8010, 1, 1024) != 0:  # signed 16-bit, mono, the assets' own format
        fail(f"audio device: {sdl.SDL_GetError().decode()}")
        return
    for rel in catalog["clicks"]:
        check_clip(assets, rel, "click", 0.02, 0.15, loop=False)
    for rel in catalog["instruments"]:
        check_clip(assets, rel, "instrument loop", 1.0, 3.0, loop=True)
    for rel in catalog["music"]:
        check_clip(assets, rel, "music", 30.0, 60.0, loop=True)
    # the least the game's click numbers, instrument numbers, radio and voice tables index into
    for role, least in (("clicks", 20), ("instruments", 9), ("music", 3), ("voices", 5)):
        if len(catalog[role]) < least:
            fail(f"sound_catalog.json: {len(catalog[role])} {role}, the game needs {least}")
    counts = {len(v["clips"]) for v in catalog["voices"]}
    if len(counts) != 1 or min(counts) < 17:
        fail(f"voice sets must all hold the same 17 or more lines, they hold {sorted(counts)}")
    for voice_set in catalog["voices"]:
        for rel in voice_set["clips"]:
            check_clip(assets, rel, "voice line", 0.2, 4.0, loop=False)
    total = sum(os.path.getsize(os.path.join(r, f)) for r, _, fs in os.walk(os.path.join(assets, "Sound"))
                for f in fs)
    print(f"ok   sound: {len(catalog['clicks'])} clicks, {len(catalog['instruments'])} loops, "
          f"{len(catalog['music'])} tracks, {len(catalog['voices'])} voice sets; {total / 1e6:.2f} MB in all")


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join("out", "asset_check")
    if sdl.SDL_Init(0x10) != 0:  # audio
        sys.exit(f"SDL_Init: {sdl.SDL_GetError().decode()}")
    check_art(assets, out)
    check_sound(assets)
    verdict = f"FAILED: {len(failures)} problem(s)" if failures else "all assets fine"
    print(f"{verdict}; PNGs in {out}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
