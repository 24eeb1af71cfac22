/*
 * Checks how the pictures folder is found and how an image is copied into it and shown to the
 * user. The folder lookup gets its environment from a fake, so the real user's settings play no
 * part. The sharing tests work in temporary folders and put a LaunchRecorder in place first, which
 * notes the command that would open the folder. Each share is then judged by its result, the files
 * on disk and the recorded launches.
 */
#include "engine/platform/share.h"

#include <gtest/gtest.h>

#include "engine/platform/atomic_file.h"
#include "support/fake_env.h"
#include "support/launch_recorder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// The length is given because the data contains zero bytes: built from the pointer alone, the
// string would end after the first 8.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

TEST(Share, PicturesDirFromUserDirs) {
  testing_support::TempDir dir;
  const std::string home = (dir / "home").string();
  struct Case {
    const char* what;
    std::string userDirs;  // empty: no file
    std::string expected;
  };
  // A value counts when it is quoted, closed and either absolute or under $HOME. Otherwise the
  // answer is Pictures in the home folder: "$HOME/" names the home folder itself, and "$(touch
  // ...)" is neither form, so both end there.
  const Case cases[] = {
      {"no file", "", home + "/Pictures"},
      {"home relative", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       home + "/Bilder"},
      {"absolute", "  XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
      {"escaped quote", "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", home + "/My \"Pics\""},
      {"disabled (home itself)", "XDG_PICTURES_DIR=\"$HOME/\"\n", home + "/Pictures"},
      {"commented out", "#XDG_PICTURES_DIR=\"/srv/photos\"\n", home + "/Pictures"},
      {"shell is not run", "XDG_PICTURES_DIR=\"$(touch /tmp/pwned)\"\n", home + "/Pictures"},
      {"unterminated", "XDG_PICTURES_DIR=\"/srv/photos\n", home + "/Pictures"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, so the "no file" case and those after it cannot see an earlier
    // case's settings.
    testing_support::TempDir config;
    if (!c.userDirs.empty()) {
      ASSERT_TRUE(engine::WriteFileAtomic(config / "user-dirs.dirs", c.userDirs));
    }
    testing_support::FakeEnv env{{"HOME", home}, {"XDG_CONFIG_HOME", config.Path().string()}};
    // The home folder has not been created at this point, so the lookup has to answer without the
    // directory existing.
    EXPECT_EQ(engine::PicturesDir(env.Lookup()), std::filesystem::path(c.expected));
  }
  // Without XDG_CONFIG_HOME the file is looked for in ~/.config.
  std::filesystem::create_directories(dir / "home" / ".config");
  ASSERT_TRUE(
      engine::WriteFileAtomic(dir / "home" / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"/p\"\n"));
  EXPECT_EQ(engine::PicturesDir(testing_support::FakeEnv{{"HOME", home}}.Lookup()),
            std::filesystem::path("/p"));
}

TEST(Share, CopiesUnderAFreshNameAndOpensTheFolder) {
  testing_support::TempDir dir;
  testing_support::LaunchRecorder recorder;
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "Image_3.jpg", kPng));  // PNG bytes under a .jpg name
  const auto pictures = dir / "Pictures" / "Salon";

  // The test has not made the pictures folder, so sharing has to create it.
  engine::ShareResult first = engine::ShareImageTo(dir / "Image_3.jpg", pictures);
  ASSERT_TRUE(first.ok);
  EXPECT_TRUE(first.folderOpened);
  EXPECT_EQ(first.copiedPath, pictures / "salon-Image_3.png") << "named after its bytes";
  EXPECT_EQ(engine::ReadWholeFile(first.copiedPath, testing_support::kAnySize).bytes, kPng);

  // Sharing again never overwrites an earlier copy.
  ASSERT_TRUE(engine::WriteFileAtomic(pictures / "salon-Image_3-2.png", "the user's own file"));
  engine::ShareResult second = engine::ShareImageTo(dir / "Image_3.jpg", pictures);
  ASSERT_TRUE(second.ok);
  // The plain name is taken by the first copy and -2 by the user's file, so the search for a free
  // name goes on to -3.
  EXPECT_EQ(second.copiedPath, pictures / "salon-Image_3-3.png");
  EXPECT_EQ(engine::ReadWholeFile(pictures / "salon-Image_3-2.png", testing_support::kAnySize).bytes,
            "the user's own file");

  ASSERT_EQ(recorder.launches.size(), 2u);
  // What is opened is the folder, passed as a file URL, and not the copied picture.
  EXPECT_EQ(recorder.launches[0], (std::vector<std::string>{"xdg-open", "file://" + pictures.string()}));
}

TEST(Share, FailuresAreReported) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  {
    // Scoped to this block so that it is gone before the failing recorder below is set up.
    testing_support::LaunchRecorder recorder;
    engine::ShareResult missing = engine::ShareImageTo(dir / "Image_9.jpg", dir / "Pictures");
    EXPECT_FALSE(missing.ok);
    // With nothing copied there is no folder worth showing, so no launch is attempted.
    EXPECT_TRUE(recorder.launches.empty());
    EXPECT_GE(log.Count("Image_9.jpg", engine::LogLevel::Error), 1);
  }
  // The copy is made even when no file manager can be started; the caller learns both.
  testing_support::LaunchRecorder failingOpener(false);
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "photo.bin", "not an image format we know"));
  engine::ShareResult unopened = engine::ShareImageTo(dir / "photo.bin", dir / "Pictures");
  EXPECT_TRUE(unopened.ok);
  EXPECT_FALSE(unopened.folderOpened);
  // The bytes match no known image format, so the copy keeps the extension it came with.
  EXPECT_EQ(unopened.copiedPath.filename(), "salon-photo.bin");
}

}  // namespace
