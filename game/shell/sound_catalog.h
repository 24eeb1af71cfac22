// The sound object of the game scene and the clips it plays.
//
//   C_Sound& sound = CreateSoundObject(scene);   // "Sound" with Music, Voice, Click and Instrument sources
//   if (auto catalog = engine::Resources::ReadJson("data/sound_catalog.json"))
//     LoadSoundCatalog(sound, *catalog);
//   sound.f_Init();
//
// The catalogue is one JSON object; clip paths are relative to the assets folder (see AudioClip::Load),
// and a path that would leave it (absolute, or with "..") is refused:
//   { "clicks":      ["Sound/Click/click_00.ogg", ...],          by click number
//     "instruments": ["Sound/Instrument/instrument_0.ogg", ...], by instrument sound number
//     "music":       ["Sound/Music/music_0.ogg", ...],           the background tracks
//     "voices":      [{"name": "en", "clips": [...17 lines...]}, ...] }   by voice language number
// A voice set's position is its voice language number (0 en, 1 ru, 2 es, 3 de, 4 uk).
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "game/shell/sound.h"

// Makes the sound object with its four sources (music and instrument looping) handed to a new C_Sound.
C_Sound& CreateSoundObject(engine::Scene& scene, engine::Transform* parent = nullptr);

// Replaces each clip array of `sound` that the catalogue holds. Loads what it can: a missing or mistyped
// list keeps the array as it was, a bad entry keeps its slot empty so the indices stay in place; each
// fault and each list shorter than the game uses logs one line. Returns true when nothing was wrong.
bool LoadSoundCatalog(C_Sound& sound, const nlohmann::json& catalog);
