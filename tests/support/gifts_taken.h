// For game tests that are not about the daily gifts: a data folder whose seven gifts are all collected,
// so no gift window opens over the start stage and every item block counts as open. Tests of the gifts
// start from a folder without it. An existing gift file is left as it is (a restarted game keeps its own).
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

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
