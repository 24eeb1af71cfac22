// Particle effects described in scene data:
//   {"sprite": "Sprite/FX/sparkle", "rate": 40, "lifetime": [0.3, 0.6], "speed": [0.2, 0.5],
//    "size": [0.03, 0.07], "colors": ["#ffd65c", "#ff7eb6"], "gravity": [0, -1], "space": "world",
//    "arc": 360, "radius": 0.02, "loop": true, "duration": 1, "bursts": [[0, 12]], "fade": true,
//    "shrink": true, "spin": [-180, 180], "max": 200, "order": 0}
// Unknown or mistyped fields keep the engine's defaults, with a log line.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/anim/particle_system.h"

// Adds a configured ParticleSystem to `go` on the sorting layer `layer`.
engine::ParticleSystem& AddParticleEffect(engine::GameObject& go, const nlohmann::json& data,
                                          const char* layer);
