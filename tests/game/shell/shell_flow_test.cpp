// The game shell as a player meets it: the intro, the start stage and its buttons, stage switches through
// the fader and the interstitial step, the menu, and taps that must be ignored.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/platform/storage_system.h"
#include "engine/render/camera.h"
#include "game/shell/button_menu.h"
#include "game/shell/click_particle.h"
#include "game/shell/fader.h"
#include "game/shell/game_manager.h"
#include "game/shell/intro.h"
#include "game/shell/shell_scene.h"
#include "game/shell/sound.h"
#include "game/shell/stage_album.h"
#include "game/shell/stage_start.h"
#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"
#include "support/fake_zelk.h"
#include "support/gifts_taken.h"
#include "support/headless.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

class ShellFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().EmplaceSystem<Input>();
    h.engine().EmplaceSystem<AudioSystem>();
    testing_support::WriteGiftsAllTaken(dir.Path());
    h.engine().EmplaceSystem<StorageSystem>(dir.Path());
    h.scene().Destroy(h.camera().gameObject());  // the shell brings its own camera
    h.Step();
    manager = BuildShellScene(h.scene());
    ASSERT_NE(manager, nullptr);
  }

  void Seconds(double s) { h.Step(static_cast<int>(s * 60 + 0.5)); }

  // Runs until the start stage is in use and its buttons have popped in.
  void PastIntro() {
    for (int i = 0; i < 60 * 8 && manager->a_usedLevel == nullptr; ++i) h.Step();
    ASSERT_EQ(manager->a_usedLevel, manager->a_levels[0]);
    Seconds(1.0);
  }

  Vec2 ScreenOf(Component& c) {
    Vec3 s = Camera::main()->WorldToScreen(c.transform().position());
    return {s.x, s.y};
  }

  // A quick tap: down, a frame held, up.
  void Tap(Vec2 screen) {
    Input::InjectTouch(0, TouchAction::Down, screen);
    h.Step(2);
    Input::InjectTouch(0, TouchAction::Up, screen);
    h.Step(2);
  }
  void Tap(Component& c) { Tap(ScreenOf(c)); }

  C_Button& ButtonAt(int pos) { return *C_UI::mc_this->c_buttons.at(pos); }
  C_ButtonMenu& Menu() { return *h.scene().FindObjectOfType<C_ButtonMenu>(); }
  bool Shown(int pos) { return ButtonAt(pos).gameObject().activeSelf(); }

  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
  testing_support::Headless h{320, 180};
  C_GameMananger* manager = nullptr;
};

TEST_F(ShellFlow, StartUpRunsTheFrameworkStepsThenTheIntroThenTheStartStage) {
  h.Step();
  EXPECT_TRUE(manager->initialised());
  EXPECT_EQ(zelk.Count("StartingFrom50"), 1);
  EXPECT_EQ(zelk.Count("BannerShow"), 1);
  EXPECT_EQ(zelk.Count("BannerSetFon 1"), 1);
  C_Intro* intro = manager->c_intro;
  EXPECT_TRUE(intro->gameObject().activeSelf());
  EXPECT_EQ(manager->a_usedLevel, nullptr);
  // Every stage is hidden while the intro plays.
  for (A_Level* l : manager->a_levels) EXPECT_FALSE(l->gameObject().activeSelf());
  // Mid-intro the cover has faded away and the icons settle on their final slots.
  Seconds(1.5);
  EXPECT_LT(intro->ms_sr->color().a, 0.05f);
  PastIntro();
  EXPECT_FALSE(intro->gameObject().activeSelf());
  EXPECT_TRUE(manager->a_levels[0]->gameObject().activeSelf());
  EXPECT_TRUE(Shown(0));   // quit
  EXPECT_TRUE(Shown(13));  // album
  EXPECT_FALSE(Shown(6));  // home is the salon's and album's
  EXPECT_TRUE(C_TouchController::mc_this->m_clik);
  EXPECT_TRUE(C_Sound::mc_this->ma_bg->isPlaying());
}

