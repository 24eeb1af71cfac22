// The desktop share sheet: copies beside the data folder, never over an earlier copy, nothing started.
#include "engine/platform/share_sheet.h"

#include <gtest/gtest.h>

#include "engine/platform/atomic_file.h"
#include "support/launch_recorder.h"
#include "support/temp_dir.h"

namespace {

TEST(ShareSheet, TheFolderIsBesideTheDataFolder) {
  EXPECT_EQ(engine::ShareSheet::FolderBeside("/home/kid/.local/share/salon"),
            "/home/kid/.local/share/Shared");
  // With a trailing slash, parent_path() of a std::filesystem::path only drops the slash, so this
  // form is checked separately.
  EXPECT_EQ(engine::ShareSheet::FolderBeside("/data/salon/"), "/data/Shared");
}

TEST(ShareSheet, CopiesEveryAddedFileOnceAndStartsNothing) {
  testing_support::TempDir dir;
  testing_support::LaunchRecorder recorder;
  // The length of 17 takes in the literal's closing zero byte, so the comparison below also covers
  // a zero in the data.
  const std::string png("\x89PNG\r\n\x1a\n-picture", 17);
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "Image_0.jpg", png));
  engine::ShareSheet sheet(dir / "Shared");

  sheet.AddFile(dir / "Image_0.jpg");
  sheet.AddFile(dir / "missing.jpg");  // left out, logged
  std::vector<std::filesystem::path> first = sheet.Open();
  ASSERT_EQ(first.size(), 1u);
  // The source is named .jpg but holds a PNG signature, and the copy's extension follows the
  // bytes.
  EXPECT_EQ(first[0], dir / "Shared" / "salon-Image_0.png");
  EXPECT_EQ(engine::ReadWholeFile(first[0], testing_support::kAnySize).bytes, png);
  // Open empties the queue, so the file has to be added again for the second round.
  EXPECT_EQ(sheet.pending(), 0u);

  sheet.AddFile(dir / "Image_0.jpg");
  std::vector<std::filesystem::path> second = sheet.Open();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0], dir / "Shared" / "salon-Image_0-2.png");
  EXPECT_TRUE(recorder.launches.empty());
}

}  // namespace
