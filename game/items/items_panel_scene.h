// Assembles the worn-piece tools into the salon stage from data/items_panel.json: the side panel (scale
// track on the right edge, turn track along the top, their knobs and the front/back knob) and the bin at
// the right edge; and wires them to the item controller, the salon's links and the client's press.
//
//   BuildItemsPanelScene(scene, manager);   // after the salon stage and the item controller exist
//
// Missing or damaged data is logged and the built-in layout is used.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"

class C_GameMananger;
class C_ItemsScaler;

C_ItemsScaler* BuildItemsPanelScene(engine::Scene& scene, C_GameMananger& manager);
C_ItemsScaler* BuildItemsPanelScene(engine::Scene& scene, C_GameMananger& manager,
                                    const nlohmann::json& data);
