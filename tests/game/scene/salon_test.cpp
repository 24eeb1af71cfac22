// The salon played as a player does, through injected touches on the real game scene: the station strip
// and its swipe, the first-play hints and their memory, the instrument buttons rising and returning with
// their instruments, strokes of every instrument on the client's strands saved across a restart, and
// the touches that must never lose or fake a stroke (a second finger, a lift off the screen, a focus
// loss, a stroke while the screen fades).
#include <gtest/gtest.h>

#include <cmath>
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
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/characters/face_parts.h"
#include "game/characters/hair.h"
#include "game/characters/hairs_controller.h"
#include "game/characters/look_file.h"
#include "game/instruments/choice_button_group.h"
#include "game/instruments/combo.h"
#include "game/instruments/hair_dryer.h"
#include "game/instruments/hair_iron.h"
#include "game/instruments/instrument_controller.h"
#include "game/instruments/scissor.h"
#include "game/instruments/shampoo.h"
#include "game/instruments/shampoo_grow.h"
#include "game/instruments/shower.h"
#include "game/instruments/spray_group.h"
#include "game/instruments/towel.h"
#include "game/scene/bg_mover.h"
#include "game/scene/chair.h"
#include "game/scene/radio.h"
#include "game/scene/salon_clock.h"
#include "game/scene/sky.h"
#include "game/scene/sun.h"
#include "game/shell/game_manager.h"
#include "game/shell/game_random.h"
#include "game/shell/help.h"
#include "game/shell/shell_scene.h"
#include "game/shell/sound.h"
#include "game/shell/stage_game.h"
#include "game/shell/touch_controller.h"
#include "support/fake_zelk.h"
#include "support/flush_storage.h"
#include "support/headless.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr int kClient = 1;
constexpr const char* kTable = "Stage_Salon/Salon/Table";

// The salon's helpers over one run of the game (480x270).
class Game : public testing_support::ShellGame {
 public:
  explicit Game(const std::filesystem::path& data) : ShellGame(data, 480, 270) {}

  static std::string Button(int s, int i) { return SalonButton(s, i); }
  static std::string Tab(int s) { return SalonTab(s); }
  void GoTo(int station) { GoToStation(station); }

  C_BGMuver& stationMover() { return *C_BGMuver::mc_this; }
  C_InstrumentController& ctrl() { return *C_InstrumentController::mc_this; }
  C_HairsController& hair() { return *C_HairsController::mc_this; }
  C_CharcaterController& roster() { return *C_CharcaterController::mc_this; }
  A_ButtonInstrument& ButtonAt(int s, int i) { return *ctrl().s_gbi.at(s).a_buttonInstrument.at(i); }
  std::vector<A_Instrument*> Active() {
    std::vector<A_Instrument*> out;
    for (A_Instrument* a : ctrl().a_instrument)
      if (a && a->gameObject().activeSelf()) out.push_back(a);
    return out;
  }

  // A horizontal pass across the strands, a little below their roots, and a pass down through them.
  std::vector<Vec2> Across(float below = 0.15f, int n = 30) {
    float minX = 1e9f, maxX = -1e9f, y = 0;
    for (size_t i = 0; i < hair().f_StrandCount(); ++i) {
      Vec3 p = hair().c_hair[i]->mt_trans->position();
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), y += p.y;
    }
    y = y / static_cast<float>(hair().f_StrandCount()) - below;
    std::vector<Vec2> out;
    for (int i = 0; i <= n; ++i) out.push_back({minX - 0.2f + (maxX - minX + 0.4f) * i / n, y});
    return out;
  }
};

class Salon : public ::testing::Test {
 protected:
  void SetUp() override { GameRandom::Seed(5); }

  std::unique_ptr<Game> Run() { return std::make_unique<Game>(dir.Path()); }

  std::optional<S_UsedCharacterInfo> File(int id) {
    testing_support::FlushStorage();  // the saves go to disk on the storage's own thread
    std::ifstream in(dir / LookFileName(id));
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    LookRead read = LookFromText(text.str());
    EXPECT_TRUE(read.ok()) << read.Describe();
    return read.info;
  }

  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
};

