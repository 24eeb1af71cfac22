// The program's scene list: scene 0 is the framework's preloader, scene 1 the game. The preloader
// starts the framework and opens the game when the framework is ready.
#pragma once
#include "engine/core/engine.h"

inline constexpr int kPreloaderScene = 0;
inline constexpr int kGameScene = 1;

// A camera and the preloader.
void BuildPreloaderScene(engine::Scene& scene);
// Registers both scenes (and makes ZelkEntry::Create reach the framework). Load(kPreloaderScene) starts.
void RegisterAppScenes(engine::Engine& engine);
