// Picking a client as a player does, through injected touches only: a fresh client goes straight to the
// salon with her start look; after work on her hair a second pick shows the two choice frames, where
// "continue" keeps her look and "start again" restores her start look; her file says so each time, a
// restarted game lays her strands out exactly as saved, and a damaged file of one client leaves the
// others alone.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/storage_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/characters/frame_reset_character.h"
#include "game/characters/hairs_controller.h"
#include "game/characters/look_file.h"
#include "game/shell/game_manager.h"
#include "game/shell/game_random.h"
#include "game/shell/shell_scene.h"
#include "game/shell/stage_start.h"
#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"
#include "support/fake_zelk.h"
#include "support/flush_storage.h"
#include "support/headless.h"
#include "support/log_capture.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr int kClient = 2;

// One run of the game on a data folder: the shell scene with the roster, stepped at 60 frames a second.
class Game : public testing_support::ShellGame {
 public:
  using ShellGame::ShellGame;

  // The start stage is open and takes touches.
  bool AtStart() { return Settled(0); }
  // The salon is open, the client has walked in and touch is back on.
  bool InSalon() { return Settled(2); }

  void TapHome() { Tap("UI/LeftAnchor/Button_home"); }
  // Home from the salon, then client `id` picked once the scroll is up; false when the start stage
  // does not open.
  bool HomeAndPick(int id) {
    TapHome();
    if (!Until([&] { return AtStart(); }, 8)) return false;
    Seconds(0.5);  // the pick cards have popped in
    Pick(id);
    return true;
  }
  void Pick(int id) { Tap("Stage_Start/CharacterScroll/Content/Pick_" + std::to_string(id)); }

  C_CharcaterController& roster() { return *C_CharcaterController::mc_this; }
  C_HairsController& hair() { return *C_HairsController::mc_this; }
  C_MG_Start& start() { return *C_MG_Start::mc_this; }
  // Both frames are up and take taps (their colliders come on when their pop-in ends).
  bool FramesShown() {
    for (const auto& frame : start().c_buttonCharacter)
      if (!frame->gameObject().activeSelf() || !frame->mc_collider->enabled()) return false;
    return true;
  }
};

class RosterFlow : public ::testing::Test {
 protected:
  void SetUp() override { GameRandom::Seed(3); }

  std::unique_ptr<Game> Start(int width = 320, int height = 180) {
    auto game = std::make_unique<Game>(dir.Path(), width, height);
    EXPECT_TRUE(game->Until([&] { return game->AtStart(); }, 10));
    game->Seconds(0.5);  // the pick cards have popped in
    return game;
  }

  // Client `id`'s file as read back, or empty when there is none.
  std::optional<S_UsedCharacterInfo> File(int id) {
    testing_support::FlushStorage();
    std::ifstream in(dir / LookFileName(id));
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    LookRead read = LookFromText(text.str());
    EXPECT_TRUE(read.ok()) << read.Describe();
    return read.info;
  }

  // Work on the client's hair as an instrument would: every strand recoloured, the even ones cut short,
  // then the stroke is committed.
  static void WorkOnHair(Game& g) {
    C_HairsController& hair = g.hair();
    for (size_t i = 0; i < hair.f_StrandCount(); ++i) {
      C_Hair& s = *hair.c_hair[i];
      s.f_SetColor(Color::FromHex("#7cc8ff"));
      if (i % 2 == 0) s.f_Scissors(s.mt_trans->position() + Vec3(0, -0.12f, 0));
    }
    hair.f_DoneWorkInstrument();
  }

  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
};