TEST_F(Salon, TheStripLaysOutAboveTheBannerAndSwipesOneStationAtATime) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon(kClient);
  C_BGMuver& m = g.stationMover();
  ASSERT_EQ(m.f_StationCount(), 8);
  const float right = Camera::main()->VisibleWorldRect().width / 2;
  EXPECT_EQ(m.m_idPos, 0);
  // The table sits above the banner (0.1 of the screen in the fake), each next group 2.5 half-widths on.
  EXPECT_NEAR(m.mt_table->position().y, -0.62f - 0.115f + 2 * 0.1f, 1e-4f);
  for (int i = 1; i < 8; ++i) {
    EXPECT_NEAR(m.f_StepsTable()[i], m.f_StepsTable()[i - 1] - 2.5f * right, 1e-4f);
    EXPECT_NEAR(m.mt_instrument[i]->position().x - m.mt_instrument[i - 1]->position().x, 2.5f * right, 1e-4f);
  }
  // The backdrop travels in equal steps and ends with its right edge on the screen's right edge.
  const float travel = m.f_StepsBG().front() - m.f_StepsBG().back();
  EXPECT_NEAR(travel, 7.0f - 2 * right, 1e-3f);

  struct Case {
    const char* name;
    int from;
    Vec2 press, release;
    int expected;
  };
  const Case cases[] = {
      {"a long swipe left along the bottom goes on", 0, {0.6f, -0.8f}, {-0.2f, -0.8f}, 1},
      {"a long swipe right goes back", 1, {-0.4f, -0.85f}, {0.4f, -0.85f}, 0},
      {"no station before the first", 0, {-0.4f, -0.85f}, {0.4f, -0.85f}, 0},
      {"no station after the last", 7, {0.6f, -0.8f}, {-0.2f, -0.8f}, 7},
      {"too short", 0, {0.3f, -0.8f}, {-0.15f, -0.8f}, 0},
      {"begun above the bottom band", 0, {0.6f, -0.3f}, {-0.2f, -0.8f}, 0},
      {"ended above the bottom band", 0, {0.6f, -0.8f}, {-0.2f, -0.35f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (m.m_idPos != c.from) g.GoTo(c.from);
    g.Stroke({c.press, (c.press + c.release) * 0.5f, c.release});
    g.Seconds(0.7);
    EXPECT_EQ(m.m_idPos, c.expected);
    // Arrived: the station's group is on the screen's centre line, the backdrop at its step.
    EXPECT_NEAR(m.mt_instrument[c.expected]->position().x, 0, 1e-3f);
    EXPECT_NEAR(m.mt_bg->position().x, m.f_StepsBG()[c.expected], 1e-3f);
    EXPECT_TRUE(g.TouchOn());
  }

  // A tab pressed while the strip moves does nothing: input is off until it arrives.
  g.GoTo(0);
  g.Tap(Game::Tab(2));
  g.Tap(Game::Tab(5));
  g.Seconds(0.7);
  EXPECT_EQ(m.m_idPos, 2);
  EXPECT_TRUE(m.c_button[2]->f_Used());
  EXPECT_FALSE(m.c_button[5]->f_Used());

  // The chair follows the station; from 1 to 2 it stays where it is (both wash and style her up close);
  // at 5 it stands before the mirror.
  C_Chair& chair = *g.ctrl().c_chair;
  g.GoTo(4);
  EXPECT_EQ(chair.m_activ, 1);
  g.GoTo(7);
  EXPECT_EQ(chair.m_activ, 3);
  EXPECT_NEAR(chair.transform().localPosition().x, C_Chair::kLeftX, 1e-4f);
  g.GoTo(5);
  EXPECT_EQ(chair.m_activ, C_Chair::kMirror);
  g.GoTo(1);
  g.Tap(Game::Tab(2));
  EXPECT_FALSE(chair.IsRoutineRunning("IEMuve"));
  EXPECT_EQ(chair.m_activ, 0);
}

TEST_F(Salon, TheRadioMovesTheMusicOnAndItsNotesFollowTheTrack) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon(kClient);
  C_Sound& sound = *C_Sound::mc_this;
  ASSERT_NE(C_MG_Game::mc_this->c_radio, nullptr);
  GameObject& notes = *C_MG_Game::mc_this->c_radio->mg_particle;
  EXPECT_EQ(notes.activeSelf(), sound.f_GetWorkSound());
  // Every track in turn, back to the first: the notes show exactly while a track counts as playing.
  const int first = sound.m_idBg;
  bool sawQuiet = false, sawPlaying = false;
  for (int i = 0; i < 6; ++i) {
    g.Tap("Stage_Salon/Salon/Backdrop/Radio");
    g.Tap("Stage_Salon/Salon/Backdrop/Radio");  // while it switches, a second tap changes nothing
    g.Seconds(0.6);
    EXPECT_EQ(notes.activeSelf(), sound.f_GetWorkSound()) << i;
    (sound.f_GetWorkSound() ? sawPlaying : sawQuiet) = true;
    if (sound.m_idBg == first) break;
  }
  EXPECT_EQ(sound.m_idBg, first);
  EXPECT_TRUE(sawPlaying);
  EXPECT_TRUE(sawQuiet);
}

