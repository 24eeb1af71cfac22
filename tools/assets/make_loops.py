"""Writes the 9 instrument loops, assets/Sound/Instrument/instrument_0.ogg ... instrument_8.ogg.

Every loop is built to repeat without a seam: noise runs through its filters twice around the loop (see
synth.circular), every hum and modulation completes a whole number of cycles per loop, and short events
(bubbles, ticks, snips) that ring past the end wrap round to the start.

Usage: python3 tools/assets/make_loops.py [assets dir]
"""

import math
import sys

import synth as s


def cycles(freq, length):
    """The nearest frequency that completes a whole number of cycles in length seconds."""
    return max(1, round(freq * length)) / length


def loop_noise(rng, length, chain):
    """White noise through a chain of (kind, freq, q) filters, run round the loop so it joins."""
    buf = s.white(rng, s.samples(length))

    def process(x):
        for kind, freq, q in chain:
            x = s.filtered(x, kind, freq, q)
        return x

    return s.circular(process, buf)


def modulate(buf, length, terms, base=1.0):
    """Multiplies by base + sum(depth * sin(2 pi k t / length + phase)) for (k cycles, depth, phase)."""
    out = list(buf)
    for i in range(len(out)):
        t = i / s.RATE
        out[i] *= base + sum(d * math.sin(s.TAU * k * t / length + ph) for k, d, ph in terms)
    return out


def hum(freq, length, parts, vibrato=(0.0, 0.0)):
    rate, depth = vibrato
    return s.sustained(cycles(freq, length), length, parts, attack=0.0, release=0.0,
                       vibrato=(cycles(rate, length) if depth else 0.0, depth))


def scatter(dest, rng, count, make_event, spacing="random"):
    """Drops count events around the loop (wrapping), each from make_event(rng) -> (buffer, gain)."""
    size = len(dest)
    for k in range(count):
        if spacing == "random":
            start = rng.randrange(size)
        else:
            start = int(size * (k + rng.uniform(0.1, 0.9)) / count)
        event, gain = make_event(rng)
        s.mix_into(dest, event, start, gain, wrap=True)
    return dest


def glide_blip(f0, f1, seconds, decay):
    """A bubble or droplet: a sine gliding from f0 to f1 in seconds, ringing out with a soft end."""
    tone = s.partials(f0, seconds + 4 * decay, [(1.0, 1.0, 1.0), (2.0, 0.12, 2.0)], attack=0.003, decay=decay,
                      glide=lambda t: (f1 / f0) ** min(1.0, t / seconds))
    return s.fade(tone, fade_in=0.0, fade_out=2 * decay)


def burst(rng, seconds, kind, freq, q, decay):
    buf = s.filtered(s.white(rng, seconds), kind, freq, q)
    return [x * math.exp(-i / (decay * s.RATE)) for i, x in enumerate(buf)]


# ---- one maker per instrument ----------------------------------------------------------------------------


def i0_shower(rng):
    length = 2.0
    out = loop_noise(rng, length, [("highpass", 350, 0.7), ("lowpass", 5200, 0.7)])
    out = modulate(out, length, [(3, 0.12, 0.0), (7, 0.08, 1.3), (13, 0.05, 2.1)])
    out = s.scale(out, 0.55)
    return scatter(out, rng, 46, lambda r: (glide_blip(r.uniform(1300, 2600), r.uniform(700, 1100), 0.018,
                                                        0.008), r.uniform(0.06, 0.16)))


def i1_shampoo(rng):
    length = 2.0
    squish = loop_noise(rng, length, [("lowpass", 700, 0.9)])
    squish = modulate(squish, length, [(4, -0.85, 0.0)], base=0.9)  # four squeezes per loop
    out = s.scale(squish, 0.7)

    def bubble(r):
        f0 = r.uniform(280, 700)
        return glide_blip(f0, f0 * r.uniform(1.6, 2.4), r.uniform(0.025, 0.05), 0.02), r.uniform(0.25, 0.5)

    return scatter(out, rng, 34, bubble)


def i2_dryer(rng):
    length = 2.0
    air = loop_noise(rng, length, [("bandpass", 1100, 0.45), ("lowpass", 3800, 0.7)])
    air = modulate(air, length, [(50, 0.05, 0.0), (3, 0.06, 0.7)])
    motor = hum(118, length, [(1, 0.5), (2, 0.3), (3, 0.14), (5, 0.05)])
    whine = hum(1770, length, [(1, 1.0)], vibrato=(2.0, 0.002))
    return [a * 1.1 + m * 0.35 + w * 0.02 for a, m, w in zip(air, motor, whine)]


def i3_towel(rng):
    length = 2.0
    strokes = 6
    cloth = loop_noise(rng, length, [("bandpass", 1500, 0.8), ("lowpass", 3200, 0.7)])
    body = loop_noise(rng, length, [("lowpass", 420, 0.7)])
    out = []
    for i, (c, b) in enumerate(zip(cloth, body)):
        x = (i / s.RATE) * strokes / length
        stroke = math.sin(math.pi * (x % 1.0)) ** 1.6 * (1.0 if int(x) % 2 == 0 else 0.75)
        out.append((c * 1.2 + b * 0.8) * (0.12 + stroke))
    return out


