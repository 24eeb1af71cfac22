"""A small sound-synthesis kit shared by the sound generators.

A buffer is a plain list of floats in -1..1 at RATE samples per second, mono. Everything is deterministic:
noise comes from random.Random objects seeded by the caller, and the encoder runs in repeatable mode, so a
second run writes byte-identical files.

Sections: buffers and mixing, oscillators and envelopes, noise and filters, seamless loops, levels, files.
"""

import math
import os
import random
import struct
import subprocess
import tempfile
import wave

RATE = 22050
TAU = 2.0 * math.pi


# ---- buffers and mixing ---------------------------------------------------------------------------------


def samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * samples(seconds)


def mix_into(dest, src, start=0, gain=1.0, wrap=False):
    """Adds src into dest from sample index start. With wrap the tail that runs past the end continues at
    the start of dest, which is how a loop keeps ringing notes seamless; without it the tail is dropped."""
    size = len(dest)
    if wrap:
        for i, s in enumerate(src):
            dest[(start + i) % size] += s * gain
    else:
        end = min(size, start + len(src))
        for j in range(max(0, start), end):
            dest[j] += src[j - start] * gain
    return dest


def scale(buf, gain):
    return [s * gain for s in buf]


def note_freq(name):
    """'A4' -> 440.0; accepts sharps ('F#3') and flats ('Bb2')."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((semis + 12 * (int(rest) - 4)) / 12.0)


# ---- oscillators and envelopes --------------------------------------------------------------------------


def partials(freq, seconds, parts, attack=0.004, decay=0.3, glide=None, vibrato=(0.0, 0.0)):
    """A struck or plucked tone: a sum of sine partials, each (ratio, amplitude, decay factor), decaying
    exponentially with time constant decay / factor after a short linear attack. glide(t) -> multiplier of
    the frequency at time t (pops and boings); vibrato is (rate Hz, depth as a frequency fraction)."""
    count = samples(seconds)
    out = [0.0] * count
    att = max(1, samples(attack))
    vib_rate, vib_depth = vibrato
    for ratio, amp, factor in parts:
        if freq * ratio > RATE * 0.45:
            continue  # a partial above the band would fold back as a harsh alias
        phase = 0.0
        fall = math.exp(-factor / (decay * RATE)) if decay > 0 else 1.0
        level = amp
        for i in range(count):
            t = i / RATE
            f = freq * ratio
            if glide is not None:
                f *= glide(t)
            if vib_depth:
                f *= 1.0 + vib_depth * math.sin(TAU * vib_rate * t)
            phase += TAU * f / RATE
            a = level * (i / att if i < att else 1.0)
            out[i] += a * math.sin(phase)
            level *= fall
    return out


def sustained(freq, seconds, parts, attack=0.05, release=0.1, vibrato=(0.0, 0.0)):
    """A held tone (pads, hums): sine partials (ratio, amplitude) with a raised-cosine attack and release."""
    count = samples(seconds)
    out = [0.0] * count
    vib_rate, vib_depth = vibrato
    parts = [(ratio, amp) for ratio, amp in parts if freq * ratio < RATE * 0.45]
    phases = [0.0] * len(parts)
    for i in range(count):
        t = i / RATE
        f = freq * (1.0 + vib_depth * math.sin(TAU * vib_rate * t)) if vib_depth else freq
        v = 0.0
        for k, (ratio, amp) in enumerate(parts):
            phases[k] += TAU * f * ratio / RATE
            v += amp * math.sin(phases[k])
        out[i] = v * edge_gain(i, count, samples(attack), samples(release))
    return out


def edge_gain(i, count, n_in, n_out):
    """Raised-cosine fade-in over n_in samples and fade-out over the last n_out samples."""
    g = 1.0
    if n_in > 0 and i < n_in:
        g *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    left = count - 1 - i
    if n_out > 0 and left < n_out:
        g *= 0.5 - 0.5 * math.cos(math.pi * max(0, left) / n_out)
    return g


def fade(buf, fade_in=0.002, fade_out=0.01):
    """Soft edges so a clip never starts or stops with a click."""
    count = len(buf)
    n_in, n_out = samples(fade_in), samples(fade_out)
    return [s * edge_gain(i, count, n_in, n_out) for i, s in enumerate(buf)]


def envelope(buf, points):
    """Multiplies buf by a piecewise-linear envelope given as [(time s, gain), ...] in time order."""
    out = list(buf)
    for i in range(len(out)):
        t = i / RATE
        if t <= points[0][0]:
            g = points[0][1]
        elif t >= points[-1][0]:
            g = points[-1][1]
        else:
            for (t0, g0), (t1, g1) in zip(points, points[1:]):
                if t0 <= t <= t1:
                    g = g0 + (g1 - g0) * (t - t0) / (t1 - t0) if t1 > t0 else g1
                    break
        out[i] *= g
    return out


# ---- noise and filters ----------------------------------------------------------------------------------


def white(rng, seconds_or_count):
    count = seconds_or_count if isinstance(seconds_or_count, int) else samples(seconds_or_count)
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


class Biquad:
    """A second-order filter after the well-known audio-EQ cookbook formulas. kind: lowpass, highpass,
    bandpass (0 dB peak). set() may be called between samples for swept filters."""

    def __init__(self, kind, freq, q=0.707):
        self.kind = kind
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.set(freq, q)

    def set(self, freq, q=None):
        if q is not None:
            self.q = q
        freq = min(max(freq, 10.0), RATE * 0.45)
        w = TAU * freq / RATE
        alpha = math.sin(w) / (2.0 * self.q)
        cw = math.cos(w)
        if self.kind == "lowpass":
            b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        elif self.kind == "highpass":
            b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        else:
            b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
        self.b0, self.b1, self.b2, self.a1, self.a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0

    def step(self, x):
        y = self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y

    def run(self, buf):
        return [self.step(x) for x in buf]


def filtered(buf, kind, freq, q=0.707):
    return Biquad(kind, freq, q).run(buf)


def swept(buf, kind, freq_at, q=0.707, every=32):
    """A filter whose centre follows freq_at(t), updated every few samples."""
    f = Biquad(kind, freq_at(0.0), q)
    out = []
    for i, x in enumerate(buf):
        if i % every == 0:
            f.set(freq_at(i / RATE))
        out.append(f.step(x))
    return out


def echo(buf, delay, feedback, wet, wrap=False):
    """A soft feedback echo. With wrap the buffer is treated as a loop: the effect runs over it twice and
    keeps the second lap, so the echo of the end lands at the start and the loop stays seamless."""
    d = max(1, samples(delay))
    line = [0.0] * d
    src = buf + buf if wrap else buf
    out = []
    for i, x in enumerate(src):
        y = line[i % d]
        line[i % d] = x + y * feedback
        out.append(x + y * wet)
    return out[len(buf):] if wrap else out


# ---- seamless loops -------------------------------------------------------------------------------------


def circular(process, buf):
    """Runs a causal effect over a loop: the effect sees the buffer twice and the second lap is kept, so
    its state at the start is the state it had at the end."""
    out = process(buf + buf)
    return out[len(buf):]


def loop_crossfade(buf, loop_len, overlap):
    """Makes buf[0:loop_len] loop seamlessly using the extra material after loop_len: the first overlap
    samples are an equal-power blend of the continuation (fading out) and the start (fading in)."""
    assert len(buf) >= loop_len + overlap, "loop_crossfade needs overlap samples past the loop end"
    out = buf[:loop_len]
    for i in range(overlap):
        x = i / overlap
        out[i] = buf[i] * math.sin(0.5 * math.pi * x) + buf[loop_len + i] * math.cos(0.5 * math.pi * x)
    return out


# ---- levels ---------------------------------------------------------------------------------------------


def db(value):
    return 10.0 ** (value / 20.0)


def peak(buf):
    return max((abs(s) for s in buf), default=0.0)


def rms(buf):
    return math.sqrt(sum(s * s for s in buf) / len(buf)) if buf else 0.0


def normalise_peak(buf, level_db):
    p = peak(buf)
    return scale(buf, db(level_db) / p) if p > 0 else buf


def normalise_rms(buf, rms_db, max_peak_db=-1.0):
    """Gain to a target RMS, but never past max_peak_db (the peak wins; the clip is then a little quieter)."""
    r, p = rms(buf), peak(buf)
    if r <= 0:
        return buf
    g = min(db(rms_db) / r, db(max_peak_db) / p)
    return scale(buf, g)


def soft_clip(buf, drive=1.0):
    """Gentle saturation (tanh) used as a safety limiter on mixes."""
    return [math.tanh(s * drive) / math.tanh(drive) for s in buf]


# ---- files ----------------------------------------------------------------------------------------------


def write_wav(path, buf):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in buf))


def read_wav(path):
    """Reads a 16-bit mono WAV into floats; returns (buffer, sample rate)."""
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1, f"{path}: expected 16-bit mono"
        raw = w.readframes(w.getnframes())
        rate = w.getframerate()
    count = len(raw) // 2
    return [v / 32768.0 for v in struct.unpack(f"<{count}h", raw)], rate


def write_ogg(path, buf, quality=3):
    """Encodes buf as OGG Vorbis through sox in repeatable mode (fixed stream serial, so runs match)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    fd, tmp = tempfile.mkstemp(suffix=".wav")
    os.close(fd)
    try:
        write_wav(tmp, buf)
        subprocess.run(["sox", "-R", "-q", tmp, "-C", str(quality), path], check=True)
    finally:
        os.remove(tmp)


def write_clip_set(root, folder, name_format, count, make):
    """Writes make(0) ... make(count - 1) as root/Sound/folder/name_format.format(index)."""
    for index in range(count):
        write_ogg(os.path.join(root, "Sound", folder, name_format.format(index)), make(index))


def rng_for(name):
    """A generator seeded from a stable name, so each clip's randomness is fixed and independent."""
    return random.Random(sum((i + 1) * ord(c) for i, c in enumerate(name)) * 7919)
