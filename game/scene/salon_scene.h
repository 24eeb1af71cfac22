// Assembles the salon stage from "data/salon_scene.json": the backdrop strip with the sky window (sky,
// sun, drifting clouds), the radio and the wall clock; the table with one instrument panel per station
// and its buttons; the station tabs down the right edge; the chair under the client's seat; the washing
// and styling instruments; the first-play hints; and the instrument controller that ties them together.
//
//   C_GameMananger* manager = BuildShellScene(scene);   // calls BuildSalonScene(scene, *manager) last
//
// Stations (by index): 0 washing, 1 drying and cutting, 2 irons, 3 colour spray, 4 makeup, 5 dress,
// 6 accessories, 7 photo. A button names the instrument it selects ("instrument": an E_Instrument name)
// or the scroll category it opens ("category"). Missing or malformed entries are logged and take their
// defaults; the scene still opens.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "game/characters/e_instrument.h"

class C_GameMananger;
class C_InstrumentController;

// The instrument kind of a name ("towel", "hair_iron_2"); `empty` for an unknown name.
E_Instrument InstrumentByName(const std::string& _name);

// Builds from the given scene data (tests pass their own). Needs the salon stage and the roster in the
// manager (BuildRosterScene); returns the controller, or null when the salon stage is missing.
C_InstrumentController* BuildSalonScene(engine::Scene& scene, C_GameMananger& manager,
                                        const nlohmann::json& data);
// Builds from the scene data file of the assets.
C_InstrumentController* BuildSalonScene(engine::Scene& scene, C_GameMananger& manager);
