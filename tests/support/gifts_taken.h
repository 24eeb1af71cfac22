// For game tests that are not about the daily gifts: a data folder whose seven gifts are all collected,
// so no gift window opens over the start stage and every item block counts as open. Tests of the gifts
// start from a folder without it. An existing gift file is left as it is (a restarted game keeps its own).
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/kv_store.h"
#include "engine/platform/storage_system.h"
#include "game/gifts/gift_time.h"

namespace testing_support {

// Writes the gift file with the first `collected` days taken, and the time of the last collection
// (Unix seconds), before a game starts on `dir`.
inline void SeedGifts(const std::filesystem::path& dir, int collected, std::int64_t lastCollection) {
  std::filesystem::create_directories(dir);
  std::string text = "{\"c_gift\":[";
  for (int d = 0; d < 7; ++d) {
    const bool done = d < collected;
    text += (d ? "," : "") + std::string("{\"m_activ\":") + (done || d == 0 ? "true" : "false") +
            ",\"m_giftsDone\":" + (done ? "true" : "false") + ",\"m_id\":" + std::to_string(d) + "}";
  }
  std::ofstream(dir / "GiftInfo.json") << text << "]}";
  engine::KeyValueStore prefs(dir / engine::StorageSystem::kPrefsFile);
  prefs.SetString("Giv_version1", GiftTimeText(lastCollection));
  prefs.Save();
}

inline void WriteGiftsAllTaken(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / "GiftInfo.json";
  if (std::filesystem::exists(file)) return;
  std::filesystem::create_directories(dataDir);
  std::string text = "{\"c_gift\":[";
  for (int day = 0; day < 7; ++day) {
    if (day) text += ",";
    text += "{\"m_activ\":true,\"m_giftsDone\":true,\"m_id\":" + std::to_string(day) + "}";
  }
  text += "]}";
  std::ofstream(file) << text;
}

}  // namespace testing_support
