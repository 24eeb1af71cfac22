#include "framework/core/native_plugin.h"

#include "engine/core/engine.h"

namespace Zelk::SDK::Platforms {

NativePlugin* NativePlugin::Current() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->GetSystem<NativePlugin>() : nullptr;
}

}  // namespace Zelk::SDK::Platforms
