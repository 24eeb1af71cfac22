// Assembles the daily gifts from "data/gifts.json": the gift controller, the gift window with its day
// tiles, the gift box scene with its flying pictures, and the countdown of the start screen's present
// button (the C_GiftButtonTimer at game button position 14). Missing or mistyped entries are logged and
// take defaults; the scene still opens.
//
//   C_GameMananger* manager = BuildShellScene(scene);   // calls BuildGiftsScene(scene, *manager)
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"

class C_GameMananger;
class C_GiftController;

C_GiftController* BuildGiftsScene(engine::Scene& scene, C_GameMananger& manager, const nlohmann::json& data);
C_GiftController* BuildGiftsScene(engine::Scene& scene, C_GameMananger& manager);
