// A small scene that shows the engine's drawing at work (rotated, tinted, sorted and masked sprites).
// The program opens it until the game scene is assembled.
#pragma once
#include "engine/core/scene.h"

void BuildShowcaseScene(engine::Scene& scene);
