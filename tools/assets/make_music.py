"""Writes the background music, assets/Sound/Music/music_0.ogg ... music_2.ogg.

Three cheerful, calm pieces, each a short score below: a melody over chords with a soft pad, a bass line
and light percussion, in its own key, tempo and metre. Every note is mixed round the loop (a note that
rings past the last bar continues at the first), the last bar is a turnaround chord that leads back to the
first, and the echo runs round the loop too, so the track repeats without a gap or a seam. Tracks are
levelled well under the voice lines.

Usage: python3 tools/assets/make_music.py [assets dir]
"""

import functools
import math
import os
import sys

import synth as s

MUSIC_RMS_DB = -24.0  # voice lines sit at -16 dB RMS, so the music stays well underneath

# Chord symbol -> (bass root, pad voicing). Voicings stay between A3 and A4 so the pad never gets in the
# melody's way.
CHORDS = {
    "C": ("C3", ["C4", "E4", "G4"]), "Am": ("A2", ["A3", "C4", "E4"]), "F": ("F2", ["A3", "C4", "F4"]),
    "G": ("G2", ["B3", "D4", "G4"]), "Dm": ("D3", ["A3", "D4", "F4"]), "Em": ("E3", ["B3", "E4", "G4"]),
    "G7": ("G2", ["B3", "F4", "G4"]), "Bb": ("Bb2", ["Bb3", "D4", "F4"]), "Gm": ("G2", ["Bb3", "D4", "G4"]),
    "C7": ("C3", ["Bb3", "E4", "G4"]), "D": ("D3", ["A3", "D4", "F#4"]), "D7": ("D3", ["A3", "C4", "F#4"]),
}

# ---- instruments ------------------------------------------------------------------------------------------

EPIANO = [(1.0, 1.0, 1.0), (2.0, 0.35, 1.6), (3.0, 0.12, 2.2), (4.0, 0.05, 3.0)]
MARIMBA = [(1.0, 1.0, 1.0), (3.93, 0.22, 4.0), (9.2, 0.04, 8.0)]
MUSIC_BOX = [(1.0, 1.0, 1.0), (2.0, 0.15, 1.4), (3.0, 0.25, 2.2), (5.8, 0.06, 3.5)]
PLUCK_BASS = [(1.0, 1.0, 1.0), (2.0, 0.45, 1.6), (3.0, 0.15, 2.4)]
PAD = [(1.0, 1.0), (2.0, 0.22), (3.0, 0.08), (4.0, 0.03)]
FLUTE = [(1.0, 1.0), (2.0, 0.12), (3.0, 0.05)]


@functools.lru_cache(maxsize=None)
def voice(instrument, pitch, beats_ms):
    """One rendered note; cached, since the scores repeat the same notes many times."""
    f = s.note_freq(pitch)
    dur = beats_ms / 1000.0
    if instrument == "epiano":
        return s.fade(s.partials(f, dur + 0.35, EPIANO, attack=0.006, decay=0.8), 0.0, 0.3)
    if instrument == "marimba":
        return s.fade(s.partials(f, dur + 0.25, MARIMBA, attack=0.003, decay=0.4), 0.0, 0.2)
    if instrument == "musicbox":
        return s.fade(s.partials(f, dur + 0.6, MUSIC_BOX, attack=0.002, decay=0.9), 0.0, 0.4)
    if instrument == "bass":
        tone = s.partials(f, dur + 0.12, PLUCK_BASS, attack=0.008, decay=0.5)
        return s.fade(s.filtered(tone, "lowpass", 900, 0.7), 0.0, 0.1)
    if instrument == "pad":
        return s.sustained(f, dur + 0.4, PAD, attack=0.25, release=0.45, vibrato=(4.5, 0.003))
    if instrument == "flute":
        return s.sustained(f, dur + 0.1, FLUTE, attack=0.06, release=0.15, vibrato=(5.0, 0.004))
    raise ValueError(f"unknown instrument {instrument}")


@functools.lru_cache(maxsize=None)
def drum(kind, variant):
    rng = s.rng_for(f"{kind}{variant}")
    if kind == "kick":
        tone = s.partials(110, 0.25, [(1.0, 1.0, 1.0)], attack=0.002, decay=0.12,
                          glide=lambda t: max(0.45, 1.0 - t * 7.0))
        return s.filtered(tone, "lowpass", 400, 0.7)
    if kind == "clap":
        buf = s.filtered(s.white(rng, 0.15), "bandpass", 1400, 0.8)
        return [v * min(1.0, i / 40) * math.exp(-i / (0.045 * s.RATE)) for i, v in enumerate(buf)]
    if kind == "shaker":
        buf = s.filtered(s.white(rng, 0.08), "highpass", 5000, 0.7)
        return [v * min(1.0, i / 170) * math.exp(-i / (0.022 * s.RATE)) for i, v in enumerate(buf)]
    if kind == "block":
        return s.partials(1250, 0.08, MARIMBA, attack=0.001, decay=0.03)
    if kind == "tick":
        return s.partials(2300, 0.08, [(1.0, 1.0, 1.0), (2.76, 0.2, 2.0)], attack=0.001, decay=0.025)
    raise ValueError(f"unknown drum {kind}")


