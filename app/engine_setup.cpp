#include "app/engine_setup.h"

#include <cstdio>
#include <cstdlib>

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
  e->EmplaceSystem<engine::StorageSystem>(o.dataDir.empty() ? engine::DefaultDataDir()
                                                            : std::filesystem::path(o.dataDir));
  auto& device = e->EmplaceSystem<engine::DeviceSystem>().device();
  device.SetScreenSize(render.width(), render.height());
  if (!o.language.empty() && !device.SetLanguageOverride(o.language)) {
    engine::LogWarning("--language '", o.language, "' is not a language code; using the device's");
  }
  e->EmplaceSystem<engine::DispatcherSystem>();
  return e;
}

int RunFrames(engine::Engine& e, const AppOptions& o) {
  auto* clock = dynamic_cast<engine::ManualClock*>(&e.clock());
  for (int frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
    if (e.quitRequested()) break;
    if (clock) {
      e.Step(1.0 / 60);
    } else {
      e.Frame();
    }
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
