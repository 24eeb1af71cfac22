// The framework's developer test panel as the program's only scene (`salon --test-panel`): a camera
// and the panel, which starts the framework itself. A developer tool: the game never links to it.
#pragma once
#include "engine/core/engine.h"

// The panel's scene as scene 0 (and the framework's creation entry).
void RegisterTestPanelScene(engine::Engine& engine);
void BuildTestPanelScene(engine::Scene& scene);
