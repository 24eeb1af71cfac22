"""Writes the 20 click and effect clips, assets/Sound/Click/click_00.ogg ... click_19.ogg.

Each clip is soft, bouncy and shorter than 150 ms. The index decides the role the game plays it for (the
button or event is named next to each maker below); indices the game does not use yet still get a pleasant
clip so that any instrument button may pick them.

Usage: python3 tools/assets/make_clicks.py [assets dir]
"""

import math
import sys

import synth as s

MAX_SECONDS = 0.148  # clips stay under 150 ms, fade included

# Partial recipes (ratio, amplitude, decay factor).
BELL = [(1.0, 1.0, 1.0), (2.76, 0.30, 2.2), (5.40, 0.10, 3.5)]
MARIMBA = [(1.0, 1.0, 1.0), (3.93, 0.18, 4.0), (9.2, 0.03, 8.0)]
SOFT = [(1.0, 1.0, 1.0), (2.0, 0.18, 2.0), (3.0, 0.05, 3.0)]
WARM_BRASS = [(1.0, 1.0, 1.0), (2.0, 0.45, 1.5), (3.0, 0.25, 2.0), (4.0, 0.10, 2.5)]


def notes(seq, parts, decay, length):
    """seq: [(start s, note name or Hz, gain)]; returns a buffer of length seconds."""
    out = s.silence(length)
    for start, pitch, gain in seq:
        f = s.note_freq(pitch) if isinstance(pitch, str) else pitch
        s.mix_into(out, s.partials(f, length - start, parts, decay=decay), s.samples(start), gain)
    return out


def glide_tone(f0, f1, glide_time, length, decay, parts=SOFT, curve="exp"):
    def g(t):
        x = min(1.0, t / glide_time)
        if curve == "exp":
            return (f1 / f0) ** x
        return 1.0 + (f1 / f0 - 1.0) * (1.0 - (1.0 - x) ** 2)

    return s.partials(f0, length, parts, decay=decay, glide=g)


def noise_burst(rng, length, kind, freq, q, decay, attack=0.001):
    buf = s.filtered(s.white(rng, length), kind, freq, q)
    return [x * min(1.0, i / max(1, s.samples(attack))) * math.exp(-i / (decay * s.RATE))
            for i, x in enumerate(buf)]


def sweep_noise(rng, length, f_from, f_peak, f_to, q=1.4):
    """A whoosh: band-passed noise whose centre rises then falls, loudest in the middle."""
    def freq_at(t):
        x = t / length
        if x < 0.5:
            return f_from + (f_peak - f_from) * x * 2
        return f_peak + (f_to - f_peak) * (x - 0.5) * 2

    buf = s.swept(s.white(rng, length), "bandpass", freq_at, q)
    return [v * math.sin(math.pi * i / len(buf)) ** 1.5 for i, v in enumerate(buf)]


# ---- one maker per index ---------------------------------------------------------------------------------


def c00_pop(rng):  # a button, frame or scroll appearing or hiding
    return glide_tone(380, 820, 0.035, 0.08, 0.03)


def c01_quit(rng):  # the quit button: a friendly two-note step down
    return notes([(0.0, "G5", 1.0), (0.055, "D5", 0.9)], MARIMBA, 0.05, 0.14)


def c02_menu(rng):  # the grown-up menu button, a gift button: a soft wooden tock
    body = notes([(0.0, 880.0, 1.0)], MARIMBA, 0.02, 0.07)
    return s.mix_into(body, noise_burst(rng, 0.01, "bandpass", 2200, 1.0, 0.002), 0, 0.25)


def c03_ting(rng):  # the rate button, a gift box touched
    return notes([(0.0, "E6", 1.0)], BELL, 0.06, 0.13)


def c04_sound(rng):  # the sound button: two notes up
    return notes([(0.0, "C5", 0.9), (0.05, "G5", 1.0)], MARIMBA, 0.05, 0.13)


def c05_album(rng):  # the album button: a page flick with a soft note
    out = s.silence(0.11)
    s.mix_into(out, noise_burst(rng, 0.04, "bandpass", 2600, 0.9, 0.012, attack=0.006), 0, 0.5)
    return s.mix_into(out, notes([(0.0, "A5", 1.0)], MARIMBA, 0.04, 0.09), s.samples(0.02), 0.8)


def c06_pick(rng):  # a client picked: a happy rising chime
    return notes([(0.0, "E5", 0.8), (0.035, "G5", 0.85), (0.07, "C6", 1.0)], BELL, 0.05, 0.145)


def c07_boing(rng):
    def wobble(t):
        return 1.0 + 0.35 * math.sin(s.TAU * 16.0 * t) * math.exp(-t / 0.05)

    return s.partials(330, 0.14, SOFT, decay=0.05, glide=wobble)