TEST_F(ShellFlow, StageSwitchRunsCloseFadeInterstitialOpenFadeBackInOrder) {
  PastIntro();
  zelk.answerInterstitialAtOnce = false;
  Tap(ButtonAt(13));
  EXPECT_FALSE(C_TouchController::mc_this->m_clik);  // off from the press on
  // Close (0.4 s), then the fade to black (1 s).
  Seconds(0.2);
  EXPECT_TRUE(manager->a_levels[0]->gameObject().activeSelf());
  EXPECT_EQ(zelk.Count("InterstitialShow"), 0);
  Seconds(1.7);  // with the press's squash (1/3 s) first: black about 1.8 s after the tap
  ASSERT_EQ(zelk.Count("InterstitialShow"), 1);
  EXPECT_NEAR(C_Fader::mc_this->m_spRen->color().a, 1, 1e-6);
  // The switch waits for the ad's closed callback however long it takes.
  Seconds(3);
  EXPECT_FALSE(manager->a_levels[1]->gameObject().activeSelf());
  EXPECT_FALSE(Shown(0));  // every button hidden at black
  zelk.pendingClosed(Zelk::EAdUnitStatus::_NOT_USED);
  h.Step();
  EXPECT_TRUE(manager->a_levels[1]->gameObject().activeSelf());
  EXPECT_FALSE(manager->a_levels[0]->gameObject().activeSelf());
  EXPECT_EQ(manager->a_usedLevel, manager->a_levels[1]);
  // Fading back in while the album opens; then its home button.
  Seconds(0.5);
  EXPECT_GT(C_Fader::mc_this->m_spRen->color().a, 0.2f);
  Seconds(1.2);
  EXPECT_FALSE(C_Fader::mc_this->gameObject().activeSelf());
  EXPECT_TRUE(Shown(6));
  // A second answer of the same ad does nothing.
  zelk.pendingClosed(Zelk::EAdUnitStatus::_CLOSED);
  h.Step();
  EXPECT_EQ(manager->a_usedLevel, manager->a_levels[1]);
  // Home goes back to the start stage.
  zelk.answerInterstitialAtOnce = true;
  Tap(ButtonAt(6));
  Seconds(3.5);
  EXPECT_EQ(manager->a_usedLevel, manager->a_levels[0]);
  EXPECT_TRUE(Shown(13));
}

TEST_F(ShellFlow, TapsDuringTheFadeOrSquashAreIgnored) {
  PastIntro();
  Tap(ButtonAt(13));
  Seconds(0.6);      // closing is done, fading to black
  Tap(ButtonAt(0));  // quit is still visible under the fade, but input is off
  Seconds(3);
  EXPECT_EQ(zelk.Count("AppQuitTry"), 0);
  EXPECT_EQ(manager->a_usedLevel, manager->a_levels[1]);
}

TEST_F(ShellFlow, MenuFoldsOutZelkAndSoundAndEachButtonDispatches) {
  PastIntro();
  EXPECT_FALSE(Shown(1));
  Tap(Menu());
  Seconds(0.8);
  EXPECT_TRUE(Menu().m_activ);
  EXPECT_TRUE(Shown(1));
  EXPECT_TRUE(Shown(3));
  EXPECT_TRUE(C_TouchController::mc_this->m_clik);

  // sound: the music restarts from the top and touch is back.
  Seconds(2);
  Tap(ButtonAt(3));
  Seconds(0.5);
  EXPECT_TRUE(C_TouchController::mc_this->m_clik);
  EXPECT_LT(C_Sound::mc_this->ma_bg->time(), 1.0);

  // zelk: the settings open; the button layer hides while they cover the game and comes back.
  Tap(ButtonAt(1));
  Seconds(0.5);
  ASSERT_EQ(zelk.Count("LoadScenaSetting"), 1);
  zelk.pendingSettingClosed(false);
  EXPECT_FALSE(C_UI::mc_this->gameObject().activeSelf());
  EXPECT_FALSE(C_Sound::mc_this->ma_bg->isPlaying());
  zelk.pendingSettingClosed(true);
  zelk.pendingSettingDone();
  EXPECT_TRUE(C_UI::mc_this->gameObject().activeSelf());
  EXPECT_TRUE(C_Sound::mc_this->ma_bg->isPlaying());

  // Pressing the menu again folds the group in.
  Tap(Menu());
  Seconds(0.8);
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(Shown(3));

  // quit: the framework asks; only a yes quits.
  Tap(ButtonAt(0));
  Seconds(0.5);
  ASSERT_EQ(zelk.Count("AppQuitTry"), 1);
  zelk.pendingQuitAnswer(Zelk::EButtonResponse::_NO);
  EXPECT_EQ(zelk.Count("AppQuit"), 0);
  Tap(ButtonAt(0));
  Seconds(0.5);
  zelk.pendingQuitAnswer(Zelk::EButtonResponse::_YES);
  EXPECT_EQ(zelk.Count("AppQuit"), 1);
}

