/*
 * Looks the storage system up anew on each call, so the result follows the engine now current, and
 * logs a missing one a single time per process.
 */
#include "game/shell/storage_access.h"

#include "engine/core/log.h"

engine::StorageSystem* GameStorage() {
  engine::Engine* e = engine::Engine::Current();
  engine::StorageSystem* s = e ? e->GetSystem<engine::StorageSystem>() : nullptr;
  if (!s) {
    static bool told = false;
    if (!told) engine::LogError("game storage: no StorageSystem in the engine; progress is not kept");
    told = true;
  }
  return s;
}
