#include "engine/platform/storage_system.h"

#include <signal.h>

#include "engine/input/input.h"

namespace engine {

StorageSystem::StorageSystem(const std::filesystem::path& root, BackgroundWriter::WriteFn write,
                             std::chrono::milliseconds flushWait)
    : writer_(std::move(write), flushWait),
      files_(root, &writer_),
      prefs_(files_.Root() / kPrefsFile, &writer_) {
  // A write past the process's file-size limit (ulimit -f) then fails with EFBIG, and the writer keeps
  // the bytes and retries as for a full disk, instead of the signal ending the game.
  ::signal(SIGXFSZ, SIG_IGN);
}

StorageSystem::~StorageSystem() {
  Flush();
}

void StorageSystem::EndFrame() {
  // Focus loss is also how going to the background arrives: the process may be killed from there.
  bool quitting = engine_ && engine_->quitRequested();
  if (Input::focusLost() || (quitting && !quitFlushed_)) {
    quitFlushed_ = quitting;
    Flush();
    return;
  }
  quitFlushed_ = quitting;
  const TimeState& t = Time::state();
  if (!prefs_.Dirty() || t.unscaledTime - lastSave_ < kMinSaveInterval) return;
  lastSave_ = t.unscaledTime;
  prefs_.Save();
}

bool StorageSystem::Flush() {
  prefs_.Save();
  return writer_.Flush();
}

}  // namespace engine