TEST(SalonClock, TheHandsShowTheLocalTime) {
  testing_support::Headless h;
  GameObject& go = h.scene().CreateObject("Clock");
  auto& clock = go.AddComponent<C_Time>();
  for (size_t i = 0; i < 3; ++i)
    clock.mt_arrowTime[i] = &h.scene().CreateObject("Hand", &go.transform()).transform();
  LocalDateTime t;
  t.hour = 15, t.minute = 20, t.second = 45;
  clock.f_SetTime(t);
  // −450°, −120° and −270° about the viewing axis: the hands point right, down-right and left.
  const Vec3 expected[3] = {
      {1, 0, 0}, {std::sin(glm::radians(120.0f)), std::cos(glm::radians(120.0f)), 0}, {-1, 0, 0}};
  for (size_t i = 0; i < 3; ++i) {
    Vec3 up = clock.mt_arrowTime[i]->localRotation() * Vec3(0, 1, 0);
    EXPECT_NEAR(up.x, expected[i].x, 1e-4f) << i;
    EXPECT_NEAR(up.y, expected[i].y, 1e-4f) << i;
  }
}

TEST(SalonSky, CloudsDriftLeftAndComeBackOnTheRightWithNewSizeSpeedAndHeight) {
  testing_support::Headless h;
  GameRandom::Seed(9);
  GameObject& go = h.scene().CreateObject("Sky");
  auto& sky = go.AddComponent<C_Sky>();
  sky.m_pos = {-0.5f, 0.5f, 0.1f, 0.3f};
  for (int i = 0; i < 3; ++i)
    sky.mt_cloud.push_back(&h.scene().CreateObject("Cloud", &go.transform()).transform());
  sky.f_Init();
  EXPECT_FALSE(go.activeSelf());
  sky.f_ActivSky();
  std::vector<float> lastX(3);
  int wrapped = 0;
  for (int frame = 0; frame < 60 * 25; ++frame) {  // long enough for every cloud to cross
    for (size_t i = 0; i < 3; ++i) lastX[i] = sky.mt_cloud[i]->localPosition().x;
    h.Step();
    for (size_t i = 0; i < 3; ++i) {
      const Vec3 p = sky.mt_cloud[i]->localPosition();
      EXPECT_NEAR(p.z, -0.1f - 0.01f * static_cast<float>(i), 1e-6f);
      EXPECT_GE(p.y, 0.1f - 1e-6f);
      EXPECT_LE(p.y, 0.3f + 1e-6f);
      EXPECT_GE(sky.m_speed[i], C_Sky::kMinSpeed);
      EXPECT_LE(sky.m_speed[i], C_Sky::kMaxSpeed);
      const float scale = sky.mt_cloud[i]->localScale().x;
      EXPECT_GE(scale, C_Sky::kMinScale - 1e-6f);
      EXPECT_LE(scale, C_Sky::kMaxScale + 1e-6f);
      if (p.x > lastX[i]) {
        ++wrapped;
        EXPECT_FLOAT_EQ(p.x, 0.5f);
      } else {
        EXPECT_LT(p.x, lastX[i]);  // always drifting left
      }
    }
  }
  EXPECT_GE(wrapped, 3);
}

TEST(SalonSky, TheSunSwaysAndBreathesInTenSecondCyclesOfNewValues) {
  testing_support::Headless h;
  GameRandom::Seed(4);
  auto& sun = h.scene().CreateObject("Sun").AddComponent<C_Sun>();
  sun.f_Init();
  sun.f_Activ();
  std::vector<float> peaks;
  float peak = 0;
  for (int frame = 0; frame < 60 * 31; ++frame) {
    const float before = sun.m_step;
    sun.f_Work();
    h.Step();
    const Vec3 e = sun.transform().localEulerAngles();
    const float turn = e.z > 180 ? e.z - 360 : e.z;
    EXPECT_LE(std::abs(turn), 50.0f + 1e-3f);
    const float scale = sun.transform().localScale().x;
    EXPECT_GE(scale, 1 - 1e-4f);
    EXPECT_LE(scale, 1.2f + 1e-4f);
    if (std::abs(turn) > std::abs(peak)) peak = turn;
    if (sun.m_step < before) {  // a cycle ended: new curves
      peaks.push_back(peak);
      peak = 0;
    }
  }
  ASSERT_EQ(peaks.size(), 3u);  // 31 seconds hold three whole cycles of ten
  EXPECT_FALSE(peaks[0] == peaks[1] && peaks[1] == peaks[2]);
}

