// The framework's way to the engine services of the running engine: the key-value store, the device and
// the main-thread dispatcher. Each lookup goes through Engine::Current(), so framework singletons never
// keep a pointer into an engine that has gone. A missing service is logged once and reads as null;
// callers then fall back to defaults. Main thread only.
#pragma once
#include "engine/platform/device.h"
#include "engine/platform/dispatcher.h"
#include "engine/platform/kv_store.h"

namespace Zelk::SDK {

engine::KeyValueStore* FrameworkPrefs();
engine::Device* FrameworkDevice();
engine::MainThreadDispatcher* FrameworkDispatcher();

// Unix seconds from the device's wall clock (the system clock when there is no device).
std::int64_t FrameworkUnixSeconds();

}  // namespace Zelk::SDK
