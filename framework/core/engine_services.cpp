/*
 * Reaches the running engine's services by asking the current engine for the owning system on each
 * call and returning a pointer to the service inside it. A missing engine and a missing system
 * look alike to callers: both give null.
 */
#include "framework/core/engine_services.h"

#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device_system.h"
#include "engine/platform/storage_system.h"

namespace Zelk::SDK {
namespace {

// `told` belongs to the caller, one static per service, so a missing store and a missing device
// each get their own single log line.
template <class S>
S* FindSystem(const char* what, bool& told) {
  engine::Engine* e = engine::Engine::Current();
  S* s = e ? e->GetSystem<S>() : nullptr;
  if (!s && !told) {
    engine::LogError("framework: the engine has no ", what, "; its values read as defaults");
    told = true;
  }
  return s;
}

}  // namespace

engine::KeyValueStore* FrameworkPrefs() {
  static bool told = false;
  auto* s = FindSystem<engine::StorageSystem>("StorageSystem", told);
  return s ? &s->prefs() : nullptr;
}

engine::Device* FrameworkDevice() {
  static bool told = false;
  auto* s = FindSystem<engine::DeviceSystem>("DeviceSystem", told);
  return s ? &s->device() : nullptr;
}

engine::MainThreadDispatcher* FrameworkDispatcher() {
  static bool told = false;
  auto* s = FindSystem<engine::DispatcherSystem>("DispatcherSystem", told);
  return s ? &s->dispatcher() : nullptr;
}

std::int64_t FrameworkUnixSeconds() {
  if (engine::Device* d = FrameworkDevice()) return d->UnixSeconds();
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Zelk::SDK
