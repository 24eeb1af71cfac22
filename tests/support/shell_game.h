// One run of the whole game shell on a data folder, stepped at 60 frames a second, driven by injected
// touches. Game tests derive their own helpers from it:
//
//   struct Game : testing_support::ShellGame { using ShellGame::ShellGame; ... };
//   Game g(dir.Path());
//   ASSERT_TRUE(g.Until([&] { return g.Settled(0); }, 10));  // the start stage takes touches
//   g.Tap("Stage_Start/CharacterScroll/Content/Pick_1");
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/storage_system.h"
#include "engine/render/camera.h"
#include "game/scene/bg_mover.h"
#include "game/shell/game_manager.h"
#include "game/shell/shell_scene.h"
#include "game/shell/touch_controller.h"
#include "support/gifts_taken.h"
#include "support/headless.h"

namespace testing_support {

class ShellGame {
 public:
  // `giftsTaken`: the daily gifts are all collected beforehand (see gifts_taken.h).
  explicit ShellGame(const std::filesystem::path& data, int width = 320, int height = 180,
                     bool giftsTaken = true)
      : h(width, height) {
    if (giftsTaken) WriteGiftsAllTaken(data);
    h.engine().EmplaceSystem<engine::Input>();
    h.engine().EmplaceSystem<engine::AudioSystem>();
    h.engine().EmplaceSystem<engine::Physics2DSystem>();
    storage = &h.engine().EmplaceSystem<engine::StorageSystem>(data);
    h.scene().Destroy(h.camera().gameObject());  // the shell brings its own camera
    h.Step();
    manager = BuildShellScene(h.scene());
  }

  // Steps until `done` holds; false when it does not within `seconds`.
  bool Until(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      h.Step();
    }
    return done();
  }
  void Seconds(double s) { h.Step(static_cast<int>(s * 60 + 0.5)); }

  bool TouchOn() const { return C_TouchController::mc_this && C_TouchController::mc_this->m_clik; }
  // Stage `level` is in use, no switch is under way and touch is on.
  bool Settled(int level) const {
    return manager->a_usedLevel == manager->a_levels[level] && TouchOn() && !manager->switching();
  }

  engine::Vec2 Screen(engine::Vec2 world) const {
    engine::Vec3 s = engine::Camera::main()->WorldToScreen({world.x, world.y, 0});
    return {s.x, s.y};
  }
  // The screen point of the object at `path` ((0, 0), with a failure, when there is none).
  engine::Vec2 ScreenOf(const std::string& path) {
    engine::GameObject* go = h.scene().Find(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {0, 0};
    const engine::Vec3 p = go->transform().position();
    return Screen({p.x, p.y});
  }
  void TapAt(engine::Vec2 screen) {
    engine::Input::InjectTouch(0, engine::TouchAction::Down, screen);
    h.Step(2);
    engine::Input::InjectTouch(0, engine::TouchAction::Up, screen);
    h.Step(2);
  }
  // A tap on the object at `path`, which must be in the scene and shown.
  void Tap(const std::string& path) {
    engine::GameObject* go = h.scene().Find(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->activeInHierarchy()) << path;
    const engine::Vec3 p = go->transform().position();
    TapAt(Screen({p.x, p.y}));
  }

  // The salon's scene paths: button `i` of station `s`, and the tab of station `s`.
  static std::string SalonButton(int s, int i) {
    return "Stage_Salon/Salon/Table/Station_" + std::to_string(s) + "/Slot_" + std::to_string(i) +
           "/Button_" + std::to_string(i);
  }
  static std::string SalonTab(int s) { return "Stage_Salon/Salon/Tabs/Tab_" + std::to_string(s); }

  // From the start stage into the salon with client `id`; a client worked on before offers her two
  // frames first, and her look is continued.
  void EnterSalon(int id) {
    ASSERT_TRUE(Until([&] { return Settled(0); }, 10));
    Seconds(0.5);
    Tap("Stage_Start/CharacterScroll/Content/Pick_" + std::to_string(id));
    Seconds(1.5);
    if (!manager->switching() && manager->a_usedLevel == manager->a_levels[0]) Tap("Stage_Start/Frame_Last");
    ASSERT_TRUE(Until([&] { return Settled(2); }, 10));
  }
  // Taps the tab of `station` and waits until the strip has arrived.
  void GoToStation(int station);

  // One finger through world points, `framesPerPoint` frames on each, lifted at the last.
  void Stroke(const std::vector<engine::Vec2>& path, int framesPerPoint = 1) {
    engine::Input::InjectTouch(0, engine::TouchAction::Down, Screen(path.front()));
    h.Step(framesPerPoint);
    for (size_t i = 1; i < path.size(); ++i) {
      engine::Input::InjectTouch(0, engine::TouchAction::Move, Screen(path[i]));
      h.Step(framesPerPoint);
    }
    h.Step(2);
    engine::Input::InjectTouch(0, engine::TouchAction::Up, Screen(path.back()));
    h.Step(2);
  }

  Headless h;
  engine::StorageSystem* storage = nullptr;
  C_GameMananger* manager = nullptr;
};

inline void ShellGame::GoToStation(int station) {
  Tap(SalonTab(station));
  Seconds(0.7);
  ASSERT_EQ(C_BGMuver::mc_this->m_idPos, station);
}

}  // namespace testing_support
