#include "engine/platform/storage_system.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

using namespace engine;

namespace {

TEST(StorageSystem, ChangedKeysReachTheDiskWithinAFewFramesAndSurviveARestart) {
  testing_support::TempDir dir;
  {
    Engine engine(std::make_unique<ManualClock>());
    auto& storage = engine.EmplaceSystem<StorageSystem>(dir.Path());
    engine.Step(1.0 / 60);
    storage.prefs().SetInt("Help", 2);
    engine.Step(1.0 / 60);
    storage.prefs().SetString("Giv_version1", "12/23/2026 07:40:00");
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);  // half a second: the throttle has let it through
    EXPECT_FALSE(storage.prefs().Dirty());
    // A second store on the same file sees both keys without the first one shutting down.
    KeyValueStore peek(dir.Path() / StorageSystem::kPrefsFile);
    EXPECT_EQ(peek.GetInt("Help"), 2);
    EXPECT_EQ(peek.GetString("Giv_version1"), "12/23/2026 07:40:00");
    storage.prefs().SetInt("Help", 3);  // unsaved at shutdown: the destructor writes it
  }
  Engine engine(std::make_unique<ManualClock>());
  auto& storage = engine.EmplaceSystem<StorageSystem>(dir.Path());
  EXPECT_EQ(storage.prefs().GetInt("Help"), 3);
}

}  // namespace
