// The item scrolls in the real salon, through injected touches: a panel button opens its scroll, a
// picked eyelash shape reaches the client's face and her file (also after a restart), the sticker
// scroll keeps its gift blocks closed while no gift is collected, the jewellery button pulses instead of
// rising, and moving on to another station closes what is open.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>

#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/characters/face_parts.h"
#include "game/characters/look_file.h"
#include "game/instruments/instrument_controller.h"
#include "game/instruments/jewelry_button.h"
#include "game/pickers/scroll_choice_items.h"
#include "game/scene/bg_mover.h"
#include "game/shell/game_random.h"
#include "support/fake_zelk.h"
#include "support/flush_storage.h"
#include "support/gifts_taken.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr int kClient = 1;
constexpr const char* kPanel = "Stage_Salon/Salon/ChoisePanel/";

struct Game : testing_support::ShellGame {
  explicit Game(const std::filesystem::path& data, bool giftsTaken = true)
      : ShellGame(data, 480, 270, giftsTaken) {}

  static std::string Button(int s, int i) { return SalonButton(s, i); }
  void EnterSalon() { ShellGame::EnterSalon(kClient); }
  void GoTo(int station) { GoToStation(station); }
  // The scroll of button `i` of station `s`.
  C_SrollChoiseItems* Scroll(int s, int i) {
    return dynamic_cast<C_SrollChoiseItems*>(ButtonAt(s, i).c_scroll);
  }
  GameObject* Item(C_SrollChoiseItems& s, int id) {
    Transform* t = s.transform().Find("Content/Item_" + std::to_string(id));
    return t ? &t->gameObject() : nullptr;
  }
  A_ButtonInstrument& ButtonAt(int s, int i) {
    return *C_InstrumentController::mc_this->s_gbi.at(s).a_buttonInstrument.at(i);
  }
};

class ItemScrollSalon : public ::testing::Test {
 protected:
  void SetUp() override { GameRandom::Seed(3); }

  S_UsedCharacterInfo File() {
    testing_support::FlushStorage();
    std::ifstream in(dir / LookFileName(kClient));
    std::stringstream text;
    text << in.rdbuf();
    LookRead read = LookFromText(text.str());
    EXPECT_TRUE(read.ok()) << read.Describe();
    return read.info;
  }

  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
};

TEST_F(ItemScrollSalon, APickedEyelashShapeReachesHerFaceAndHerFile) {
  {
    Game g(dir.Path());
    g.EnterSalon();
    g.GoTo(4);
    C_SrollChoiseItems* lashes = g.Scroll(4, 2);
    ASSERT_NE(lashes, nullptr);
    EXPECT_FALSE(lashes->gameObject().activeSelf());
    g.Tap(Game::Button(4, 2));
    g.Seconds(0.5);
    ASSERT_TRUE(lashes->f_IsOpen());
    ASSERT_TRUE(g.ButtonAt(4, 2).m_used);

    g.Tap(std::string(kPanel) + "Scroll_yelashes/Content/Item_4");
    g.Seconds(0.5);
    C_Character& client = *C_CharcaterController::mc_this->c_usedCharacter;
    EXPECT_EQ(client.c_yelashes->m_idShown, 4);
    EXPECT_EQ(File().m_idYelashes, 4);
    // Picking lowers the button, and its scroll closes with it.
    EXPECT_FALSE(g.ButtonAt(4, 2).m_used);
    EXPECT_FALSE(lashes->gameObject().activeSelf());
  }
  Game again(dir.Path());
  again.EnterSalon();
  EXPECT_EQ(C_CharcaterController::mc_this->c_usedCharacter->c_yelashes->m_idShown, 4);
}

TEST_F(ItemScrollSalon, StickerBlocksWaitForGiftsAndAnotherStationClosesTheScroll) {
  // The first gift was collected just now: its block is open, the next one waits a day.
  testing_support::SeedGifts(dir.Path(), 1, std::time(nullptr));
  Game g(dir.Path(), /*giftsTaken=*/false);
  ASSERT_TRUE(g.Until(
      [&] {
        engine::GameObject* close = g.h.scene().Find("GiftWindow/Panel/Close");
        return close && close->activeInHierarchy() && g.TouchOn();
      },
      10));
  g.Seconds(1.0);
  g.Tap("GiftWindow/Panel/Close");  // the window opens by itself while gifts are left
  g.Seconds(1.0);
  g.EnterSalon();
  g.GoTo(6);
  g.Tap(Game::Button(6, 4));
  g.Seconds(0.5);
  C_SrollChoiseItems* stickers = g.Scroll(6, 4);
  ASSERT_NE(stickers, nullptr);
  ASSERT_TRUE(stickers->f_IsOpen());
  ASSERT_NE(dynamic_cast<C_ScrollChoiseItemsBlock*>(stickers), nullptr);
  // Sticker 6 comes with the first gift; 7, 8 and 9 with later ones.
  for (int id = 0; id < 7; ++id) EXPECT_TRUE(g.Item(*stickers, id)->activeSelf()) << id;
  for (int id = 7; id < 10; ++id) EXPECT_FALSE(g.Item(*stickers, id)->activeSelf()) << id;

  g.GoTo(5);
  g.Seconds(0.3);
  EXPECT_FALSE(stickers->gameObject().activeSelf());
  EXPECT_FALSE(g.ButtonAt(6, 4).m_used);
}

TEST_F(ItemScrollSalon, TheJewelleryButtonPulsesInPlace) {
  Game g(dir.Path());
  g.EnterSalon();
  g.GoTo(6);
  auto* jewelry = dynamic_cast<C_JewelryButton*>(&g.ButtonAt(6, 3));
  ASSERT_NE(jewelry, nullptr);
  g.Tap(Game::Button(6, 3));
  float smallest = 2, largest = 0;
  for (int i = 0; i < 150; ++i) {
    g.h.Step();
    const float s = jewelry->transform().localScale().x;
    smallest = std::min(smallest, s), largest = std::max(largest, s);
    EXPECT_EQ(jewelry->transform().localPosition().y, 0) << i;  // it never rises
  }
  EXPECT_TRUE(jewelry->m_used);
  EXPECT_NEAR(largest, 1.1f, 0.01f);
  EXPECT_LT(smallest, 1.05f);
  g.Tap(Game::Button(6, 3));
  g.Seconds(0.5);
  EXPECT_FALSE(jewelry->m_used);
  EXPECT_NEAR(jewelry->transform().localScale().x, 1, 1e-4f);
}

}  // namespace
