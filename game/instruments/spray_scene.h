// Builds the colour station and the makeup colours into the salon from "data/colour_frames.json": on
// the spray group (station 3's first button) the plain and the gradient can with their puffs, the
// palette with memory slots and the gradient swatches on station 3's panel; the two held sprays that
// follow the finger (instrument entries 11 and 12); a colour frame for every makeup colour button of
// station 4 and the lens frame with the pupil shapes; and the hair top that follows the strands'
// colouring on every client's head.
//
//   BuildColourStation(scene, controller, salonData, salonRoot);   // after the stations and instruments
//
// Missing pieces (no spray group, no station 4) are logged and left out; the salon still opens.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"

class C_InstrumentController;
class C_CharcaterController;

void BuildColourStation(engine::Scene& scene, C_InstrumentController& ctrl, const nlohmann::json& salonData,
                        engine::Transform* salonRoot, C_CharcaterController* roster);