TEST_F(Salon, HintsShowOnFirstPlayUntilGoneThroughAndAreRemembered) {
  {
    auto game = Run();
    Game& g = *game;
    g.EnterSalon(kClient);
    C_Help& help = *C_Help::_get;
    g.Seconds(2.5);
    // The tap hint over the first button of the panel.
    ASSERT_TRUE(help.gameObject().activeInHierarchy());
    ASSERT_TRUE(help.mt_finger->gameObject().activeInHierarchy());
    const Vec3 slot = g.h.scene().Find(std::string(kTable) + "/Station_0/Slot_0")->transform().position();
    EXPECT_NEAR(help.mt_finger->position().x, slot.x, 1e-3f);
    EXPECT_NEAR(help.mt_finger->position().y, slot.y, 1e-3f);
    EXPECT_EQ(g.storage->prefs().GetInt("Help", 0), 0);

    // Picking an instrument moves on to the drag hint, which runs from left to right over the hair.
    g.Tap(Game::Button(0, 2));
    EXPECT_EQ(g.storage->prefs().GetInt("Help", -1), 1);
    g.Seconds(2 + 1 + 1 + 0.2);  // the wait, one press and the pause after it
    const float x0 = help.mt_finger->position().x;
    g.Seconds(0.5);
    EXPECT_GT(help.mt_finger->position().x, x0 + 0.05f);
    EXPECT_NEAR(help.mt_finger->position().y, help.ac_muveY.Evaluate(0.5f), 1e-3f);
    EXPECT_TRUE(help.gameObject().activeInHierarchy());

    // Any press ends the hints for good.
    g.TapAt(g.Screen({0.9f, 0.3f}));
    EXPECT_FALSE(help.gameObject().activeInHierarchy());
    EXPECT_EQ(g.storage->prefs().GetInt("Help", -1), 2);
  }
  auto game = Run();
  Game& g = *game;
  g.EnterSalon(kClient);
  g.Seconds(3);
  EXPECT_FALSE(C_Help::_get->gameObject().activeInHierarchy());
}

// The drag hint shows working on the hair: its whole sweep lies on her strands, above her eyes, on
// short, tall and long hair alike.
TEST_F(Salon, TheDragHintSweepsAcrossHerHairAboveHerEyes) {
  for (int client : {0, 1, 5}) {
    SCOPED_TRACE(client);
    auto game = Run();
    Game& g = *game;
    g.storage->prefs().SetInt("Help", 0);
    g.EnterSalon(client);
    g.Tap(Game::Button(0, 0));
    const C_Help& help = *C_Help::_get;
    const C_Character& her = *g.roster().c_usedCharacter;
    float eyes = -1e9f;
    for (const auto& pupil : her.c_headAndPupil->c_pupil)
      if (pupil && pupil->mt_trans) eyes = std::max(eyes, pupil->mt_trans->transform().position().y);
    for (float t : {0.0f, 0.5f, 1.0f}) {
      const Vec2 at{help.ac_muveX.Evaluate(t), help.ac_muveY.Evaluate(t)};
      SCOPED_TRACE(t);
      EXPECT_GT(at.y, eyes + 0.05f);
      bool onHair = false;
      for (Collider2D* c : Physics2D::OverlapPointAll(at)) onHair = onHair || c->CompareTag("Hair");
      EXPECT_TRUE(onHair) << at.x << ", " << at.y;
    }
  }
}

TEST_F(Salon, ADragHintLeftOpenIsSkippedAndMovingTheStripEndsTheTapHint) {
  {
    auto game = Run();
    game->storage->prefs().SetInt("Help", 1);
    game->storage->prefs().Save();
  }
  {
    auto game = Run();
    Game& g = *game;
    g.EnterSalon(kClient);
    g.Seconds(3);
    EXPECT_FALSE(C_Help::_get->gameObject().activeInHierarchy());
    EXPECT_EQ(g.storage->prefs().GetInt("Help", -1), 2);
    g.storage->prefs().SetInt("Help", 0);
    g.storage->prefs().Save();
  }
  auto game = Run();
  Game& g = *game;
  g.EnterSalon(kClient);
  g.Seconds(2.5);
  ASSERT_TRUE(C_Help::_get->mt_finger->gameObject().activeInHierarchy());
  g.Tap(Game::Tab(1));
  EXPECT_FALSE(C_Help::_get->gameObject().activeInHierarchy());
  EXPECT_EQ(g.storage->prefs().GetInt("Help", -1), 2);
  g.Seconds(3);
  EXPECT_FALSE(C_Help::_get->gameObject().activeInHierarchy());
}

