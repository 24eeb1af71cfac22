// Walks the game's scene graph into the boxes the layout check judges (layout_check.h): every control a
// finger can find now (a C_Touch on an active object whose box collider is on, tagged for input), every
// piece the client wears, her face while she sits in the salon, the banner strip and the screen.
#pragma once
#include "game/shell/layout_check.h"

namespace engine {
class Scene;
}

S_LayoutScene f_GatherLayout(const engine::Scene& _scene);
