"""Writes assets/data/sound_catalog.json: every clip path by role, for the game's sound controller.

Paths are relative to the assets folder. clicks[i] is click number i, instruments[i] the loop of
instrument number i, music the background tracks in order, and voices the voice sets in voice language
order (game/shell/voice_languages.h: 0 en, 1 ru, 2 es, 3 de, 4 uk, then the rest), each with the same
lines at the same indices.

Usage: python3 tools/assets/make_catalog.py [assets dir]
"""

import json
import os
import sys

import make_clicks
import make_loops
import make_music


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets"
    with open(os.path.join(root, "data", "voice_lines.json"), encoding="utf-8") as f:
        languages = json.load(f)["languages"]
    catalog = {
        "clicks": [f"Sound/Click/click_{i:02d}.ogg" for i in range(len(make_clicks.MAKERS))],
        "instruments": [f"Sound/Instrument/instrument_{i}.ogg" for i in range(len(make_loops.MAKERS))],
        "music": [f"Sound/Music/music_{i}.ogg" for i in range(len(make_music.TRACKS))],
        "voices": [{"name": code, "clips": [f"Sound/Voice/{code}/voice_{i:02d}.ogg" for i in range(count)]}
                   for code, count in ((lang["code"], len(lang["lines"])) for lang in languages)],
    }
    with open(os.path.join(root, "data", "sound_catalog.json"), "w", encoding="utf-8") as f:
        json.dump(catalog, f, indent=2)
        f.write("\n")
    print("sound catalog written")


if __name__ == "__main__":
    main()
