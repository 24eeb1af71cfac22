// Whether the game now waits for the player: a stage is in use (the intro is over), input is open and
// no opening routine runs ("IEActiv...": a stage opening, a window rising, its tiles popping in). A
// screen that stays like this for a moment has settled: the time for a picture of it.
#pragma once

namespace engine {
class Scene;
}

bool f_ScreenSettled(const engine::Scene& _scene);
