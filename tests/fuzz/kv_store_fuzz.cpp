// libFuzzer target: the key-value store's file reader. Any file content loads without a crash, and every
// value reads as any type without one. (No save here: its flush to disk would slow each run a hundredfold.)
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/kv_store.h"

namespace {

std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("salon-fuzz-kv-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    engine::SetLogToStderr(false);
    return f;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path folder = Folder();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "prefs.json";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::KeyValueStore store(file);
  // Every value read back as its own type; a damaged file leaves an empty store.
  for (const char* key : {"Help", "Color_0", "ColorPosX_0"}) {
    store.GetInt(key);
    store.GetFloat(key);
    store.GetString(key);
  }
  return 0;
}
