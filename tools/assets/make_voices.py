"""Speaks the client's voice lines, assets/Sound/Voice/<lang>/voice_00.ogg ... voice_16.ogg.

The lines, and the espeak-ng voice, pitch and speed per language, come from assets/data/voice_lines.json
(a language's "spoken" entries replace the shown text where espeak-ng needs phonemes to stress a word right).
A girl's voice: a female variant, a raised pitch and an unhurried speed, so a young child follows her.
Each line is spoken, trimmed of its leading and trailing silence, gently filtered (a touch warmer, no
rumble, no hiss), given a small room around it so it sounds less like a machine, and brought to one
common loudness: the RMS of its voiced part, with a soft limiter for the few peaks that would otherwise
clip. So every line of every language plays at the same level, which the summary line of each language
states against the music's (make_music.MUSIC_RMS_DB).

Usage: python3 tools/assets/make_voices.py [assets dir]
"""

import concurrent.futures
import json
import math
import os
import subprocess
import sys
import tempfile

import make_music
import synth as s

VOICE_RMS_DB = -16.0
PEAK_DB = -1.5  # a little headroom: the encoder overshoots peaks slightly
LINE_COUNT = 17


def speak(text, lang, path):
    # The text goes to espeak-ng on stdin, never through a shell, so no line can change the command.
    subprocess.run(["espeak-ng", "-v", lang["voice"], "-p", str(lang["pitch"]), "-s", str(lang["speed"]),
                    "-w", path, "--stdin"], input=text.encode("utf-8"), check=True)


def tidy(src, dst):
    """Trims silence at both ends, cuts rumble and a little harshness, pads a breath of silence."""
    trim = ["silence", "1", "0.01", "-45d"]
    # reverb: 10 % reverberance, damped highs, a small room, no pre-delay, the echo 8 dB under the voice
    subprocess.run(["sox", "-R", "-q", src, "-r", str(s.RATE), "-c", "1", "-b", "16", dst, *trim, "reverse",
                    *trim, "reverse", "highpass", "90", "lowpass", "6800", "bass", "+2", "treble", "-3",
                    "pad", "0", "0.12", "reverb", "10", "60", "25", "0", "0", "-8", "pad", "0.02", "0"],
                   check=True)


def voiced_rms(buf, window=0.03, gate_db=-30.0):
    """RMS over the 30 ms windows that are no more than 30 dB below the loudest, so pauses between words
    do not make a line with a gap sound quieter than one without."""
    n = s.samples(window)
    levels = [s.rms(buf[i:i + n]) for i in range(0, max(1, len(buf) - n), n)]
    loudest = max(levels)
    kept = [v for v in levels if v >= loudest * s.db(gate_db)]
    return math.sqrt(sum(v * v for v in kept) / len(kept))


def soft_limit(buf, ceiling):
    """Leaves everything under 70 % of the ceiling alone and bends the rest smoothly under the ceiling."""
    knee = 0.7 * ceiling
    out = []
    for x in buf:
        a = abs(x)
        if a > knee:
            a = knee + (ceiling - knee) * math.tanh((a - knee) / (ceiling - knee))
        out.append(math.copysign(a, x))
    return out


def level(buf):
    gained = s.scale(buf, s.db(VOICE_RMS_DB) / voiced_rms(buf))
    return s.fade(soft_limit(gained, s.db(PEAK_DB)), fade_in=0.005, fade_out=0.03)


def make_language(root, lang):
    """Writes one language's lines; returns its summary line."""
    lines = lang["lines"]
    if len(lines) != LINE_COUNT:
        sys.exit(f"voice_lines.json: language {lang['code']} has {len(lines)} lines, expected {LINE_COUNT}")
    spoken = lang.get("spoken", {})
    voiced = []
    with tempfile.TemporaryDirectory() as tmp:
        for i, text in enumerate(lines):
            text = spoken.get(str(i), text)
            raw, clean = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "clean.wav")
            speak(text, lang, raw)
            tidy(raw, clean)
            buf, _ = s.read_wav(clean)
            out = level(buf)
            voiced.append(20 * math.log10(voiced_rms(out)))
            s.write_ogg(os.path.join(root, "Sound", "Voice", lang["code"], f"voice_{i:02d}.ogg"), out)
    return (f"voice {lang['code']}: {len(lines)} lines ({lang['voice']}, pitch {lang['pitch']}, speed "
            f"{lang['speed']}), voiced RMS {min(voiced):.1f} to {max(voiced):.1f} dB, "
            f"{min(voiced) - make_music.MUSIC_RMS_DB:.1f} dB or more over the music")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    with open(os.path.join(root, "data", "voice_lines.json"), encoding="utf-8") as f:
        table = json.load(f)
    # Each language is independent of the others and its files are the same whatever runs beside it.
    with concurrent.futures.ProcessPoolExecutor(max_workers=4) as pool:
        for summary in pool.map(make_language, [root] * len(table["languages"]), table["languages"]):
            print(summary)


if __name__ == "__main__":
    main()
