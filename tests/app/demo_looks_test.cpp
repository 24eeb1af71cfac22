// The demo's looks from an earlier visit: given through the roster like real work, never over a look a
// player has made, and read from the script as far as it makes sense.
#include "app/demo_looks.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/storage_system.h"
#include "game/characters/character_controller.h"
#include "game/characters/look_samples.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using engine::Color;

namespace {

struct DemoLooks : ::testing::Test {
  testing_support::TempDir dir;
  engine::Engine game{std::make_unique<engine::ManualClock>()};
  C_CharcaterController* roster = nullptr;

  void SetUp() override {
    game.EmplaceSystem<engine::StorageSystem>(dir.Path());
    roster = &game.scene().CreateObject("roster").AddComponent<C_CharcaterController>();
    roster->f_SetStartLooks({looks::StartLook(4, 0), looks::StartLook(6, 1)});
    roster->f_Init();
    roster->f_SetInit();
  }
};

TEST_F(DemoLooks, AFreshClientGetsTheLookAndIsThenOfferedTheFrames) {
  roster->m_idCharacter = 0;
  const DemoLook look{1, Color::FromHex("#f7a8d8"), 0.5f, Color::FromHex("#ff5c9d")};
  GiveEarlierVisit(*roster, look);

  EXPECT_EQ(roster->m_idCharacter, 0);  // the client in use is left alone
  EXPECT_FALSE(roster->f_NewCaracterReturn(1));
  const S_UsedCharacterInfo& saved = roster->s_usedCharacterInfo[1];
  const S_UsedCharacterInfo start = looks::StartLook(6, 1);
  ASSERT_EQ(saved.l_allHair.size(), start.l_allHair.size());
  for (size_t i = 0; i < saved.l_allHair.size(); ++i) {
    EXPECT_EQ(saved.l_allHair[i].mc_color, look.hair) << i;
    EXPECT_FLOAT_EQ(saved.l_allHair[i].m_startSize, std::max(0.3f, start.l_allHair[i].m_startSize * 0.5f)) << i;
    EXPECT_EQ(saved.l_allHair[i].m_startRotation, start.l_allHair[i].m_startRotation) << i;
  }
  EXPECT_EQ(saved.m_colorLipstick, look.lipstick);
  EXPECT_EQ(saved.s_hats, start.s_hats);  // her outfit is her start outfit

  // The look is in her file: a new run reads it back as worked on.
  C_CharcaterController& again = game.scene().CreateObject("again").AddComponent<C_CharcaterController>();
  again.f_SetStartLooks({looks::StartLook(4, 0), looks::StartLook(6, 1)});
  again.f_Init();
  again.f_SetInit();
  EXPECT_EQ(again.s_usedCharacterInfo[1], saved);
}

TEST_F(DemoLooks, APlayersOwnLookIsNeverOverwritten) {
  roster->m_idCharacter = 1;
  roster->f_SetNewCharacterInfo();
  roster->f_SettItem(E_ScrollChoiseCategory::lipstick, Color(0.1f, 0.2f, 0.3f, 1));
  const S_UsedCharacterInfo own = roster->s_usedCharacterInfo[1];
  ASSERT_TRUE(own.m_used);

  testing_support::LogCapture log;
  GiveEarlierVisit(*roster, {1, Color::FromHex("#f7a8d8"), 0.5f, Color::FromHex("#ff5c9d")});
  GiveEarlierVisit(*roster, {7, Color::White(), 1, Color::White()});
  EXPECT_EQ(roster->s_usedCharacterInfo[1], own);
  EXPECT_EQ(log.Count("client 7"), 1);
}

TEST(DemoLooksScript, EntriesAreReadAsFarAsTheyMakeSense) {
  testing_support::LogCapture log;
  EXPECT_TRUE(ParseDemoLooks(nlohmann::json::parse(R"({"steps": []})")).empty());
  EXPECT_TRUE(ParseDemoLooks(nlohmann::json::parse(R"({"earlier_visits": 3})")).empty());
  auto visits = ParseDemoLooks(nlohmann::json::parse(R"({"earlier_visits": [
      "x", {"hair": "#ffffff"}, {"client": 2, "hair": "#ff0000", "length": 9},
      {"client": 4, "lipstick": 5}]})"));
  ASSERT_EQ(visits.size(), 2u);
  EXPECT_EQ(visits[0].client, 2);
  EXPECT_EQ(visits[0].hair, Color(1, 0, 0, 1));
  EXPECT_EQ(visits[0].length, 2.0f);  // no longer than a strand can grow
  EXPECT_EQ(visits[1].lipstick, Color::White());
  EXPECT_GE(log.Count("demo script"), 4);
}

}  // namespace
