// Assembles the game scene's shell from "data/game_scene.json": camera, touch controller, saved
// progress, sound, the three stages, the button layer with its anchors, the game fader and the intro.
// Missing or malformed entries are logged and skipped; the scene still opens.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"

class C_GameMananger;

// Builds from the given scene data (tests pass their own).
C_GameMananger* BuildShellScene(engine::Scene& scene, const nlohmann::json& data);
// Builds from the scene data file of the assets.
C_GameMananger* BuildShellScene(engine::Scene& scene);
