// The demo plays the shipped script through injected touches from start to end, with a picture at each
// step it asks for; a broken script is read as far as it goes.
#include "app/demo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/engine_setup.h"
#include "app/scenes.h"
#include "engine/render/image.h"
#include "engine/render/resources.h"
#include "game/characters/character_controller.h"
#include "game/characters/look_file.h"
#include "game/shell/game_manager.h"
#include "known_layout_faults.h"
#include "support/log_capture.h"
#include "support/run_digest.h"
#include "support/temp_dir.h"

namespace {

// The golden run: what the shipped demo leaves behind (every save file, and its album picture) against the
// digests committed beside the fixtures. A change that alters what is saved or shown fails here, so it is
// seen in review; when the change is meant, refresh the digests and commit them with it:
//   SALON_GOLDEN_REFRESH=1 ctest --test-dir build-asan -R Demo.PlaysTheShippedScript
const std::filesystem::path kGoldenFile =
    std::filesystem::path(SALON_TEST_FIXTURES_DIR) / "golden" / "demo_run.json";

void CompareWithTheGoldenRun(const nlohmann::json& digest) {
  if (std::getenv("SALON_GOLDEN_REFRESH")) {
    std::filesystem::create_directories(kGoldenFile.parent_path());
    std::ofstream(kGoldenFile) << digest.dump(2) << "\n";
    GTEST_SKIP() << "golden digests written to " << kGoldenFile;
  }
  std::ifstream in(kGoldenFile);
  const nlohmann::json golden = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(golden.is_discarded()) << kGoldenFile << " cannot be read";
  for (const auto& [name, value] : golden.items())
    EXPECT_EQ(digest.value(name, "missing"), value)
        << name << " differs from the golden run: if the change is meant, refresh it (see the comment above)";
  for (const auto& [name, value] : digest.items())
    EXPECT_TRUE(golden.contains(name)) << name << " is new in the golden run: refresh it if that is meant";
}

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

  // The picture: the album's large view of the photo the demo took, its last picture of what the child
  // made. (The pictures after it show the gift timer, which counts real time, not the run's.)
  nlohmann::json digest = testing_support::DigestDataFolder(dir.Path() / "data");
  const std::optional<engine::Image> album =
      engine::LoadPng(dir.Path() / "shots" / "14_album_frame_style.png");
  ASSERT_TRUE(album.has_value())
      << "the demo no longer takes 14_album_frame_style: pick its last album picture";
  digest["album picture"] = testing_support::CoarseImageDigest(*album);
  CompareWithTheGoldenRun(digest);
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