def i4_comb(rng):
    length = 2.0
    out = [0.0] * s.samples(length)
    for stroke_start in (0.05, 1.05):
        teeth = 22
        for k in range(teeth):
            x = k / (teeth - 1)
            t = stroke_start + 0.7 * (x - 0.35 * math.sin(math.pi * x) / math.pi)  # quick in the middle
            tick = burst(rng, 0.02, "bandpass", rng.uniform(3200, 3800), 2.0, 0.003)
            ring = s.partials(rng.uniform(2100, 2400), 0.02, [(1.0, 1.0, 1.0)], attack=0.0005, decay=0.004)
            gain = (0.5 + 0.5 * math.sin(math.pi * x)) * rng.uniform(0.7, 1.0)
            s.mix_into(out, tick, s.samples(t), gain, wrap=True)
            s.mix_into(out, ring, s.samples(t), 0.3 * gain, wrap=True)
    return out


def i5_scissors(rng):
    length = 1.5
    out = [0.0] * s.samples(length)
    for start in (0.1, 0.55):  # snip-snip, then a breath
        shh = s.swept(s.white(rng, 0.05), "bandpass", lambda t: 2500 + 60000 * t, 1.5)
        shh = [v * math.sin(math.pi * i / len(shh)) for i, v in enumerate(shh)]
        ring = s.partials(3100, 0.08, [(1.0, 1.0, 1.0), (1.52, 0.6, 1.3), (2.3, 0.25, 2.0)], attack=0.001,
                          decay=0.03)
        close = burst(rng, 0.01, "bandpass", 1800, 1.2, 0.002)
        s.mix_into(out, shh, s.samples(start), 0.9, wrap=True)
        s.mix_into(out, ring, s.samples(start + 0.045), 0.12, wrap=True)
        s.mix_into(out, close, s.samples(start + 0.045), 0.8, wrap=True)
    return out


def i6_spray(rng):
    length = 2.0
    hiss = loop_noise(rng, length, [("highpass", 2400, 0.7), ("lowpass", 7500, 0.7)])
    hiss = modulate(hiss, length, [(60, 0.06, 0.0), (5, 0.08, 0.4)])
    out = s.scale(hiss, 0.9)
    scatter(out, rng, 140, lambda r: (burst(r, 0.006, "bandpass", r.uniform(4000, 6500), 1.5, 0.0012),
                                      r.uniform(0.2, 0.5)))
    pitches = [s.note_freq(n) for n in ("E6", "G6", "A6", "C7", "D7")]

    def ping(r):
        tone = s.partials(r.choice(pitches), 0.1, [(1.0, 1.0, 1.0), (2.76, 0.2, 2.0)], attack=0.001,
                          decay=0.025)
        return s.fade(tone, fade_in=0.0, fade_out=0.03), r.uniform(0.05, 0.1)

    return scatter(out, rng, 12, ping, spacing="even")


def i7_iron(rng):
    length = 2.0
    warm = hum(100, length, [(1, 1.0), (2, 0.4), (3, 0.2), (4, 0.06)])
    warm = modulate(warm, length, [(2, 0.1, 0.0)])
    steam = loop_noise(rng, length, [("bandpass", 2200, 0.6)])
    out = [w * 0.3 + st * 0.25 for w, st in zip(warm, steam)]
    return scatter(out, rng, 90, lambda r: (burst(r, 0.012, "bandpass", r.uniform(2500, 4200), 0.9, 0.0025),
                                            r.uniform(0.15, 0.55)))


def i8_camera(rng):
    length = 1.0
    out = [0.0] * s.samples(length)
    f0 = cycles(720, length)
    phases = [0.0, 0.0, 0.0]
    for i in range(len(out)):
        t = i / s.RATE
        f = f0 * (1.0 + 0.06 * math.sin(s.TAU * t / length))  # the whirr rises and falls once per loop
        gear = 0.75 + 0.25 * math.sin(s.TAU * 40 * t)
        v = 0.0
        for k, amp in enumerate((0.6, 0.3, 0.15)):
            phases[k] += s.TAU * f * (k + 1) / s.RATE
            v += amp * math.sin(phases[k])
        out[i] = v * gear
    tick = loop_noise(rng, length, [("bandpass", 3000, 1.0)])
    return [o + 0.15 * n for o, n in zip(out, tick)]


MAKERS = [i0_shower, i1_shampoo, i2_dryer, i3_towel, i4_comb, i5_scissors, i6_spray, i7_iron, i8_camera]


def make(index):
    maker = MAKERS[index]
    buf = maker(s.rng_for(maker.__name__))
    buf = s.circular(lambda x: s.filtered(x, "lowpass", 8000, 0.6), buf)
    return s.normalise_rms(buf, -22.0, max_peak_db=-4.0)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    s.write_clip_set(root, "Instrument", "instrument_{}.ogg", len(MAKERS), make)
    print(f"instrument loops: {len(MAKERS)} clips")


if __name__ == "__main__":
    main()