# ---- scores -----------------------------------------------------------------------------------------------
# melody: one string per bar of "note:beats" ("r" rests). chords: one string per bar, chords split the bar
# evenly. bass/comp/drums: per-bar patterns of (beat, ...) repeated every bar.

TRACKS = [
    {  # a sunny stroll: C major, 4/4, electric piano
        "bpm": 96, "beats": 4, "lead": "epiano", "lead_gain": 0.9,
        "chords": ["C", "Am", "F", "G", "C", "Am", "Dm G", "C",
                   "F", "G", "Em Am", "Dm G", "C", "Am", "F G", "G7"],
        "melody": ["E5:1.5 D5:0.5 C5:1 E5:1", "A5:2 G5:1 E5:1", "F5:1 A5:1 G5:1 F5:1", "E5:1 D5:2 r:1",
                   "E5:1.5 D5:0.5 C5:1 E5:1", "A5:1 C6:1 B5:1 A5:1", "F5:1 A5:1 G5:1 B4:1", "C5:3 r:1",
                   "A5:1 A5:0.5 G5:0.5 F5:1 A5:1", "G5:1 G5:0.5 F5:0.5 E5:1 D5:1", "E5:1 G5:1 A5:1 C6:1",
                   "B5:1 A5:1 G5:2", "E5:1.5 D5:0.5 C5:1 E5:1", "A5:1 C6:1 B5:1 A5:1",
                   "A5:1 F5:1 D5:1 B4:1", "G5:1 F5:1 D5:1 B4:0.5 D5:0.5"],
        "bass": [(0, "root", 1.5), (1.5, "root", 0.5), (2, "fifth", 1.5), (3.5, "root", 0.5)],
        "comp": [],
        "drums": [(0, "kick", 0.9), (2, "kick", 0.7), (1, "clap", 0.35), (3, "clap", 0.35)]
                 + [(b * 0.5, "shaker", 0.25 if b % 2 else 0.15) for b in range(8)],
        "pad_gain": 0.22, "echo": (0.47, 0.3, 0.18),
    },
    {  # bouncy bubbles: F major, 4/4, marimba, a little quicker
        "bpm": 116, "beats": 4, "lead": "marimba", "lead_gain": 1.0,
        "chords": ["F", "Dm", "Gm", "C", "F", "Dm", "Bb C", "F",
                   "Bb", "F", "Gm", "C", "Am Dm", "Gm C", "F Bb", "C7"],
        "melody": ["C5:0.5 F5:0.5 A5:0.5 F5:0.5 C6:1 A5:1", "D5:0.5 F5:0.5 A5:0.5 F5:0.5 D6:1 A5:1",
                   "Bb5:0.5 A5:0.5 G5:0.5 F5:0.5 G5:1 D5:1", "E5:0.5 F5:0.5 G5:0.5 A5:0.5 G5:1.5 r:0.5",
                   "C5:0.5 F5:0.5 A5:0.5 F5:0.5 C6:1 A5:1", "D6:0.5 C6:0.5 A5:0.5 F5:0.5 D5:1 F5:1",
                   "D5:0.5 F5:0.5 Bb5:1 C5:0.5 E5:0.5 G5:1", "F5:2 A5:0.5 G5:0.5 F5:0.5 C5:0.5",
                   "D5:1 F5:1 Bb5:1.5 A5:0.5", "A5:1 C6:1 A5:1.5 G5:0.5",
                   "G5:0.5 A5:0.5 Bb5:0.5 A5:0.5 G5:1 D5:1", "E5:0.5 G5:0.5 C6:0.5 Bb5:0.5 A5:1 G5:1",
                   "A5:1 E5:1 F5:1 A5:1", "Bb5:1 D5:1 E5:1 G5:1", "A5:1 F5:1 D5:1 F5:1",
                   "E5:0.5 G5:0.5 Bb5:0.5 G5:0.5 E5:0.5 D5:0.5 C5:1"],
        "bass": [(0, "root", 0.5), (1, "fifth", 0.5), (2, "octave", 0.5), (2.5, "fifth", 0.5),
                 (3, "root", 0.5)],
        "comp": [],
        "drums": [(0, "kick", 0.8), (2.5, "kick", 0.5), (1, "clap", 0.3), (3, "clap", 0.3),
                  (3.5, "block", 0.2)]
                 + [(b * 0.5 + 0.5, "shaker", 0.2) for b in range(0, 8, 2)],
        "pad_gain": 0.16, "echo": (0.39, 0.25, 0.15),
    },
    {  # a music-box waltz: G major, 3/4, the tune once alone, then with a soft flute below
        "bpm": 138, "beats": 3, "lead": "musicbox", "lead_gain": 0.8,
        "chords": ["G", "G", "Em", "Em", "C", "D", "G", "D", "G", "G", "Em", "Em", "Am", "D", "G", "D7"] * 2,
        "melody": ["D5:1 G5:1 B5:1", "A5:2 G5:1", "E5:1 G5:1 B5:1", "B5:1.5 A5:0.5 G5:1",
                   "E5:1 G5:1 C6:1", "B5:1 A5:1 F#5:1", "G5:2 B5:1", "A5:3",
                   "D5:1 G5:1 B5:1", "D6:2 B5:1", "C6:1 B5:1 G5:1", "E5:2 G5:1",
                   "A5:1 C6:1 E6:1", "D6:1 C6:1 A5:1", "B5:1 G5:1 D5:1", "C6:1 A5:1 F#5:1"] * 2,
        "double": {"instrument": "flute", "from_bar": 16, "octave": -1, "gain": 0.35},
        "bass": [(0, "root", 1)],
        "comp": [(1, 0.8), (2, 0.8)],
        "drums": [(0, "kick", 0.6), (1, "tick", 0.15), (2, "tick", 0.12)],
        "pad_gain": 0.2, "echo": (0.43, 0.35, 0.2),
    },
]


