// The game's sound player in the scene and the clips it plays.
//
//   C_Sound& sound = AddSoundPlayer(host);   // C_Sound on `host`, with child sources Music, Voice, Click
//                                            // and Instrument
//   if (auto catalog = engine::Resources::ReadJson("data/sound_catalog.json"))
//     LoadSoundCatalog(sound, *catalog);
//   sound.f_Init();
//
// The catalogue is one JSON object; clip paths are relative to the assets folder (see AudioClip::Load):
//   { "clicks":      ["Sound/Click/click_00.ogg", ...],          by click number
//     "instruments": ["Sound/Instrument/instrument_0.ogg", ...], by instrument sound number
//     "music":       ["Sound/Music/music_0.ogg", ...],           the background tracks
//     "voices":      [{"name": "en", "clips": [...17 lines...]}, ...] }   by voice language number
// A voice set's position is its voice language number (0 en, 1 ru, 2 es, 3 de, 4 uk).
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "game/shell/sound.h"

// Adds a C_Sound to `host` and hands it four new sources on child objects; music and instrument loop.
C_Sound& AddSoundPlayer(engine::GameObject& host);

// Replaces each clip array of `sound` that the catalogue holds. Loads what it can: a missing or mistyped
// list keeps the array as it was, a bad entry keeps its slot empty so the indices stay in place; each
// fault and each list shorter than the game uses logs one line. Returns true when nothing was wrong.
bool LoadSoundCatalog(C_Sound& sound, const nlohmann::json& catalog);
