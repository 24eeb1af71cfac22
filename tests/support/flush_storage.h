// For tests that look at the save files themselves: the storage writes them on a background thread, so
// what it was handed is put on disk first.
#pragma once
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/storage_system.h"

namespace testing_support {

// Waits until every write handed to the live engine's storage is on disk (no change to the keys).
inline void FlushStorage() {
  engine::Engine* e = engine::Engine::Current();
  engine::StorageSystem* storage = e ? e->GetSystem<engine::StorageSystem>() : nullptr;
  if (storage) {
    EXPECT_TRUE(storage->writer().Flush()) << "the storage could not put its writes on disk";
  }
}

}  // namespace testing_support
