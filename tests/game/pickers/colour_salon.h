// The salon's colour station and makeup station played through injected touches on the real game
// scene, for the spray and colour frame tests.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/characters/hair.h"
#include "game/characters/hairs_controller.h"
#include "game/characters/look_file.h"
#include "game/instruments/instrument_controller.h"
#include "game/scene/bg_mover.h"
#include "game/shell/game_random.h"
#include "support/fake_zelk.h"
#include "support/flush_storage.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

namespace colour_test {

// Gives the tests a driver that plays the salon and a fixture that reads back what was saved. A
// test starts a game with Run, enters the salon, goes to a station and touches objects found by
// scene path. Controllers and the client are reached through static pointers, so they must exist
// before ctrl, hair or client is called. Games from one fixture share its temp folder, so
// destroying one and running another acts as a restart.
constexpr int kClient = 1;
constexpr const char* kTable = "Stage_Salon/Salon/Table";

class Game : public testing_support::ShellGame {
 public:
  explicit Game(const std::filesystem::path& data) : ShellGame(data, 480, 270) {}

  static std::string Button(int s, int i) { return SalonButton(s, i); }
  static std::string Station(int s) { return std::string(kTable) + "/Station_" + std::to_string(s); }
  void EnterSalon(int id = kClient) { ShellGame::EnterSalon(id); }
  void GoTo(int station) { GoToStation(station); }
  // A missing object fails the test but yields the origin, so the remaining steps still run.
  engine::Vec2 World(const std::string& path) {
    engine::GameObject* go = h.scene().Find(path);
    EXPECT_NE(go, nullptr) << path;
    const engine::Vec3 p = go ? go->transform().position() : engine::Vec3(0);
    return {p.x, p.y};
  }
  // False for a missing path too, and for an object whose parent is hidden.
  bool Shown(const std::string& path) {
    engine::GameObject* go = h.scene().Find(path);
    return go && go->activeInHierarchy();
  }
  C_InstrumentController& ctrl() { return *C_InstrumentController::mc_this; }
  C_HairsController& hair() { return *C_HairsController::mc_this; }
  C_Character& client() { return *C_CharcaterController::mc_this->c_usedCharacter; }

  // Passes across the strands from just below their roots to their tips.
  std::vector<engine::Vec2> OverTheHair() {
    // Inverted bounds: with no strands the row loop never runs and the path is empty.
    float minX = 1e9f, maxX = -1e9f, top = -1e9f, bottom = 1e9f;
    for (size_t i = 0; i < hair().f_StrandCount(); ++i) {
      const C_Hair& s = *hair().c_hair[i];
      const engine::Vec3 root = s.mt_trans->position();
      minX = std::min(minX, root.x), maxX = std::max(maxX, root.x);
      top = std::max(top, root.y), bottom = std::min(bottom, root.y - s.f_Length() * C_Hair::kDrawSize.y);
    }
    std::vector<engine::Vec2> out;
    bool right = true;
    // Alternating direction joins the rows into one zigzag without jumps back across the head.
    for (float y = top - 0.03f; y > bottom; y -= 0.08f, right = !right)
      for (int i = 0; i <= 12; ++i) {
        // Roots from -0.3 to 0.3 give 13 points from -0.45 to 0.45, 0.075 apart.
        const float t = static_cast<float>(right ? i : 12 - i) / 12;
        // Rows below -0.28 are held at that height.
        out.push_back({minX - 0.15f + (maxX - minX + 0.3f) * t, std::max(y, -0.28f)});
      }
    return out;
  }
};

class ColourSalon : public ::testing::Test {
 protected:
  void SetUp() override { GameRandom::Seed(5); }
  std::unique_ptr<Game> Run() { return std::make_unique<Game>(dir.Path()); }

  std::optional<S_UsedCharacterInfo> File(int id = kClient) {
    // Flushed first so the file holds writes still pending.
    testing_support::FlushStorage();
    std::ifstream in(dir / LookFileName(id));
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return LookFromText(text.str()).info;
  }

  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
};

}  // namespace colour_test