TEST(InstrumentTable, EveryKindFindsItsEntry) {
  struct Case {
    E_Instrument kind;
    size_t count;
    int entry;
  };
  const Case cases[] = {
      {E_Instrument::empty, 14, -1},
      {E_Instrument::shampoo, 14, 0},
      {E_Instrument::hairdryer, 14, 1},
      {E_Instrument::towel, 14, 2},
      {E_Instrument::combo, 14, 3},
      {E_Instrument::scissors, 14, 4},
      {E_Instrument::shampoo_grow, 14, 5},
      {E_Instrument::hair_iron_0, 14, 6},
      {E_Instrument::hair_iron_4, 14, 10},
      {E_Instrument::spray, 14, 11},
      {E_Instrument::sprayGradient, 14, 12},
      {E_Instrument::shower, 14, 13},
      {E_Instrument::shower, 20, 19},
      {E_Instrument::shower, 1, 0},
      {E_Instrument::shower, 0, -1},
      {E_Instrument::hair_iron_4, 10, -1},
      {static_cast<E_Instrument>(15), 20, -1},
      {static_cast<E_Instrument>(-3), 20, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(C_InstrumentController::f_InstrumentIndex(c.kind, c.count), c.entry)
        << static_cast<int>(c.kind) << " in " << c.count;
  const int chair[8] = {0, 0, 0, 0, 1, 4, 2, 3};  // the dress station shows her whole, before its mirror
  for (int s = 0; s < 8; ++s) EXPECT_EQ(C_InstrumentController::f_ChairPosition(s), chair[s]) << s;
}

TEST_F(Salon, ButtonsRiseWithTheirInstrumentAndReturn) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon(kClient);
  C_InstrumentController& c = g.ctrl();

  // The scene's list in the order of the kinds; the sprays are still to come.
  ASSERT_EQ(c.a_instrument.size(), 14u);
  EXPECT_NE(dynamic_cast<C_Shampoo*>(c.a_instrument[0]), nullptr);
  EXPECT_NE(dynamic_cast<C_Hairbray*>(c.a_instrument[1]), nullptr);
  EXPECT_NE(dynamic_cast<C_Towel*>(c.a_instrument[2]), nullptr);
  EXPECT_NE(dynamic_cast<C_Combo*>(c.a_instrument[3]), nullptr);
  EXPECT_NE(dynamic_cast<C_Scissor*>(c.a_instrument[4]), nullptr);
  EXPECT_NE(dynamic_cast<C_ShampooGrow*>(c.a_instrument[5]), nullptr);
  for (int k = 0; k < kHairIronCount; ++k) {
    auto* iron = dynamic_cast<C_HairIron*>(c.a_instrument[6 + k]);
    ASSERT_NE(iron, nullptr) << k;
    EXPECT_EQ(static_cast<int>(iron->e_enum), static_cast<int>(E_Instrument::hair_iron_0) + k);
  }
  EXPECT_NE(dynamic_cast<C_ShowerMuve*>(c.a_instrument.back()), nullptr);
  EXPECT_TRUE(g.Active().empty());

  // A tap raises the shampoo; during the rise no touch is handled.
  A_ButtonInstrument& shampoo = g.ButtonAt(0, 0);
  const Vec2 at = g.ScreenOf(Game::Button(0, 0));
  Input::InjectTouch(0, TouchAction::Down, at);
  g.h.Step(2);
  Input::InjectTouch(0, TouchAction::Up, at);
  g.h.Step();
  EXPECT_FALSE(g.TouchOn());
  EXPECT_EQ(g.Active(), std::vector<A_Instrument*>{c.a_instrument[0]});
  EXPECT_EQ(c.a_usedInstrumentButton, &shampoo);
  g.Seconds(0.4);
  EXPECT_TRUE(g.TouchOn());
  EXPECT_TRUE(shampoo.m_used);
  EXPECT_GT(shampoo.transform().localPosition().y, 0.015f);
  EXPECT_LT(shampoo.mt_shadow->localScale().x, 0.95f);

  // A second button: the first lowers to rest, only the second's instrument is active.
  A_ButtonInstrument& towel = g.ButtonAt(0, 2);
  g.Tap(Game::Button(0, 2));
  g.Seconds(0.4);
  EXPECT_FALSE(shampoo.m_used);
  EXPECT_NEAR(shampoo.transform().localPosition().y, 0, 1e-5f);
  EXPECT_NEAR(shampoo.mt_shadow->localScale().x, 1, 1e-5f);
  EXPECT_EQ(g.Active(), std::vector<A_Instrument*>{c.a_instrument[2]});
  EXPECT_EQ(c.a_usedInstrumentButton, &towel);

  // The raised button tapped again lowers and leaves nothing active.
  g.Tap(Game::Button(0, 2));
  g.Seconds(0.4);
  EXPECT_FALSE(towel.m_used);
  EXPECT_TRUE(g.Active().empty());
  EXPECT_EQ(c.a_usedInstrumentButton, nullptr);

  // The shower: its head comes in and the last entry follows the finger.
  g.Tap(Game::Button(0, 1));
  g.Seconds(0.5);
  EXPECT_TRUE(c.c_schower->m_used);
  EXPECT_EQ(g.Active(), std::vector<A_Instrument*>{c.a_instrument.back()});

  // A station change lowers the raised button and the shower goes away.
  g.GoTo(1);
  EXPECT_FALSE(g.ButtonAt(0, 1).m_used);
  EXPECT_FALSE(c.c_schower->m_used);
  EXPECT_TRUE(g.Active().empty());

  // The spray station raises its spray can without a tap; makeup buttons rise with no instrument.
  g.GoTo(3);
  C_Spray& can = *dynamic_cast<C_SparayGroup&>(g.ButtonAt(3, 0)).c_spray[0];
  g.Seconds(0.4);
  EXPECT_TRUE(can.m_used);
  EXPECT_EQ(c.a_usedInstrumentButton, &g.ButtonAt(3, 0));
  g.GoTo(4);
  EXPECT_FALSE(can.m_used);
  g.Tap(Game::Button(4, 0));
  g.Seconds(0.4);
  EXPECT_TRUE(g.ButtonAt(4, 0).m_used);
  EXPECT_TRUE(g.Active().empty());
  // A finger that slides off a button is no tap.
  const Vec2 lashes = g.ScreenOf(Game::Button(4, 2));
  const float ppu = Camera::main()->pixelsPerUnit();
  Input::InjectTouch(0, TouchAction::Down, lashes);
  g.h.Step(2);
  Input::InjectTouch(0, TouchAction::Move, lashes + Vec2{0.12f * ppu, 0});
  g.h.Step();
  Input::InjectTouch(0, TouchAction::Up, lashes + Vec2{0.12f * ppu, 0});
  g.Seconds(0.4);
  EXPECT_FALSE(g.ButtonAt(4, 2).m_used);
  EXPECT_TRUE(g.ButtonAt(4, 0).m_used);
}

TEST_F(Salon, TheSalonOpensAgainAsItWasLaidOutWithAShowerLeftOutPutAway) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon(kClient);
  const float tableY = g.stationMover().mt_table->position().y;
  g.Tap(Game::Button(0, 1));
  g.Seconds(0.6);
  C_Shower& shower = *g.ctrl().c_schower;
  ASSERT_TRUE(shower.m_used);
  g.Tap("UI/LeftAnchor/Button_home");
  g.EnterSalon(kClient);
  EXPECT_FALSE(shower.m_used);
  ASSERT_NE(shower.mt_targetOff, nullptr);
  EXPECT_NEAR(shower.transform().position().y, shower.mt_targetOff->position().y, 1e-3f);
  EXPECT_TRUE(g.Active().empty());
  // The banner offset is taken once, not added again at every opening.
  EXPECT_NEAR(g.stationMover().mt_table->position().y, tableY, 1e-5f);
  EXPECT_EQ(g.stationMover().m_idPos, 0);
}

