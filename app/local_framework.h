// A small in-process stand-in for the studio framework, so the game runs before the framework's facade
// exists: the music and sound switches and the language live in the same key-value keys the framework
// uses; there are no ads (every interstitial closes at once, unused), no settings overlay and no quit
// dialog yet (quitting is confirmed at once); the black cover fades like the framework's fader.
#pragma once
#include <memory>

#include "engine/core/scene.h"
#include "framework/core/zelk_interfaces.h"

// Installs the stand-in into the framework entry points and keeps its cover object in `scene`
// (persistent). Returns the stand-in; it stays installed until it is destroyed.
std::unique_ptr<Zelk::IZelkCenter> InstallLocalFramework(engine::Scene& scene);
