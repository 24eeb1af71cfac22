// Makes the engine the program runs on: every engine service in the frame, configured from the command
// line. Tests use the same call with headless options, so they run what the program runs.
#pragma once
#include <filesystem>
#include <memory>

#include "app/options.h"
#include "engine/core/engine.h"

// Headless engines run on a manual clock stepped by exactly 1/60 s a frame (deterministic screenshots);
// a window runs on real time. SDL's drivers are chosen for headless runs when the caller did not choose.
std::unique_ptr<engine::Engine> MakeEngine(const AppOptions& options);

// The data folder of a run: --data-dir when given; for a demo without one, a fresh scratch folder of its
// own (a demo that plays by itself must never touch a child's saved looks); else the player's own folder.
std::filesystem::path DataDirOf(const AppOptions& options);
// The demo's scratch folder of this process (removed by the caller when the run ends).
std::filesystem::path DemoScratchDir();

// Runs frames until quit (or `options.frames`), then writes the screenshot if one was asked for.
// Returns the process exit code.
int RunFrames(engine::Engine& engine, const AppOptions& options);
