// The game's persistent storage in the frame: the data folder and the key-value store kept in it
// ("prefs.json"), both writing through one background writer so that a save never waits for the disk
// on the main thread. Changed keys are handed over at the end of a frame (at most four times a second,
// so a drag that sets a key every frame does not rewrite the file every frame). Everything pending is
// put on disk when the window loses focus or goes to the background, when a quit is requested and when
// the storage is destroyed, each with a bounded wait and a log line if the disk is stuck.
//
//   auto& storage = engine.EmplaceSystem<StorageSystem>(dataDir);
//   storage.prefs().SetInt("Help", 2);
//   storage.files().WriteFile("GiftInfo.json", text);   // returns at once; reads see it at once
//   storage.Flush();                                    // true when everything is on disk
#pragma once
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/kv_store.h"

namespace engine {

class StorageSystem : public System {
 public:
  static constexpr const char* kPrefsFile = "prefs.json";
  static constexpr double kMinSaveInterval = 0.25;

  // `write` and `flushWait` replace the disk and the wait in tests.
  explicit StorageSystem(const std::filesystem::path& root, BackgroundWriter::WriteFn write = {},
                         std::chrono::milliseconds flushWait = BackgroundWriter::kDefaultFlushWait);
  ~StorageSystem() override;

  int Order() const override { return 980; }
  void Attach(Engine& engine) override { engine_ = &engine; }
  void EndFrame() override;

  // Saves the changed keys and waits until every pending write is on disk. False (logged) when a
  // write failed or the wait ran out.
  bool Flush();

  DataFolder& files() { return files_; }
  KeyValueStore& prefs() { return prefs_; }
  BackgroundWriter& writer() { return writer_; }

 private:
  // Declared first: destroyed last, after the store's final save has been handed to it.
  BackgroundWriter writer_;
  DataFolder files_;
  KeyValueStore prefs_;
  Engine* engine_ = nullptr;
  double lastSave_ = -1;
  bool quitFlushed_ = false;
};

}  // namespace engine
