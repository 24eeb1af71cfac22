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

#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/storage_system.h"
#include "engine/render/camera.h"
#include "game/shell/game_manager.h"
#include "game/shell/shell_scene.h"
#include "game/shell/touch_controller.h"
#include "support/gifts_taken.h"
#include "support/headless.h"

namespace testing_support {

class ShellGame {
 public:
  // `giftsTaken`: the daily gifts are all collected beforehand (see gifts_taken.h).
  explicit ShellGame(const std::filesystem::path& data, int width = 320, int height = 180, bool giftsTaken = true)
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

  Headless h;
  engine::StorageSystem* storage = nullptr;
  C_GameMananger* manager = nullptr;
};

}  // namespace testing_support
