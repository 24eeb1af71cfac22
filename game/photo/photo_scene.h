// Assembles the photo station and the album from "data/photo_scene.json": the photo object (photo area,
// capture backdrop, shade, paper frame, flash, sparkles, keep and discard buttons) under the salon
// stage, the background board on the salon's backdrop, and the album stage's content (thumbnail strip,
// large view, the three buttons, the empty-album notice). Missing or malformed entries are logged and
// take their defaults.
//
//   C_GameMananger* manager = BuildShellScene(scene);   // calls BuildPhotoScene(scene, *manager) last
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"

class C_GameMananger;
class C_Photo;

// Builds from the given data (tests pass their own). Needs the salon and album stages in the manager;
// returns the photo controller, or null without a salon stage.
C_Photo* BuildPhotoScene(engine::Scene& scene, C_GameMananger& manager, const nlohmann::json& data);
C_Photo* BuildPhotoScene(engine::Scene& scene, C_GameMananger& manager);
