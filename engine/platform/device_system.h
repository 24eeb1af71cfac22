// Puts the Device into the frame: a Quit() request on the device stops the engine's loop after the
// frame in which it was made.
//
//   auto& device = engine.EmplaceSystem<DeviceSystem>().device();
#pragma once
#include "engine/core/engine.h"
#include "engine/platform/device.h"

namespace engine {

class DeviceSystem : public System {
 public:
  DeviceSystem() = default;
  // `clock` must outlive the system.
  DeviceSystem(const WallClock& clock, const EnvLookup& env) : device_(clock, env) {}

  int Order() const override { return 990; }
  void Attach(Engine& engine) override { engine_ = &engine; }
  void EndFrame() override {
    if (engine_ && device_.QuitRequested()) engine_->RequestQuit();
  }

  Device& device() { return device_; }

 private:
  Device device_;
  Engine* engine_ = nullptr;
};

}  // namespace engine
