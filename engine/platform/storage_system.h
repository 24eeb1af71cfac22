// The game's persistent storage in the frame: the data folder and the key-value store kept in it
// ("prefs.json"). Changed keys are written at the end of a frame (at most four times a second, so a
// drag that sets a key every frame does not fsync every frame) and when the engine shuts down.
//
//   auto& storage = engine.EmplaceSystem<StorageSystem>(dataDir);
//   storage.prefs().SetInt("Help", 2);
//   storage.files().WriteFile("GiftInfo.json", text);
#pragma once
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/kv_store.h"

namespace engine {

class StorageSystem : public System {
 public:
  static constexpr const char* kPrefsFile = "prefs.json";
  static constexpr double kMinSaveInterval = 0.25;

  explicit StorageSystem(const std::filesystem::path& root)
      : files_(root), prefs_(files_.Root() / kPrefsFile) {}
  ~StorageSystem() override { prefs_.Save(); }

  int Order() const override { return 980; }
  void EndFrame() override {
    const TimeState& t = Time::state();
    if (!prefs_.Dirty() || t.unscaledTime - lastSave_ < kMinSaveInterval) return;
    lastSave_ = t.unscaledTime;
    prefs_.Save();
  }

  DataFolder& files() { return files_; }
  KeyValueStore& prefs() { return prefs_; }

 private:
  DataFolder files_;
  KeyValueStore prefs_;
  double lastSave_ = -1;
};

}  // namespace engine