TEST_F(Salon, MakeupColoursAndItemsReachTheClientAndHerFile) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon(kClient);
  C_InstrumentController& c = g.ctrl();
  C_Character& client = *g.roster().c_usedCharacter;
  g.GoTo(4);
  g.Tap(Game::Button(4, 0));
  g.Seconds(0.4);
  A_ButtonInstrument& lipstick = g.ButtonAt(4, 0);
  ASSERT_TRUE(lipstick.m_used);

  // While the finger moves over a colour she previews it and nothing is saved or lowered.
  const Color red = Color::FromHex("#e0457b");
  const Color before = File(kClient)->m_colorLipstick;
  c.f_WorkColorFrame(E_ScrollChoiseCategory::lipstick, red, false);
  EXPECT_EQ(client.c_lips->ms_lips.at(0)->color(), red);
  EXPECT_EQ(File(kClient)->m_colorLipstick, before);
  EXPECT_TRUE(lipstick.m_used);
  // Lifted: saved, and the raised button lowers.
  c.f_WorkColorFrame(E_ScrollChoiseCategory::lipstick, red, true);
  EXPECT_EQ(File(kClient)->m_colorLipstick, red);
  EXPECT_TRUE(File(kClient)->m_used);
  g.Seconds(0.3);
  EXPECT_FALSE(lipstick.m_used);

  // A lens shape keeps the raised button; an eyelash style lowers it; both are saved.
  g.Tap(Game::Button(4, 5));
  g.Seconds(0.4);
  ASSERT_TRUE(g.ButtonAt(4, 5).m_used);
  c.f_ClikScrollButton(E_ScrollChoiseCategory::lenses, 2);
  EXPECT_EQ(File(kClient)->m_idPupil, 2);
  EXPECT_TRUE(g.ButtonAt(4, 5).m_used);
  c.f_ClikScrollButton(E_ScrollChoiseCategory::yelashes, 1);
  EXPECT_EQ(File(kClient)->m_idYelashes, 1);
  g.Seconds(0.3);
  EXPECT_FALSE(g.ButtonAt(4, 5).m_used);
  EXPECT_EQ(c.a_usedInstrumentButton, nullptr);
}