// A finger that swipes along the client strip of the start stage folds the open menu in.
TEST_F(ShellFlow, SwipingTheClientStripFoldsTheMenuIn) {
  PastIntro();
  Tap(Menu());
  Seconds(0.8);
  ASSERT_TRUE(Shown(1));
  const GameObject* strip = h.scene().Find("Stage_Start/CharacterScroll");
  ASSERT_NE(strip, nullptr);
  const Vec3 at = Camera::main()->WorldToScreen(strip->transform().position());
  const float ppu = Camera::main()->pixelsPerUnit();
  Input::InjectTouch(0, TouchAction::Down, {at.x, at.y});
  h.Step(2);
  for (int i = 1; i <= 6; ++i) {
    Input::InjectTouch(0, TouchAction::Move, {at.x - 0.1f * ppu * static_cast<float>(i), at.y});
    h.Step();
  }
  Input::InjectTouch(0, TouchAction::Up, {at.x - 0.6f * ppu, at.y});
  Seconds(0.5);
  EXPECT_FALSE(Menu().m_activ);
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(Shown(3));
}

TEST_F(ShellFlow, AFingerThatSlidesOffAButtonDoesNotPressIt) {
  PastIntro();
  Vec2 at = ScreenOf(ButtonAt(13));
  float ppu = Camera::main()->pixelsPerUnit();
  Input::InjectTouch(0, TouchAction::Down, at);
  h.Step(2);
  Input::InjectTouch(0, TouchAction::Move, at + Vec2(0.12f * ppu, 0));
  h.Step(2);
  Input::InjectTouch(0, TouchAction::Up, at + Vec2(0.12f * ppu, 0));
  h.Step(2);
  Seconds(2);
  EXPECT_EQ(manager->a_usedLevel, manager->a_levels[0]);
  EXPECT_TRUE(C_TouchController::mc_this->m_clik);
}

TEST_F(ShellFlow, ShowingAShownButtonDoesNotReplayItsAnimation) {
  PastIntro();
  C_Button& album = ButtonAt(13);
  album.f_Activ(true);
  EXPECT_FALSE(album.IsRoutineRunning("IEActiv"));
  C_UI::mc_this->f_ActivButton(true, 40);  // an empty position does nothing
  album.f_Activ(false);
  EXPECT_TRUE(album.IsRoutineRunning("IEActiv"));
  album.f_Activ(true);  // changing its mind mid-hide shows it again
  Seconds(0.5);
  EXPECT_TRUE(album.gameObject().activeSelf());
  EXPECT_NEAR(album.transform().localScale().x, 1, 1e-5);
}

}  // namespace

namespace {

TEST_F(ShellFlow, TheSparkleFollowsTheFingerAndParksOnRelease) {
  PastIntro();
  auto* sparkle = h.scene().FindObjectOfType<C_ClikParticle>();
  ASSERT_NE(sparkle, nullptr);
  EXPECT_NEAR(sparkle->transform().position().y, -2, 1e-5);
  Vec2 a{100, 60}, b{220, 120};
  Input::InjectTouch(0, TouchAction::Down, a);
  h.Step();
  Vec3 wa = Camera::main()->ScreenToWorld({a.x, a.y, 0});
  EXPECT_NEAR(sparkle->transform().position().x, wa.x, 1e-4);
  EXPECT_NEAR(sparkle->transform().position().y, wa.y, 1e-4);
  Input::InjectTouch(0, TouchAction::Move, b);
  h.Step(10);
  Vec3 wb = Camera::main()->ScreenToWorld({b.x, b.y, 0});
  EXPECT_NEAR(sparkle->transform().position().x, wb.x, 1e-4);
  EXPECT_TRUE(sparkle->mp_particle[2]->settings().emission);
  EXPECT_GT(sparkle->mp_particle[2]->particleCount(), 0);
  Input::InjectTouch(0, TouchAction::Up, b);
  h.Step(2);
  EXPECT_NEAR(sparkle->transform().position().y, -2, 1e-5);
  EXPECT_FALSE(sparkle->mp_particle[2]->settings().emission);
  EXPECT_FALSE(sparkle->mp_particle[3]->settings().emission);
}

}  // namespace

