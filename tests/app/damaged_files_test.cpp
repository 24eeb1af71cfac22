// The real program started on a data folder holding huge files of its own names (sparse, as
// `truncate -s 64G` makes them): it starts, plays its frames and ends cleanly, every time; each save
// that cannot be read is set aside, the photo is left in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "salon_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(DamagedFiles, HugeFilesOfEverySaveNeverStopTheGame) {
  struct Case {
    const char* name;
    bool setAside;
  };
  const Case cases[] = {{"prefs.json", true},   {"Section_1.json", true}, {"GiftInfo.json", true},
                        {"BuyInfo.json", true}, {"zelk_client_id", true}, {"Image_1", false}};
  testing_support::TempDir dir;
  const fs::path data = dir / "data";
  fs::create_directories(data);
  for (const Case& c : cases) {
    std::ofstream(data / c.name).put('{');
    fs::resize_file(data / c.name, std::uintmax_t{64} << 30);
  }
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    const int status = salon_process::Wait(salon_process::Start(
        {SALON_BINARY, "--headless", "--size", "320x180", "--frames", "120", "--data-dir", data.string()}));
    EXPECT_TRUE(salon_process::ExitedCleanly(status)) << "wait status " << status;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      fs::path bad = data / c.name;
      bad += ".bad";
      EXPECT_EQ(fs::exists(bad), c.setAside);
      if (c.setAside) {
        EXPECT_EQ(fs::file_size(bad), std::uintmax_t{64} << 30);  // kept as it was
      }
    }
  }
  EXPECT_EQ(fs::file_size(data / "Image_1"), std::uintmax_t{64} << 30);
}

}  // namespace