def shift_octave(pitch, octaves):
    return pitch[:-1] + str(int(pitch[-1]) + octaves)


def transpose(pitch, semitones):
    """A note name moved by a number of semitones (bass fifths and octaves), spelled with sharps."""
    names = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
    f = s.note_freq(pitch)
    midi = int(round(69 + 12 * math.log2(f / 440.0))) + semitones
    return f"{names[midi % 12]}{midi // 12 - 1}"


def chord_at(track, bar, beat):
    symbols = track["chords"][bar].split()
    return symbols[min(len(symbols) - 1, int(beat * len(symbols) / track["beats"]))]


def render(track, rng):
    beat = 60.0 / track["bpm"]
    bars = len(track["chords"])
    out = s.silence(bars * track["beats"] * beat)

    def place(buf, bar, at_beat, gain, jitter=0.0):
        start = s.samples((bar * track["beats"] + at_beat) * beat + rng.uniform(-jitter, jitter))
        s.mix_into(out, buf, start, gain, wrap=True)

    def ms(beats):
        return int(round(beats * beat * 1000))

    def play_line(bars_text, instrument, gain, first_bar=0, octave=0):
        for bar, text in enumerate(bars_text):
            if bar < first_bar:
                continue
            pos = 0.0
            for token in text.split():
                pitch, length = token.split(":")
                length = float(length)
                if pitch != "r":
                    note = voice(instrument, shift_octave(pitch, octave), ms(length * 0.92))
                    place(note, bar, pos, gain * rng.uniform(0.85, 1.0), jitter=0.004)
                pos += length
            assert abs(pos - track["beats"]) < 1e-6, f"bar {bar} holds {pos} beats"

    play_line(track["melody"], track["lead"], track["lead_gain"])
    if "double" in track:
        d = track["double"]
        play_line(track["melody"], d["instrument"], d["gain"], d["from_bar"], d["octave"])

    for bar in range(bars):
        symbols = track["chords"][bar].split()
        seg = track["beats"] / len(symbols)
        for k, symbol in enumerate(symbols):
            for pitch in CHORDS[symbol][1]:
                place(voice("pad", pitch, ms(seg)), bar, k * seg, track["pad_gain"])
        for at, kind, length in track["bass"]:
            root = CHORDS[chord_at(track, bar, at)][0]
            pitch = {"root": root, "fifth": transpose(root, 7), "octave": transpose(root, 12)}[kind]
            place(voice("bass", pitch, ms(length * 0.9)), bar, at, 0.55 * rng.uniform(0.9, 1.0))
        for at, length in track["comp"]:
            for pitch in CHORDS[chord_at(track, bar, at)][1]:
                place(voice("epiano", pitch, ms(length * 0.5)), bar, at, 0.12 * rng.uniform(0.85, 1.0))
        for at, kind, gain in track["drums"]:
            place(drum(kind, rng.randrange(3)), bar, at, gain * rng.uniform(0.85, 1.0), jitter=0.003)

    delay, feedback, wet = track["echo"]
    out = s.circular(lambda x: s.filtered(x, "lowpass", 7000, 0.6), out)
    out = s.echo(out, delay, feedback, wet, wrap=True)
    out = s.soft_clip(s.normalise_peak(out, -1.0), drive=1.2)
    return s.normalise_rms(out, MUSIC_RMS_DB, max_peak_db=-3.0)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    for i, track in enumerate(TRACKS):
        buf = render(track, s.rng_for(f"music_{i}"))
        s.write_ogg(os.path.join(root, "Sound", "Music", f"music_{i}.ogg"), buf)
        print(f"music_{i}: {len(buf) / s.RATE:.1f} s")


if __name__ == "__main__":
    main()
