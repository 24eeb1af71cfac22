// Assembles the roster into the game scene from "data/roster_scene.json": the roster controller with
// every client's start look, the hair, one salon figure per client (placement 0 on the salon seat,
// placement 1 inside the right choice frame, masked by it), one standing figure per client (placement 0
// on her pick card, 1 inside the left choice frame), the start stage's scroll of pick cards and the two
// choice frames. The layout (landscape or portrait) follows the screen's shape when the scene is built.
//
//   C_GameMananger* manager = BuildShellScene(scene);   // calls BuildRosterScene(scene, *manager)
//
// Missing or malformed entries are logged and take their defaults; the scene still opens.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"

class C_GameMananger;

// Builds from the given scene data (tests pass their own).
void BuildRosterScene(engine::Scene& scene, C_GameMananger& manager, const nlohmann::json& data);
// Builds from the scene data file of the assets.
void BuildRosterScene(engine::Scene& scene, C_GameMananger& manager);
