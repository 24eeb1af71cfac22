// The framework's demonstration overlay (LayoutDemo) open over the start stage's backdrop: a quick way
// to see the layout framework at work in either orientation (`salon --overlays [--portrait]`).
#pragma once
#include "engine/core/scene.h"

void BuildOverlayShowcaseScene(engine::Scene& scene);