// A strand's state as the instruments change it.
struct Strand {
  float length, natural;
  E_Instrument form;
  bool wet;
  Quat rotation;
  bool operator==(const Strand&) const = default;
};

std::vector<Strand> States(C_HairsController& hair) {
  std::vector<Strand> out;
  for (size_t i = 0; i < hair.f_StrandCount(); ++i) {
    C_Hair& s = *hair.c_hair[i];
    out.push_back(
        {s.f_Length(), s.m_yScaleHair, s.e_hairPlase, s.f_Wet(), s.mt_transParent->localRotation()});
  }
  return out;
}

TEST_F(Salon, EveryInstrumentWorksOnTheStrandsThroughItsButtonAndTheLookIsSavedAfterARestart) {
  using Check = std::function<void(const Strand& before, const Strand& after)>;
  struct Case {
    const char* name;
    int station, button;
    Check crossed;  // what a strand the stroke changed shows
  };
  std::vector<Case> cases = {
      {"shower", 0, 1, [](const Strand&, const Strand& a) { EXPECT_TRUE(a.wet); }},
      {"towel", 0, 2, [](const Strand&, const Strand& a) { EXPECT_FALSE(a.wet); }},
      {"shower again", 0, 1, [](const Strand&, const Strand& a) { EXPECT_TRUE(a.wet); }},
      {"hair dryer", 1, 0, [](const Strand&, const Strand& a) { EXPECT_FALSE(a.wet); }},
      {"comb", 1, 1, [](const Strand& b, const Strand& a) { EXPECT_EQ(a.natural, b.natural); }},
      {"scissors", 1, 2, [](const Strand& b, const Strand& a) { EXPECT_LT(a.natural, b.natural); }},
      {"growing shampoo", 1, 3, [](const Strand& b, const Strand& a) { EXPECT_GT(a.natural, b.natural); }},
  };
  for (int k = 0; k < kHairIronCount; ++k) {
    const auto form = static_cast<E_Instrument>(static_cast<int>(E_Instrument::hair_iron_0) + k);
    cases.push_back({"iron", 2, k, [form](const Strand&, const Strand& a) { EXPECT_EQ(a.form, form); }});
  }

  std::vector<S_HairStartPosInfo> saved;
  {
    auto game = Run();
    Game& g = *game;
    g.EnterSalon(kClient);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.button));
      if (g.stationMover().m_idPos != c.station) g.GoTo(c.station);
      g.Tap(Game::Button(c.station, c.button));
      g.Seconds(0.5);
      const std::vector<Strand> before = States(g.hair());
      // The growing shampoo grows the strands while it stays on them: a slower pass where the scissors cut.
      const bool slow = std::string(c.name) == "growing shampoo";
      g.Stroke(g.Across(), slow ? 4 : 1);
      const std::vector<Strand> after = States(g.hair());
      int changed = 0;
      for (size_t i = 0; i < after.size(); ++i) {
        if (before[i] == after[i]) continue;
        ++changed;
        c.crossed(before[i], after[i]);
      }
      EXPECT_GE(changed, 1);
      // The lift committed every strand and rewrote her file.
      std::optional<S_UsedCharacterInfo> file = File(kClient);
      ASSERT_TRUE(file);
      EXPECT_TRUE(file->m_used);
      EXPECT_EQ(file->l_allHair, g.hair().f_GetRecords());
    }
    saved = g.hair().f_GetRecords();
  }
  // A new run lays her hair out exactly as saved.
  auto game = Run();
  Game& g = *game;
  ASSERT_TRUE(g.Until([&] { return g.Settled(0); }, 10));
  EXPECT_FALSE(g.roster().f_NewCaracterReturn(kClient));
  EXPECT_EQ(File(kClient)->l_allHair, saved);
  EXPECT_EQ(g.roster().s_usedCharacterInfo[kClient].l_allHair, saved);
}

