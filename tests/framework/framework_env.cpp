/*
 * Builds one engine, either headless with rendering or plain on a manual clock, and gives both the
 * same storage, device and dispatcher systems. Later calls go through engine_, a non-owning
 * pointer to whichever was built.
 */
#include "framework_env.h"

#include "engine/input/input.h"
#include "engine/platform/device_system.h"
#include "engine/platform/storage_system.h"

namespace framework_test {

FrameworkEnv::FrameworkEnv(const std::filesystem::path& dataDir, EnvOptions options) {
  if (options.render) {
    headless_ = std::make_unique<testing_support::Headless>(options.width, options.height);
    engine_ = &headless_->engine();
    engine_->EmplaceSystem<engine::Input>();
  } else {
    plain_ = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
    engine_ = plain_.get();
  }
  engine_->EmplaceSystem<engine::StorageSystem>(dataDir);
  engine_->EmplaceSystem<engine::DeviceSystem>(wall_, env_.Lookup())
      .device()
      .SetScreenSize(options.width, options.height);
  engine_->EmplaceSystem<engine::DispatcherSystem>();
  // Without this option plugin_ stays null, so plugin() must not be called.
  if (options.plugin)
    plugin_ = &engine_->EmplaceSystem<Zelk::SDK::Platforms::DesktopPlugin>(options.settings);
}

// Members die in reverse order of declaration, so the engine goes before wall_ and env_.
FrameworkEnv::~FrameworkEnv() = default;

engine::KeyValueStore& FrameworkEnv::prefs() {
  return engine_->GetSystem<engine::StorageSystem>()->prefs();
}
engine::Device& FrameworkEnv::device() {
  return engine_->GetSystem<engine::DeviceSystem>()->device();
}
engine::MainThreadDispatcher& FrameworkEnv::dispatcher() {
  return engine_->GetSystem<engine::DispatcherSystem>()->dispatcher();
}

void FrameworkEnv::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) engine_->Step(dt);
}

// Down and up each get their own step, so one tap advances time by two default frames, 2/60 s.
void FrameworkEnv::Tap(engine::Vec2 pixel) {
  engine::Input::InjectTouch(0, engine::TouchAction::Down, pixel);
  Step();
  engine::Input::InjectTouch(0, engine::TouchAction::Up, pixel);
  Step();
}

}  // namespace framework_test
