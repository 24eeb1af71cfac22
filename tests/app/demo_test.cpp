// The demo plays the shipped script through injected touches from start to end, with a picture at each
// step it asks for; a broken script is read as far as it goes.
#include "app/demo.h"

#include <gtest/gtest.h>

#include "app/engine_setup.h"
#include "app/scenes.h"
#include "engine/render/resources.h"
#include "game/characters/character_controller.h"
#include "game/characters/look_file.h"
#include "game/shell/game_manager.h"
#include "known_layout_faults.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// The same run holds every step to the layout rules (known_layout_faults.h).
TEST(Demo, PlaysTheShippedScriptToTheEndWithItsScreenshots) {
  testing_support::TempDir dir;
  AppOptions o;
  o.headless = true;
  o.width = 320;
  o.height = 180;
  o.dataDir = (dir.Path() / "data").string();
  o.demo = true;
  o.screenshotsDir = (dir.Path() / "shots").string();
  o.layoutCheckDir = testing_support::LayoutFaultPictures(o.width, o.height);
  auto engine = MakeEngine(o);
  RegisterAppScenes(*engine);
  engine->scenes().Load(kPreloaderScene);
  RunFrames(*engine, o);
  C_GameMananger* manager = C_GameMananger::mc_this.get();
  ASSERT_NE(manager, nullptr);
  DemoSystem* demo = engine->GetSystem<DemoSystem>();
  EXPECT_TRUE(demo->done());
  EXPECT_EQ(demo->skipped(), 0);
  testing_support::ExpectOnlyKnownLayoutFaults(*demo, o.width, o.height, o.layoutCheckDir);
  ASSERT_GE(demo->written().size(), 4u);
  for (const std::string& f : demo->written()) EXPECT_TRUE(std::filesystem::exists(f)) << f;
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "shots" / "06_album.png"));
  EXPECT_EQ(manager->a_usedLevel, manager->a_levels[0]);  // the script ends back at the start

  // The script picked a new client and worked on her hair with every instrument (her file holds the
  // strokes); picked again, she offered her frames and "continue" kept her look.
  C_CharcaterController* roster = C_CharcaterController::mc_this.get();
  ASSERT_NE(roster, nullptr);
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / LookFileName(1)));
  EXPECT_FALSE(roster->f_NewCaracterReturn(1));
  const S_UsedCharacterInfo worked = roster->f_GetCharacterInfo(roster->s_startCharacterInfo[1], 1);
  EXPECT_NE(worked.l_allHair, roster->s_startCharacterInfo[1].l_allHair);
  EXPECT_EQ(roster->s_usedCharacterInfo[1].l_allHair, worked.l_allHair);
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "shots" / "11_pick_a_client_seen_before.png"));
}

TEST(Demo, ABrokenScriptIsReadAsFarAsItGoes) {
  testing_support::LogCapture log;
  EXPECT_TRUE(DemoSystem::ParseScript(nlohmann::json::array()).empty());
  EXPECT_TRUE(DemoSystem::ParseScript(nlohmann::json::parse(R"({"steps": 3})")).empty());
  auto steps = DemoSystem::ParseScript(nlohmann::json::parse(
      R"({"steps": [7, {"name": "../up", "tap": "x", "wait": "soon"}, {"drag": "y", "by": [0.5, 0]}]})"));
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].name, "___up");  // a name is a file name: no way out of the folder
  EXPECT_EQ(steps[0].wait, 0.5);
  EXPECT_EQ(steps[1].dragBy.x, 0.5f);
  EXPECT_GE(log.Count("demo script"), 2);
}

}  // namespace