TEST_F(RosterFlow, PickWorkHomeThenContinueOrStartAgain) {
  auto game = Start();
  Game& g = *game;
  const std::vector<S_HairStartPosInfo> startHair = g.hair().f_GetHairInfo(kClient);

  // First start: a fresh client goes straight to the salon, reset to her start look.
  EXPECT_FALSE(File(kClient));
  g.Pick(kClient);
  ASSERT_TRUE(g.Until([&] { return g.InSalon(); }, 8));
  EXPECT_FALSE(g.FramesShown());
  ASSERT_TRUE(File(kClient));
  EXPECT_FALSE(File(kClient)->m_used);
  EXPECT_EQ(File(kClient)->l_allHair, startHair);
  C_Character& figure = *g.roster().c_character[kClient];
  EXPECT_EQ(g.roster().c_usedCharacter.get(), &figure);
  EXPECT_TRUE(figure.gameObject().activeInHierarchy());
  EXPECT_EQ(figure.transform().parent(), &g.h.scene().Find("Stage_Salon/ClientSeat")->transform());
  EXPECT_EQ(g.hair().f_Client(), kClient);
  EXPECT_EQ(g.hair().f_GetRecords(), startHair);
  EXPECT_TRUE(g.hair().gameObject().activeInHierarchy());
  EXPECT_EQ(g.hair().c_hair[0]->ms_hair->maskInteraction(), MaskInteraction::None);
  // Her hair hangs from her own head.
  EXPECT_TRUE(g.hair().transform().IsChildOf(figure.transform()));
  for (int other = 0; other < 6; ++other) {
    if (other == kClient) continue;
    EXPECT_FALSE(g.roster().c_character[other]->gameObject().activeInHierarchy()) << other;
  }

  // She has walked in to her seat and looks at the finger while an instrument works on her.
  EXPECT_NEAR(figure.transform().localPosition().x, 0, 1e-5f);
  EXPECT_NEAR(figure.transform().localScale().x, 0.8f, 1e-5f);
  {
    const Vec3 head = figure.c_headAndPupil->transform().position();
    const Vec3 at = Camera::main()->WorldToScreen(head + Vec3(0.6f, 0.4f, 0));
    Input::InjectTouch(0, TouchAction::Down, {at.x, at.y});
    figure.f_SetWorkInstrument(true, E_Instrument::combo);
    for (int f = 0; f < 60; ++f) {
      g.h.Step();
      figure.f_WorkInstrument();
    }
    const Vec3 look = figure.c_headAndPupil->c_pupil[0]->transform().localPosition();
    EXPECT_GT(look.x, 0);
    EXPECT_GT(look.y, 0);
    Input::InjectTouch(0, TouchAction::Up, {at.x, at.y});
    figure.f_SetWorkInstrument(false, E_Instrument::combo);
    g.h.Step(2);
  }

  WorkOnHair(g);
  const std::vector<S_HairStartPosInfo> worked = g.hair().f_GetRecords();
  ASSERT_NE(worked, startHair);
  ASSERT_TRUE(File(kClient)->m_used);

  // Home, pick her again: the two frames, her saved look (hair included) in the right one, masked.
  ASSERT_TRUE(g.HomeAndPick(kClient));
  ASSERT_TRUE(g.Until([&] { return g.FramesShown() && g.TouchOn(); }, 4));
  EXPECT_EQ(g.manager->a_usedLevel, g.manager->a_levels[0]);
  EXPECT_FALSE(g.start().mg_chcracterScroll->activeSelf());
  Transform* rightSlot = &g.h.scene().Find("Stage_Start/Frame_Last/FigureSlot")->transform();
  Transform* leftSlot = &g.h.scene().Find("Stage_Start/Frame_New/FigureSlot")->transform();
  EXPECT_EQ(figure.transform().parent(), rightSlot);
  EXPECT_TRUE(figure.gameObject().activeInHierarchy());
  EXPECT_EQ(g.start().a_characterAnim[kClient]->transform().parent(), leftSlot);
  EXPECT_TRUE(g.start().a_characterAnim[kClient]->gameObject().activeInHierarchy());
  EXPECT_EQ(g.hair().f_GetRecords(), worked);
  EXPECT_TRUE(g.hair().transform().IsChildOf(figure.transform()));
  EXPECT_EQ(g.hair().c_hair[0]->ms_hair->maskInteraction(), MaskInteraction::VisibleInsideMask);
  GameObject* back = g.h.scene().Find("UI/LeftAnchor/Button_returnChoise");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->activeSelf());

  // Back to the scroll without choosing: the frames and her figures go, nothing is written.
  g.Seconds(0.5);  // the button has popped in
  g.Tap("UI/LeftAnchor/Button_returnChoise");
  ASSERT_TRUE(g.Until([&] { return g.TouchOn() && g.start().mg_chcracterScroll->activeSelf(); }, 4));
  g.Seconds(0.5);
  EXPECT_EQ(g.manager->a_usedLevel, g.manager->a_levels[0]);
  EXPECT_FALSE(g.FramesShown());
  EXPECT_FALSE(figure.gameObject().activeInHierarchy());
  EXPECT_FALSE(back->activeSelf());
  EXPECT_EQ(File(kClient)->l_allHair, worked);
  EXPECT_TRUE(File(kClient)->m_used);
  g.Pick(kClient);
  ASSERT_TRUE(g.Until([&] { return g.FramesShown() && g.TouchOn(); }, 4));

  // Continue: her look is kept.
  g.Tap("Stage_Start/Frame_Last");
  ASSERT_TRUE(g.Until([&] { return g.InSalon(); }, 8));
  EXPECT_EQ(g.hair().f_GetRecords(), worked);
  EXPECT_TRUE(File(kClient)->m_used);
  EXPECT_EQ(File(kClient)->l_allHair, worked);
  EXPECT_EQ(g.hair().c_hair[0]->ms_hair->maskInteraction(), MaskInteraction::None);

  // Start again: her start look, in the salon and in her file.
  ASSERT_TRUE(g.HomeAndPick(kClient));
  ASSERT_TRUE(g.Until([&] { return g.FramesShown() && g.TouchOn(); }, 4));
  g.Tap("Stage_Start/Frame_New");
  ASSERT_TRUE(g.Until([&] { return g.InSalon(); }, 8));
  EXPECT_EQ(g.hair().f_GetRecords(), startHair);
  EXPECT_FALSE(File(kClient)->m_used);
  EXPECT_EQ(File(kClient)->l_allHair, startHair);

  // A client reset but not worked on stays fresh: no frames next time.
  ASSERT_TRUE(g.HomeAndPick(kClient));
  ASSERT_TRUE(g.Until([&] { return g.InSalon(); }, 8));
  EXPECT_FALSE(g.FramesShown());
}

