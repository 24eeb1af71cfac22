/*
 * Checks that saved colours, album counters and the gift time survive in the key store, and that
 * picture paths lead to real files. The static calls of C_PlayerPrefs and C_Path are given no
 * store, so each test first builds an engine with a StorageSystem on a temporary folder.
 * Restarting swaps the engine but keeps the folder, so a value read afterwards has to come from
 * disk.
 */
#include "game/shell/player_prefs.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/storage_system.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

struct PlayerPrefsTest : ::testing::Test {
  // Declared before the engine and so destroyed after it: the storage never outlives its folder.
  testing_support::TempDir dir;
  std::unique_ptr<Engine> game;
  StorageSystem* storage = nullptr;

  void SetUp() override { Restart(); }
  void Restart() {
    // The old engine must be gone before the new one is built; a plain assignment would construct
    // the second while the first still holds the folder. References taken from prefs() earlier are
    // dead after this.
    game.reset();
    game = std::make_unique<Engine>(std::make_unique<ManualClock>());
    storage = &game->EmplaceSystem<StorageSystem>(dir.Path());
  }
  KeyValueStore& prefs() { return storage->prefs(); }
};

TEST_F(PlayerPrefsTest, FreshInstallCreatesEmptyColourSlotsOnce) {
  EXPECT_FALSE(prefs().Has("Color_0"));
  C_PlayerPrefs::f_InitFrameColor(3);
  EXPECT_TRUE(C_PlayerPrefs::f_GetFirstFrame());
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(C_PlayerPrefs::f_GetUsedColor(i));
    EXPECT_EQ(C_PlayerPrefs::f_GetColor(i), "#FFFFFF");
    // An unused slot must also parse to plain white, not only hold the right text.
    EXPECT_TRUE(SameColor(Color::FromHex(C_PlayerPrefs::f_GetColor(i).c_str()), Color::White()));
  }
  EXPECT_FALSE(prefs().Has("Color_3"));
  C_PlayerPrefs::f_SaveColor(1, Color(1, 0.5f, 0, 0.25f), {0.3f, -0.7f});
  C_PlayerPrefs::f_SetFirstFrame();
  C_PlayerPrefs::f_InitFrameColor(3);  // the keys exist: nothing is reset
  EXPECT_TRUE(C_PlayerPrefs::f_GetUsedColor(1));
  EXPECT_FALSE(C_PlayerPrefs::f_GetFirstFrame());
}

TEST_F(PlayerPrefsTest, SavedColourAndPositionReadBackAfterARestart) {
  C_PlayerPrefs::f_InitFrameColor(2);
  C_PlayerPrefs::f_SaveColor(0, Color(1, 0.5f, 0, 0.25f), {0.3f, -0.7f});
  Restart();
  // Channels are stored as bytes in the order red, green, blue, alpha: 0.5 * 255 = 127.5 rounds to
  // 128, or 80 in hex, and 0.25 * 255 = 63.75 rounds to 64, or 40. The green read back is
  // therefore 128/255, not exactly 0.5.
  EXPECT_EQ(C_PlayerPrefs::f_GetColor(0), "#FF800040");
  Color c = Color::FromHex(C_PlayerPrefs::f_GetColor(0).c_str());
  EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(c.a, 64 / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(C_PlayerPrefs::f_GetColorPosX(0), 0.3f);
  EXPECT_FLOAT_EQ(C_PlayerPrefs::f_GetColorPosY(0), -0.7f);
}

TEST_F(PlayerPrefsTest, AlbumKeysAndGiftTimeAndDefaults) {
  EXPECT_EQ(C_PlayerPrefs::f_GetIndexImageFrame(4), 0);
  C_PlayerPrefs::f_InitAlbom(10);
  // The fallback of 99 differs from the starting values, so a key that was never written cannot
  // pass for one.
  EXPECT_EQ(prefs().GetInt("LastIndex", 99), -1);
  EXPECT_EQ(prefs().GetInt("ImageCount_9", 99), 0);
  prefs().SetInt("LastIndex", 5);
  C_PlayerPrefs::f_InitAlbom(10);
  EXPECT_EQ(prefs().GetInt("LastIndex", 99), 5);
  C_PlayerPrefs::f_SetIndexImageFrame(4, 2);
  EXPECT_EQ(C_PlayerPrefs::f_GetIndexImageFrame(4), 2);
  // The first call finds no stored time, so it stores its argument and returns it; later calls
  // ignore theirs until f_SetTime replaces the value.
  EXPECT_EQ(C_PlayerPrefs::f_GetLastTime("first"), "first");
  EXPECT_EQ(C_PlayerPrefs::f_GetLastTime("second"), "first");
  C_PlayerPrefs::f_SetTime("third");
  EXPECT_EQ(C_PlayerPrefs::f_GetLastTime("x"), "third");
}

TEST_F(PlayerPrefsTest, ClearOnStartErasesKeysButNotFiles) {
  prefs().SetInt("Help", 2);
  ASSERT_TRUE(storage->files().WriteFile("Section_0.json", "{}"));
  GameObject& go = game->scene().CreateObject("prefs");
  auto& pp = go.AddComponent<C_PlayerPrefs>();
  // The flag has to be set before f_Init, which is where the keys are erased.
  pp.m_clear = true;
  pp.f_Init();
  EXPECT_EQ(C_PlayerPrefs::mc_this.get(), &pp);
  EXPECT_FALSE(prefs().Has("Help"));
  EXPECT_TRUE(storage->files().Exists("Section_0.json"));
  EXPECT_EQ(C_Path::f_GetPath("Image_3"), (dir.Path() / "Image_3").string());
}

TEST_F(PlayerPrefsTest, APathAskedForNamesAFileAlreadyOnDisk) {
  // The album hands picture paths on; a picture saved a moment ago must be there to read.
  storage->files().WriteFile("Image_0", std::string(200000, 'p'));
  // This reads by path and not through the storage, so a write still under way would show up as a
  // missing or short file.
  EXPECT_EQ(ReadWholeFile(C_Path::f_GetPath("Image_0"), testing_support::kAnySize).bytes,
            std::string(200000, 'p'));
}

}  // namespace
