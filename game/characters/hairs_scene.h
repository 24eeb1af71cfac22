// Builds the hair: the controller object with a strand pool as large as the largest start layout, each
// strand a pivot with a C_Hair strand under it. The hair is hidden until C_HairsController::f_Activ.
//
//   C_HairsController& hair = BuildHairs(scene, LoadHairData());
//   hair.f_Activ(*headAnchor);
#pragma once
#include "engine/core/scene.h"
#include "game/characters/hair_data.h"
#include "game/characters/hairs_controller.h"

C_HairsController& BuildHairs(engine::Scene& scene, S_HairData data, engine::Transform* parent = nullptr);