// What a strand shows: its form, colouring, picture and colour, its pivot's turn and flip, and its length
// (its depth is saved as a whole number, which the records compare). The picture is named, so two runs
// (with their own textures) compare.
struct DrawnStrand {
  E_Instrument form;
  int gradient;
  std::string picture;
  Color shown;
  Quat turn;
  Vec3 pivotScale, strandScale;
  bool wet;
  bool operator==(const DrawnStrand&) const = default;
};
std::vector<DrawnStrand> Drawn(C_HairsController& hair) {
  std::vector<DrawnStrand> out;
  for (size_t i = 0; i < hair.f_StrandCount(); ++i) {
    const C_Hair& s = *hair.c_hair[i];
    out.push_back({s.e_hairPlase, s.m_idGardient, s.ms_hair->sprite() ? s.ms_hair->sprite()->name() : "",
                   s.ms_hair->color(), s.mt_transParent->localRotation(), s.mt_transParent->localScale(),
                   s.mt_trans->localScale(), s.f_Wet()});
  }
  return out;
}

TEST_F(RosterFlow, ARestartedGameRestoresTheStrandsExactly) {
  std::vector<S_HairStartPosInfo> worked;
  std::vector<DrawnStrand> drawn;
  {
    auto game = Start();
    game->Pick(kClient);
    ASSERT_TRUE(game->Until([&] { return game->InSalon(); }, 8));
    // Irons and a gradient on some strands, a shower on all, then the colour and the cut.
    C_HairsController& hair = game->hair();
    for (size_t i = 0; i < hair.f_StrandCount(); ++i) {
      C_Hair& s = *hair.c_hair[i];
      if (i % 3 == 1) s.f_SetPlaice(E_Instrument::hair_iron_3);
      s.f_Shower(Vec2(s.mt_trans->position()));
    }
    WorkOnHair(*game);
    for (size_t i = 0; i < hair.f_StrandCount(); i += 4) hair.c_hair[i]->f_SetGradient(1);
    hair.f_DoneWorkInstrument();
    game->Seconds(6);  // dry again
    worked = hair.f_GetRecords();
    drawn = Drawn(hair);
  }
  ASSERT_EQ(File(kClient)->l_allHair, worked);
  ASSERT_FALSE(drawn.empty());
  EXPECT_NE(drawn[0].picture, "");

  auto game = Start();
  Game& g = *game;
  g.Pick(kClient);
  ASSERT_TRUE(g.Until([&] { return g.FramesShown() && g.TouchOn(); }, 4));
  EXPECT_EQ(g.hair().f_GetRecords(), worked);
  g.Tap("Stage_Start/Frame_Last");
  ASSERT_TRUE(g.Until([&] { return g.InSalon(); }, 8));
  EXPECT_EQ(g.hair().f_GetRecords(), worked);
  EXPECT_EQ(File(kClient)->l_allHair, worked);
  const std::vector<DrawnStrand> again = Drawn(g.hair());
  ASSERT_EQ(again.size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(again[i], drawn[i]) << "strand " << i;
}

TEST_F(RosterFlow, ADamagedFileMakesThatClientFreshAndLeavesTheOthers) {
  std::vector<S_HairStartPosInfo> worked;
  {
    auto game = Start();
    game->Pick(kClient);
    ASSERT_TRUE(game->Until([&] { return game->InSalon(); }, 8));
    WorkOnHair(*game);
    worked = game->hair().f_GetRecords();
  }
  std::ofstream(dir / LookFileName(4)) << "{\"m_used\":true,\"l_allHair\":[{\"e_hairForm\":";

  testing_support::LogCapture log;
  auto game = Start();
  Game& g = *game;
  EXPECT_GE(log.Count(LookFileName(4)), 1);
  testing_support::FlushStorage();
  EXPECT_TRUE(std::filesystem::exists(dir / (LookFileName(4) + ".bad")));
  // Client 4 starts fresh: straight to the salon with her start look.
  g.Pick(4);
  ASSERT_TRUE(g.Until([&] { return g.InSalon(); }, 8));
  EXPECT_FALSE(g.FramesShown());
  EXPECT_EQ(g.hair().f_GetRecords(), g.hair().f_GetHairInfo(4));
  EXPECT_FALSE(File(4)->m_used);
  // Client 2 still has her look.
  ASSERT_TRUE(g.HomeAndPick(kClient));
  ASSERT_TRUE(g.Until([&] { return g.FramesShown() && g.TouchOn(); }, 4));
  EXPECT_EQ(g.hair().f_GetRecords(), worked);

  // The system back key leaves the frames for the scroll, as the back button does.
  g.Seconds(0.5);
  Input::InjectKey(SDLK_ESCAPE);
  ASSERT_TRUE(g.Until([&] { return g.TouchOn() && g.start().mg_chcracterScroll->activeSelf(); }, 4));
  EXPECT_EQ(g.manager->a_usedLevel, g.manager->a_levels[0]);
  EXPECT_EQ(zelk.Count("AppQuitTry"), 0);
}

// The pick cards, the seated client's hair and the two frames fit the screen, and the frames keep clear of
// each other and of the back button,
// on landscape and portrait screens from a tablet's shape to a tall phone's.
TEST_F(RosterFlow, CardsClientAndFramesFitEveryScreenShape) {
  struct Case {
    int width, height;
  };
  for (Case c : {Case{320, 180}, Case{180, 320}, Case{180, 390}, Case{240, 180}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    auto game = Start(c.width, c.height);
    Game& g = *game;
    const RectF view = Camera::main()->VisibleWorldRect();
    auto inView = [&](const RectF& r) {
      return r.x >= view.x - 1e-4f && r.xMax() <= view.xMax() + 1e-4f && r.y >= view.y - 1e-4f &&
             r.yMax() <= view.yMax() + 1e-4f;
    };
    auto bounds = [&](const std::string& path) {
      GameObject* go = g.h.scene().Find(path);
      EXPECT_NE(go, nullptr) << path;
      auto* sr = go ? go->GetComponent<SpriteRenderer>() : nullptr;
      return sr ? sr->bounds() : RectF{};
    };
    // The first card is whole on the screen, top to bottom.
    const RectF card = bounds("Stage_Start/CharacterScroll/Content/Pick_0");
    EXPECT_GT(card.height, 0.5f);
    EXPECT_TRUE(inView(card));

    // The client with the widest hair, seated in the salon: every strand on the screen, side to side.
    g.Pick(1);
    ASSERT_TRUE(g.Until([&] { return g.InSalon(); }, 8));
    for (size_t i = 0; i < g.hair().f_StrandCount(); ++i) {
      const RectF strand = g.hair().c_hair[i]->ms_hair->bounds();
      EXPECT_GE(strand.x, view.x) << i;
      EXPECT_LE(strand.xMax(), view.xMax()) << i;
    }

    // A client with a saved look: her two frames.
    ASSERT_TRUE(g.HomeAndPick(0));
    ASSERT_TRUE(g.Until([&] { return g.InSalon(); }, 8));
    WorkOnHair(g);
    ASSERT_TRUE(g.HomeAndPick(0));
    ASSERT_TRUE(g.Until([&] { return g.FramesShown() && g.TouchOn(); }, 4));
    g.Seconds(0.5);
    const RectF fresh = bounds("Stage_Start/Frame_New/Border");
    const RectF last = bounds("Stage_Start/Frame_Last/Border");
    const RectF back = bounds("UI/LeftAnchor/Button_returnChoise");
    EXPECT_TRUE(inView(fresh));
    EXPECT_TRUE(inView(last));
    EXPECT_FALSE(fresh.Overlaps(last));
    EXPECT_FALSE(back.Overlaps(fresh));
    EXPECT_FALSE(back.Overlaps(last));
    // Her figures stand inside their frames.
    EXPECT_TRUE(fresh.Contains(Vec2(g.start().a_characterAnim[0]->transform().position())));
    EXPECT_TRUE(last.Contains(Vec2(g.roster().c_character[0]->transform().position())));
  }
}

}  // namespace