TEST_F(Salon, StrokesCutShortStillSaveAndStraySecondFingersOrFadesChangeNothing) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon(kClient);
  g.GoTo(2);
  g.Tap(Game::Button(2, 3));
  g.Seconds(0.5);
  std::vector<Vec2> across = g.Across();

  // A second finger on the hair while the first rests beside her drives nothing; the first one's lift
  // ends the stroke and saves it.
  const std::vector<Strand> untouched = States(g.hair());
  Input::InjectTouch(0, TouchAction::Down, g.Screen({1.0f, 0.5f}));
  g.h.Step();
  Input::InjectTouch(1, TouchAction::Down, g.Screen(across.front()));
  g.h.Step();
  for (Vec2 p : across) {
    Input::InjectTouch(1, TouchAction::Move, g.Screen(p));
    g.h.Step();
  }
  Input::InjectTouch(1, TouchAction::Up, g.Screen(across.back()));
  g.h.Step(2);
  EXPECT_EQ(States(g.hair()), untouched);
  EXPECT_FALSE(File(kClient)->m_used);
  Input::InjectTouch(0, TouchAction::Up, g.Screen({1.0f, 0.5f}));
  g.h.Step(2);
  EXPECT_TRUE(File(kClient)->m_used);
  EXPECT_EQ(States(g.hair()), untouched);

  struct Cut {
    const char* name;
    int iron;
    std::function<void(Game&, Vec2 last)> end;
  };
  const Cut cuts[] = {
      {"lifted off the screen", 0,
       [](Game& g, Vec2) {
         Input::InjectTouch(0, TouchAction::Move, {-40, -40});
         g.h.Step();
         Input::InjectTouch(0, TouchAction::Up, {-40, -40});
         g.h.Step(2);
       }},
      {"focus lost", 1,
       [](Game& g, Vec2) {
         Input::InjectFocus(false);
         g.h.Step(2);
         Input::InjectFocus(true);
         g.h.Step(2);
       }},
  };
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.name);
    g.Tap(Game::Button(2, c.iron));
    g.Seconds(0.5);
    Input::InjectTouch(0, TouchAction::Down, g.Screen(across.front()));
    g.h.Step();
    for (Vec2 p : across) {
      Input::InjectTouch(0, TouchAction::Move, g.Screen(p));
      g.h.Step();
    }
    g.h.Step(2);
    c.end(g, across.back());
    EXPECT_FALSE(g.ctrl().a_instrument[6 + c.iron]->f_Following());
    int ironed = 0;
    for (const Strand& s : States(g.hair())) ironed += s.form == static_cast<E_Instrument>(8 + c.iron);
    EXPECT_GE(ironed, 1);
    EXPECT_EQ(File(kClient)->l_allHair, g.hair().f_GetRecords());
  }

  // A stroke while the screen fades to the start stage changes no strand.
  g.Tap(Game::Button(2, 4));
  g.Seconds(0.5);
  const std::vector<Strand> beforeFade = States(g.hair());
  g.Tap("UI/LeftAnchor/Button_home");
  ASSERT_TRUE(g.Until([&] { return g.manager->switching() && !g.TouchOn(); }, 1));
  g.Stroke(across);
  EXPECT_EQ(States(g.hair()), beforeFade);
  EXPECT_EQ(File(kClient)->l_allHair, g.hair().f_GetRecords());
}

}  // namespace
