#include "app/engine_setup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "app/demo.h"
#include "app/monkey.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/net/http_system.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_system.h"
#include "engine/platform/dispatcher.h"
#include "engine/platform/storage_system.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/resources.h"
#include "framework/core/desktop_plugin.h"
#include "game/shell/game_random.h"

std::filesystem::path DemoScratchDir() {
  return std::filesystem::temp_directory_path() / ("salon_demo_" + std::to_string(getpid()));
}

std::filesystem::path DataDirOf(const AppOptions& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  if (!o.demo) return engine::DefaultDataDir();
  std::filesystem::path scratch = DemoScratchDir();
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);  // a folder left by an earlier process of the same id
  return scratch;
}

std::unique_ptr<engine::Engine> MakeEngine(const AppOptions& o) {
  if (o.headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  std::unique_ptr<engine::Clock> clock;
  if (o.headless) {
    clock = std::make_unique<engine::ManualClock>();
  } else {
    clock = std::make_unique<engine::RealClock>();
  }
  auto e = std::make_unique<engine::Engine>(std::move(clock));
  e->EmplaceSystem<engine::Input>();
  e->EmplaceSystem<engine::Physics2DSystem>();
  e->EmplaceSystem<engine::HttpSystem>();
  e->EmplaceSystem<engine::AudioSystem>();
  engine::RenderOptions ro;
  ro.headless = o.headless;
  ro.width = o.width;
  ro.height = o.height;
  ro.title = "Salon";
  auto& render = e->EmplaceSystem<engine::RenderSystem>(ro);
  engine::Input::InjectResize(render.width(), render.height());
  e->EmplaceSystem<engine::StorageSystem>(DataDirOf(o));
  auto& device = e->EmplaceSystem<engine::DeviceSystem>().device();
  device.SetScreenSize(render.width(), render.height());
  if (!o.language.empty() && !device.SetLanguageOverride(o.language)) {
    engine::LogWarning("--language '", o.language, "' is not a language code; using the device's");
  }
  e->EmplaceSystem<engine::DispatcherSystem>();
  // The device side of the framework: client id, install referrer, simulated ads.
  e->EmplaceSystem<Zelk::SDK::Platforms::DesktopPlugin>();
  if (o.demo) {
    std::filesystem::path shots = o.screenshotsDir;
    if (!shots.empty()) std::filesystem::create_directories(shots);
    auto script = engine::Resources::ReadJson("data/demo_script.json");
    auto& demo = e->EmplaceSystem<DemoSystem>(DemoSystem::ParseScript(script ? *script : nlohmann::json()), shots);
    if (script) demo.SetEarlierVisits(ParseDemoLooks(*script));
  }
  if (o.monkeyEvents > 0) {
    uint64_t seed = o.seedGiven ? o.seed : std::random_device{}();
    GameRandom::Seed(seed);
    e->EmplaceSystem<MonkeySystem>(o.monkeyEvents, seed);
  }
  return e;
}

int RunFrames(engine::Engine& e, const AppOptions& o) {
  auto* clock = dynamic_cast<engine::ManualClock*>(&e.clock());
  MonkeySystem* monkey = e.GetSystem<MonkeySystem>();
  DemoSystem* demo = e.GetSystem<DemoSystem>();
  int64_t quits = 0;
  auto started = std::chrono::steady_clock::now();
  int64_t frame = 0;
  for (; o.frames < 0 || frame < o.frames; ++frame) {
    if (e.quitRequested()) {
      if (!monkey) break;
      ++quits;  // a child would start the game again; the monkey goes on
      e.ClearQuitRequest();
    }
    if (monkey && monkey->done()) break;
    if (demo && demo->done()) break;
    if (clock) {
      e.Step(1.0 / 60);
    } else {
      e.Frame();
    }
  }
  if (monkey) {
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("monkey: seed %llu, %lld events in %lld frames (%.0f events/s), %lld quit requests\n",
                static_cast<unsigned long long>(monkey->seed()),
                static_cast<long long>(monkey->eventsStarted()), static_cast<long long>(frame),
                seconds > 0 ? monkey->eventsStarted() / seconds : 0.0, static_cast<long long>(quits));
  }
  if (demo) {
    std::printf("demo: %zu screenshots written%s, %d steps skipped\n", demo->written().size(),
                o.screenshotsDir.empty() ? "" : (" to " + o.screenshotsDir).c_str(), demo->skipped());
  }
  if (o.screenshot.empty()) return 0;
  auto* render = e.GetSystem<engine::RenderSystem>();
  engine::Image shot = render ? render->ReadPixels() : engine::Image{};
  if (shot.empty() || !engine::SavePng(shot, o.screenshot)) {
    engine::LogError("could not write the screenshot to ", o.screenshot);
    return 1;
  }
  std::printf("screenshot written to %s\n", o.screenshot.c_str());
  return 0;
}