def c08_bubble(rng):
    return glide_tone(600, 1400, 0.03, 0.06, 0.02)


def c09_whoosh(rng):  # the salon background moving, the home button
    return sweep_noise(rng, 0.14, 500, 2400, 800)


def c10_boop(rng):  # the client tapped, a photo background chosen
    return glide_tone(540, 440, 0.04, 0.1, 0.05, curve="ease")


def c11_drop(rng):
    return glide_tone(1700, 850, 0.02, 0.07, 0.02)


def c12_tick(rng):
    return notes([(0.0, "A6", 1.0)], MARIMBA, 0.025, 0.07)


def c13_tap(rng):
    out = notes([(0.0, 180.0, 1.0)], SOFT, 0.025, 0.06)
    return s.mix_into(out, noise_burst(rng, 0.02, "lowpass", 1800, 0.7, 0.004), 0, 0.5)


def c14_twinkle(rng):
    return notes([(0.0, "E6", 0.9), (0.05, "B6", 0.8)], BELL, 0.04, 0.13)


def c15_shutter(rng):  # the photo taken: click-clack of a little camera
    out = s.silence(0.12)
    for start, freq, gain in ((0.0, 2600, 1.0), (0.055, 1900, 0.8)):
        s.mix_into(out, noise_burst(rng, 0.03, "bandpass", freq, 1.3, 0.006), s.samples(start), gain)
        s.mix_into(out, s.partials(150, 0.04, SOFT, decay=0.012), s.samples(start), 0.5 * gain)
    return out


def c16_close(rng):  # the photo panel closing: a soft swish down and a gentle thud
    out = s.silence(0.145)
    s.mix_into(out, sweep_noise(rng, 0.1, 1800, 1500, 400, q=1.1), 0, 1.0)
    return s.mix_into(out, s.partials(140, 0.055, SOFT, decay=0.02), s.samples(0.085), 1.2)


def c17_cork(rng):
    out = glide_tone(220, 520, 0.025, 0.08, 0.03)
    return s.mix_into(out, noise_burst(rng, 0.015, "bandpass", 1200, 1.0, 0.003), 0, 0.3)


def c18_sparkle(rng):  # a gift box appearing: a spray of tiny bells
    out = s.silence(0.145)
    pitches = ["C6", "D6", "E6", "G6", "A6", "C7"]
    for k in range(7):
        start = 0.012 * k + rng.uniform(0.0, 0.01)
        s.mix_into(out, s.partials(s.note_freq(rng.choice(pitches)), 0.145 - start, BELL, decay=0.025),
                   s.samples(start), rng.uniform(0.5, 0.9))
    return out


def c19_fanfare(rng):  # a gift box opening: a quick bright fanfare chime
    out = notes([(0.0, "C5", 0.7), (0.03, "E5", 0.75), (0.06, "G5", 0.8)], WARM_BRASS, 0.04, 0.148)
    s.mix_into(out, notes([(0.09, "C6", 1.0)], WARM_BRASS, 0.06, 0.148), 0, 0.9)
    return s.mix_into(out, notes([(0.09, "C7", 1.0)], BELL, 0.03, 0.148), 0, 0.25)


MAKERS = [c00_pop, c01_quit, c02_menu, c03_ting, c04_sound, c05_album, c06_pick, c07_boing, c08_bubble,
          c09_whoosh, c10_boop, c11_drop, c12_tick, c13_tap, c14_twinkle, c15_shutter, c16_close, c17_cork,
          c18_sparkle, c19_fanfare]


def short_term_level(buf, window=0.025):
    """The loudest 25 ms RMS: how loud a click sounds, independent of its length."""
    n = s.samples(window)
    best = 0.0
    for start in range(0, max(1, len(buf) - n), n // 2):
        best = max(best, s.rms(buf[start:start + n]))
    return best


def level_click(buf, target_db=-19.0, max_peak_db=-5.0):
    g = min(s.db(target_db) / short_term_level(buf), s.db(max_peak_db) / s.peak(buf))
    return s.scale(buf, g)


def make(index):
    maker = MAKERS[index]
    buf = maker(s.rng_for(maker.__name__))[: s.samples(MAX_SECONDS)]
    buf = s.filtered(buf, "lowpass", 7500, 0.6)  # keeps every click soft, never shrill
    return s.fade(level_click(buf), fade_in=0.001, fade_out=0.015)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    s.write_clip_set(root, "Click", "click_{:02d}.ogg", len(MAKERS), make)
    print(f"clicks: {len(MAKERS)} clips")


if __name__ == "__main__":
    main()
