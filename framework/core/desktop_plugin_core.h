// What the desktop plugin's objects share: the settings, the plugin thread, the way to the main thread
// and the state of the simulated device. The main object and the ad units hold it by shared pointer, so
// a plugin object that outlives the engine finds it shut down instead of gone. Internal to the plugin.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/dispatcher.h"
#include "framework/core/desktop_plugin.h"
#include "framework/core/plugin_thread.h"

namespace Zelk::SDK::Platforms {

struct DesktopPluginCore : std::enable_shared_from_this<DesktopPluginCore> {
  // --- main thread ---
  DesktopPluginSettings settings;
  std::filesystem::path dataFolder;
  engine::Engine* engine = nullptr;
  engine::MainThreadDispatcher* dispatcher = nullptr;
  std::set<int> startedNetworks;
  bool quit = false;  // AppQuit was called: nothing more is answered

  // --- plugin thread only ---
  std::mt19937 fillDraws;
  std::optional<std::string> clientId;

  std::unique_ptr<PluginThread> worker = std::make_unique<PluginThread>();

  // Engine seconds (unscaled) now.
  double Now() const { return engine ? engine->time().unscaledTime : 0; }
  // False (logged) once the plugin is quitting or shut down.
  bool Answering(const char* call) const;

  // Runs `work` on the plugin thread `delay` seconds from now and posts the main-thread action it
  // returns (an empty one posts nothing). Nothing happens with `neverAnswer` set. Main thread.
  void Answer(double delay, std::function<std::function<void()>()> work);

  // Stops the thread (tasks not yet run are dropped); later calls are not answered.
  void Shutdown();
};

}  // namespace Zelk::SDK::Platforms
