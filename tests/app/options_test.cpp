/*
 * Feeds argument lists to ParseAppOptions and checks both shapes of its result: an accepted line
 * fills the options, a refused one leaves them empty and puts a message in the error. Flags are
 * tried alone and together, since some are valid only beside another. The last test skips parsing
 * and sets AppOptions fields by hand, to check which data folder DataDirOf picks from them.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include "app/engine_setup.h"
#include "engine/platform/data_folder.h"

namespace {

TEST(AppOptions, ReadsEveryFlag) {
  ParseResult r =
      ParseAppOptions({"--headless", "--frames", "120", "--screenshot", "out.png", "--data-dir", "/tmp/d",
                       "--size", "800x600", "--language", "de", "--server", "http://127.0.0.1:47180"});
  // Must stop the test on failure, because the options are dereferenced next; the parser's own
  // message says why.
  ASSERT_TRUE(r.options) << r.error;
  const AppOptions& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.language, "de");
  EXPECT_EQ(o.server, "http://127.0.0.1:47180");
}

TEST(AppOptions, ReadsTheDemoAndMonkeyModes) {
  ParseResult demo = ParseAppOptions({"--demo", "--screenshots", "shots", "--layout-check", "faults"});
  ASSERT_TRUE(demo.options) << demo.error;
  EXPECT_TRUE(demo.options->demo);
  EXPECT_EQ(demo.options->screenshotsDir, "shots");
  EXPECT_EQ(demo.options->layoutCheckDir, "faults");
  EXPECT_FALSE(demo.options->testPanel);  // the developer panel only ever comes from its own flag
  ParseResult panel = ParseAppOptions({"--test-panel", "--demo"});
  ASSERT_TRUE(panel.options) << panel.error;
  EXPECT_TRUE(panel.options->testPanel);
  ParseResult monkey = ParseAppOptions({"--monkey", "5000", "--seed", "42"});
  ASSERT_TRUE(monkey.options) << monkey.error;
  EXPECT_EQ(monkey.options->monkeyEvents, 5000);
  EXPECT_EQ(monkey.options->seed, 42u);
  EXPECT_TRUE(monkey.options->seedGiven);
}

// No size is given, so this also pins the default: 1280x720 turned becomes 720x1280.
TEST(AppOptions, PortraitSwapsALandscapeSize) {
  ParseResult r = ParseAppOptions({"--portrait"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->width, 720);
  EXPECT_EQ(r.options->height, 1280);
}

TEST(AppOptions, RefusesBadCommandLines) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frobnicate"},
      {"--frames"},
      {"--frames", "-3"},
      {"--frames", "12x"},
      {"--size", "800"},
      {"--size", "10x10"},
      {"--size", "axb"},
      {"--screenshot"},
      {"--language", ""},
      {"--demo", "--monkey", "5"},
      {"--screenshots", "d"},
      {"--monkey", "0"},
      {"--layout-check", "d"},
      {"--demo", "--layout-check"},
      {"--server"},
      {"--server", "ftp://127.0.0.1"},
      {"--server", "127.0.0.1:47180"},
      {"--server", "http://127.0.0.1:1/?token=x"},
  };
  // Each row needs at least one argument, as the failure messages read args[0].
  for (const auto& args : bad) {
    ParseResult r = ParseAppOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
  }
}

// A demo plays by itself and may start a client again: without a folder of its own choosing it plays
// in a fresh scratch folder, never in the player's.
TEST(AppOptions, ADemoNeverPlaysInThePlayersDataFolder) {
  AppOptions play, demo, demoInDir;
  demo.demo = true;
  demoInDir.demo = true;
  demoInDir.dataDir = "some/dir";
  EXPECT_EQ(DataDirOf(play), engine::DefaultDataDir());
  // Two separate calls are compared, so the scratch path must stay the same within one process.
  EXPECT_EQ(DataDirOf(demo), DemoScratchDir());
  EXPECT_NE(DemoScratchDir(), engine::DefaultDataDir());
  // Runs after the path has been asked for several times, so it also holds that asking creates no
  // folder.
  EXPECT_FALSE(std::filesystem::exists(DemoScratchDir()));  // left by nobody: it starts empty
  EXPECT_EQ(DataDirOf(demoInDir), std::filesystem::path("some/dir"));
}

}  // namespace
