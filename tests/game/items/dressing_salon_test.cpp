// The whole game with its shipped scene data: start outfits on the start screen, and an item picked from
// a dressing station's scroll worn in the salon, kept in her file and worn again after a restart.
#include <gtest/gtest.h>

#include "game/characters/character_controller.h"
#include "game/items/items_controller.h"
#include "game/scene/bg_mover.h"
#include "game/shell/game_random.h"
#include "support/fake_zelk.h"
#include "support/flush_storage.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

namespace {

constexpr int kClient = 2;

struct Game : testing_support::ShellGame {
  explicit Game(const std::filesystem::path& data) : ShellGame(data, 480, 270) {}

  void EnterSalon(bool continueHerLook) {
    // Waits for the start screen to settle, ten seconds at most. A failure here returns from
    // EnterSalon only, not from the test that called it.
    ASSERT_TRUE(Until([&] { return Settled(0); }, 10));
    Seconds(0.5);
    Tap("Stage_Start/CharacterScroll/Content/Pick_" + std::to_string(kClient));
    Seconds(1.5);
    // The saved look is continued by tapping its frame; without the tap the game must reach the
    // salon by itself.
    if (continueHerLook) Tap("Stage_Start/Frame_Last");
    ASSERT_TRUE(Until([&] { return Settled(2); }, 10));
  }
  // What the first salon holder of `category` shows, by sprite name.
  std::vector<std::string> Worn(int category) {
    std::vector<std::string> out;
    auto* owner = C_ItemsController::mc_this->s_usedItems.c_itemsInfo.at(category).c_items.at(0).get();
    for (engine::GameObject* child : owner->f_GetChildObj()) {
      auto* sr = child->GetComponent<engine::SpriteRenderer>();
      // A child without a sprite still adds an entry, so the size of the list is the number of
      // children.
      out.push_back(sr && sr->sprite() ? sr->sprite()->name() : "(none)");
    }
    return out;
  }
};

struct DressingSalon : ::testing::Test {
  void SetUp() override { GameRandom::Seed(11); }
  // The folder belongs to the fixture, so it outlasts each Game made in a test and carries the
  // files from one to the next.
  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
};

TEST_F(DressingSalon, EveryStartClientWearsADressAndTrousers) {
  Game g(dir.Path());
  ASSERT_TRUE(g.Until([&] { return g.Settled(0); }, 10));
  C_ItemsController* items = C_ItemsController::mc_this.get();
  ASSERT_NE(items, nullptr);
  // One group of items per client, so the loop below covers them all.
  ASSERT_EQ(items->s_items.size(), C_CharcaterController::mc_this->c_character.size());
  for (const S_ItemsGroupGeneral& group : items->s_items)
    for (int category : {4, 5})
      for (const auto& owner : group.c_itemsInfo.at(category).c_items) {
        ASSERT_TRUE(owner) << group.ms_name;
        EXPECT_EQ(owner->f_GetChildObj().size(), 1u) << group.ms_name << " category " << category;
        EXPECT_TRUE(owner->gameObject().activeInHierarchy()) << group.ms_name;
      }
}

TEST_F(DressingSalon, AHatFromTheScrollIsWornSavedAndWornAgain) {
  {
    // The block ends the first game before the second is built on the same folder. The flush comes
    // while the first is still running, so her file is written by then.
    Game g(dir.Path());
    g.EnterSalon(false);
    g.Tap("Stage_Salon/Salon/Tabs/Tab_6");
    g.Seconds(0.7);
    ASSERT_EQ(C_BGMuver::mc_this->m_idPos, 6);
    // She may already wear something in this category, so the check is for one more and not for a
    // fixed number.
    const size_t before = g.Worn(1).size();
    g.Tap("Stage_Salon/Salon/Table/Station_6/Slot_1/Button_1");
    g.Seconds(0.6);
    g.Tap("Stage_Salon/Salon/ChoisePanel/Scroll_hats/Content/Item_3");
    g.Seconds(0.5);
    ASSERT_EQ(g.Worn(1).size(), before + 1);
    EXPECT_EQ(g.Worn(1).back(), "Sprite/Hats/hat_3");
    testing_support::FlushStorage();
  }
  Game again(dir.Path());
  again.EnterSalon(true);
  // Checked first because back() must not be called on an empty list.
  ASSERT_FALSE(again.Worn(1).empty());
  EXPECT_EQ(again.Worn(1).back(), "Sprite/Hats/hat_3");
}

}  // namespace
