#!/usr/bin/env bash
# Regenerates every generated asset and checks the result with the game's own libraries:
#   sounds    assets/Sound/{Click,Instrument,Music,Voice/<lang>}/*.ogg
#   art       assets/Sprite/{UI/Buttons,UI/Pick,Intro,Background,Salon}/*.svg, the clients:
#             assets/Sprite/Character/, the styling instruments and their particles:
#             assets/Sprite/{Instrument,FX}/, the washing instruments: assets/Sprite/Instrument/Wash/,
#             the language flags: assets/Zelk/Setting/iconFlag/, the devserver's campaign pictures:
#             assets/devserver/art/, the overlay pictures: assets/Zelk/UI/
#   data      assets/data/sound_catalog.json (voice lines are read from assets/data/voice_lines.json),
#             assets/data/clients.json
# Deterministic: a second run rewrites byte-identical files. Review PNGs land in out/asset_check/.
set -euo pipefail
cd "$(dirname "$0")/../.."

for tool in python3 sox espeak-ng; do
  if ! command -v "$tool" >/dev/null; then
    echo "make_all: '$tool' is needed (apt-get install sox libsox-fmt-base espeak-ng)" >&2
    exit 1
  fi
done
sox --help 2>/dev/null | grep -q 'vorbis' || { echo "make_all: sox cannot write OGG Vorbis" >&2; exit 1; }

export PYTHONDONTWRITEBYTECODE=1
tools=tools/assets
python3 "$tools/make_clicks.py" assets
python3 "$tools/make_loops.py" assets
python3 "$tools/make_music.py" assets
python3 "$tools/make_voices.py" assets
python3 "$tools/make_buttons.py" assets
python3 "$tools/make_intro.py" assets
python3 "$tools/make_background.py" assets
python3 "$tools/make_roster.py" assets
python3 "$tools/make_strands.py" assets
python3 "$tools/make_tails.py" assets
python3 "$tools/make_instruments_style.py" assets
python3 "$tools/make_wash.py" assets
python3 "$tools/make_salon.py" assets
python3 "$tools/make_clients.py" assets
python3 "$tools/make_clothes.py" assets
python3 "$tools/make_catalog.py" assets
python3 "$tools/make_items_scroll.py" assets
python3 "$tools/make_flags.py" assets
python3 "$tools/make_campaigns.py" assets
python3 "$tools/make_zelk_ui.py" assets
python3 "$tools/make_zelk_dialogs.py" assets
python3 "$tools/make_zelk_settings.py" assets
python3 "$tools/make_colour.py" assets
python3 "$tools/make_photo.py" assets
python3 "$tools/make_gifts.py" assets
python3 "$tools/make_gift_blocks.py" assets
python3 "$tools/make_items_panel.py" assets
python3 "$tools/check_assets.py" assets out/asset_check
python3 "$tools/check_clients.py" assets