namespace {

// Every action of the dispatcher, as the buttons hand it over once their squash is done.
TEST_F(ShellFlow, EveryButtonActionDoesWhatItSays) {
  PastIntro();
  struct Case {
    E_Buttons action;
    const char* framework;  // the call the framework sees, or ""
    bool touchOnAfter;      // the action gives touch back (no screen change)
    bool switches;          // a stage switch starts
  };
  const Case cases[] = {
      {E_Buttons::quit, "AppQuitTry", true, false}, {E_Buttons::zelk, "LoadScenaSetting", true, false},
      {E_Buttons::rate, "", true, false},           {E_Buttons::sound, "", true, false},
      {E_Buttons::photo, "", true, false},          {E_Buttons::present, "", true, false},
      {E_Buttons::language, "", false, false},      {E_Buttons::menu, "", false, false},
      {E_Buttons::galary, "", false, true},
  };
  for (const Case& c : cases) {
    C_TouchController::mc_this->f_DoneTouch(false);  // as after a press
    size_t before = zelk.calls.size();
    C_UI::mc_this->f_Clik(c.action);
    std::string label = std::to_string(static_cast<int>(c.action));
    EXPECT_EQ(C_TouchController::mc_this->m_clik, c.touchOnAfter) << label;
    EXPECT_EQ(manager->switching(), c.switches) << label;
    if (*c.framework) {
      ASSERT_GT(zelk.calls.size(), before) << label;
      EXPECT_EQ(zelk.calls.back(), c.framework) << label;
    }
    if (c.action == E_Buttons::zelk) {
      zelk.pendingSettingClosed(false);
      zelk.pendingSettingClosed(true);
      zelk.pendingSettingDone();
    }
  }
  Seconds(3);
  EXPECT_EQ(manager->a_usedLevel, manager->a_levels[1]);  // galary: the album
  C_UI::mc_this->f_Clik(E_Buttons::home);
  EXPECT_TRUE(manager->switching());
  Seconds(3);
  EXPECT_EQ(manager->a_usedLevel, manager->a_levels[0]);
  // newCharacter and lastCharacter go to the salon; returnChoise reopens the character scroll.
  C_UI::mc_this->f_Clik(E_Buttons::newCharacter);
  Seconds(3);
  EXPECT_EQ(manager->a_usedLevel, manager->a_levels[2]);
  EXPECT_TRUE(Shown(6));
  C_UI::mc_this->f_Clik(E_Buttons::home);
  Seconds(3);
  C_UI::mc_this->f_Clik(E_Buttons::lastCharacter);
  Seconds(3);
  EXPECT_EQ(manager->a_usedLevel, manager->a_levels[2]);
  C_UI::mc_this->f_Clik(E_Buttons::returnChoise);
  EXPECT_TRUE(manager->a_levels[0]->gameObject().activeSelf());
}

}  // namespace

namespace {

TEST_F(ShellFlow, ButtonsStayOnTheScreenEdgesWhenTheScreenTurns) {
  PastIntro();
  auto edgeDistance = [&](C_Button& b) {
    Vec3 s = Camera::main()->WorldToScreen(b.transform().position());
    return std::min(s.x, static_cast<float>(h.render().width()) - s.x) / Camera::main()->pixelsPerUnit();
  };
  float before = edgeDistance(ButtonAt(0));
  h.render().Resize(180, 320);
  h.Step(2);
  EXPECT_NEAR(edgeDistance(ButtonAt(0)), before, 1e-3);
  EXPECT_NEAR(edgeDistance(Menu()), before, 1e-3);
}

}  // namespace

TEST_F(ShellFlow, TheBackKeyIsLeftToTheSettingsOverlayFromItsOpeningToItsClosing) {
  PastIntro();
  Tap(Menu());
  Seconds(0.8);
  Tap(ButtonAt(1));  // the settings: the overlay starts to fade in over the game
  Seconds(0.5);
  ASSERT_EQ(zelk.Count("LoadScenaSetting"), 1);
  Input::InjectKey(SDLK_ESCAPE);
  Seconds(0.6);
  EXPECT_EQ(zelk.Count("AppQuitTry"), 0);  // the quit button under it was not pressed
  zelk.pendingSettingClosed(false);
  zelk.pendingSettingClosed(true);
  zelk.pendingSettingDone();
  Input::InjectKey(SDLK_ESCAPE);
  Seconds(0.6);
  EXPECT_EQ(zelk.Count("AppQuitTry"), 1);  // closed: back is the game's again
}

TEST_F(ShellFlow, TheBackKeyPressesHomeWhereItIsShownAndQuitAtTheStart) {
  PastIntro();
  // At the start stage back is the quit button: the framework is asked, the game does not quit itself.
  Input::InjectKey(SDLK_ESCAPE);
  Seconds(0.6);
  EXPECT_EQ(zelk.Count("AppQuitTry"), 1);
  zelk.pendingQuitAnswer = nullptr;
  C_TouchController::mc_this->f_DoneTouch(true);
  // In the album back is its home button; a second back during the switch is ignored.
  Tap(ButtonAt(13));
  Seconds(3.5);
  ASSERT_EQ(manager->a_usedLevel, manager->a_levels[1]);
  Input::InjectKey(SDLK_ESCAPE);
  h.Step(3);
  Input::InjectKey(SDLK_ESCAPE);
  Seconds(3.5);
  EXPECT_EQ(manager->a_usedLevel, manager->a_levels[0]);
  EXPECT_EQ(zelk.Count("AppQuitTry"), 1);
}
