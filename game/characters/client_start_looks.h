// The clients' start looks from the scene data ("data/clients.json" under the assets root): per client,
// in id order, her start strands, her start makeup colours and her own eyelash style, as the records the
// roster resets a client to.
//
//   roster.f_SetStartLooks(LoadClientStartLooks());
//   roster.f_Init();
//
// A strand of the layout becomes: form hair_iron_<index of its form in strand.forms>, the pivot's rotation
// `angle` degrees about the view axis, the pivot's horizontal scale `flip`, the vertical scale `length`,
// the pivot's local depth `depth`, the client's `hair_colour`, no gradient. The start colours map lips,
// cheeks, brows, eyelids and iris to lipstick, cheeks, brow, eyelid and lens colour. The start outfit is
// drawn by the item holders and is not part of this file, so the item lists stay empty here.
#pragma once
#include <string_view>
#include <vector>

#include "game/characters/record_json.h"
#include "game/characters/s_used_character_info.h"

// One look per entry of "clients". A client whose entry has a bad field is logged (naming `source` and
// the field) and gets an empty look, so the ids of the others stay in place.
std::vector<S_UsedCharacterInfo> ClientStartLooks(const RecordJson& data, std::string_view source);

// Reads the file and converts it; empty (logged) when it is missing or not JSON.
std::vector<S_UsedCharacterInfo> LoadClientStartLooks(std::string_view path = "data/clients.json");
