// The looks the demo finds from "an earlier visit": before its steps pick anyone, the demo gives a few
// clients a worked-on look (recoloured, shortened strands and a lipstick) through the roster's own
// operations, so that picking one of them opens the continue / start-again frames exactly as after a
// real visit. Scene data in the demo script:
//
//   "earlier_visits": [{"client": 3, "hair": "#9ad7ff", "length": 0.8, "lipstick": "#ff6fa8"}]
//
// A client who already has a worked-on look keeps it: the demo never overwrites one.
#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/math.h"

class C_CharcaterController;

struct DemoLook {
  int client = 0;
  engine::Color hair = engine::Color::White();
  float length = 1;  // each strand's length as a share of her start length
  engine::Color lipstick = engine::Color::White();
};

// Entries that are not objects or name no client are logged and left out.
std::vector<DemoLook> ParseDemoLooks(const nlohmann::json& script);

// Gives `look.client` the look, as if the player had worked on her, unless she already has a worked-on
// look or is not in the roster. Her file is written. The client in use stays the same.
void GiveEarlierVisit(C_CharcaterController& roster, const DemoLook& look);
