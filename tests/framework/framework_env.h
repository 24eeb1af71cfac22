// An engine for framework tests: exact frames on a manual clock, a fixed wall clock, a made-up locale,
// storage in a folder of the test's choice, the dispatcher and the desktop plugin. With `render` it is a
// headless rendering engine (main camera, Input) on which the simulated ads can be seen and tapped.
#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/dispatcher.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/wall_clock.h"
#include "framework/core/desktop_plugin.h"
#include "support/fake_env.h"
#include "support/headless.h"

namespace framework_test {

// 2023-11-14 22:13:20 UTC.
inline constexpr std::int64_t kNowSeconds = 1700000000;

struct EnvOptions {
  bool render = false;
  int width = 320;
  int height = 240;
  bool plugin = true;  // add the desktop plugin
  Zelk::SDK::Platforms::DesktopPluginSettings settings = {};
};

class FrameworkEnv {
 public:
  explicit FrameworkEnv(const std::filesystem::path& dataDir, EnvOptions options = {});
  ~FrameworkEnv();

  engine::Engine& engine() { return *engine_; }
  engine::KeyValueStore& prefs();
  engine::Device& device();
  engine::MainThreadDispatcher& dispatcher();
  Zelk::SDK::Platforms::DesktopPlugin& plugin() { return *plugin_; }
  testing_support::Headless& headless() { return *headless_; }
  engine::ManualWallClock& wallClock() { return wall_; }

  void Step(int frames = 1, double dt = 1.0 / 60);
  // A finger down and up at a screen pixel, seen over the next two frames.
  void Tap(engine::Vec2 pixel);

 private:
  engine::ManualWallClock wall_{kNowSeconds * 1000};
  testing_support::FakeEnv env_{{"LANG", "de_DE.UTF-8"}};
  std::unique_ptr<testing_support::Headless> headless_;
  std::unique_ptr<engine::Engine> plain_;
  engine::Engine* engine_ = nullptr;
  Zelk::SDK::Platforms::DesktopPlugin* plugin_ = nullptr;
};

}  // namespace framework_test
