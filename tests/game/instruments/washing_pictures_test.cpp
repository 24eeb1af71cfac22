// Pictures to look at: client 0 in her chair with her hair laid out, then foamed by the shampoo, rinsed
// under the running shower and dried with the towel, all by scripted strokes. Written to out/wash/; each
// step must visibly change the hair.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/storage_system.h"
#include "engine/render/image.h"
#include "engine/render/resources.h"
#include "game/characters/character_controller.h"
#include "game/characters/character_figure_scene.h"
#include "game/characters/hairs_scene.h"
#include "game/instruments/instrument_client.h"
#include "game/instruments/washing_scene.h"
#include "game/shell/game_random.h"
#include "game/shell/touch_controller.h"
#include "support/client_roster.h"
#include "support/headless.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 720;  // a phone held upright

class WashPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    GameRandom::Seed(5);
    // The roster, the figure, the hair and the instruments are all built after these three systems
    // are in place.
    h.engine().EmplaceSystem<Input>();
    h.engine().EmplaceSystem<Physics2DSystem>();
    h.engine().EmplaceSystem<StorageSystem>(dir.Path());
    testing_support::MakeClientRoster(h.scene(), 0);
    h.scene().CreateObject("Touch").AddComponent<C_TouchController>().m_clik = true;

    const nlohmann::json clients = *Resources::ReadJson("data/clients.json");
    // The chair puts her head in the instruments' working band, the camera at the origin.
    GameObject& chair = h.scene().CreateObject("Chair");
    chair.transform().SetPosition({0, -0.55f, 0});
    S_FigureOptions o;
    o.placements = {{&chair, {0, 0.5f, 0}, 0.8f}};
    o.lashStyles = LashStyleSprites(clients["clients"]);
    figure = BuildCharacterFigure(h.scene(), clients["clients"][0], o);
    figure.character->f_SetActiv(false, true);
    InstrumentClient::mc_character = figure.character;

    hair = &BuildHairs(h.scene(), LoadHairData());
    hair->m_anchorOffset = {0, 0, 0};
    hair->m_orderFront = figure.m_strandOrder[0];
    hair->m_orderBack = figure.m_strandOrder[1];
    hair->f_Init();
    hair->f_Activ(*figure.strands);
    wash = BuildWashing(h.scene(), LoadWashingData());

    h.camera().SetBackgroundColor(Color::FromHex("#fff4e6"));
    h.Step(150);  // walked in, seated
  }
  // mc_character is static and outlives the fixture, so it is cleared before h takes the scene
  // with this figure down.
  void TearDown() override { InstrumentClient::mc_character = nullptr; }

  Vec2 Screen(Vec2 world) {
    const Vec3 s = h.camera().WorldToScreen({world.x, world.y, 0});
    return {s.x, s.y};
  }

  // Rows left to right over the hair, one frame per point, the finger kept down after the last row.
  void Rows(const std::vector<float>& heights, bool lift = true) {
    // The box starts inside out, so the first strand replaces both corners; from then on each
    // strand can only widen it.
    Bounds2D box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (size_t i = 0; i < hair->f_StrandCount(); ++i) {
      const Bounds2D b = hair->c_hair[i]->mc_collider->bounds();
      box.min = glm::min(box.min, b.min);
      box.max = glm::max(box.max, b.max);
    }
    // Only the very first point of the first row is a Down. The jump from the end of one row to
    // the start of the next is a Move too, so four rows make one stroke of 4 * 31 = 124 frames.
    bool down = false;
    for (float t : heights) {
      // A height of 0 is the bottom of the hair and 1 the top: with the box from y = -1 to y = 1,
      // 0.75 gives y = 0.5.
      const float y = box.min.y + t * box.size().y;
      for (int i = 0; i <= 30; ++i) {
        const Vec2 p{box.min.x + box.size().x * i / 30.0f, y};
        Input::InjectTouch(1, down ? TouchAction::Move : TouchAction::Down, Screen(p));
        down = true;
        h.Step();
      }
    }
    if (lift) Lift();
  }
  void Lift() {
    // The release is sent at the world origin, wherever the stroke ended.
    Input::InjectTouch(1, TouchAction::Up, Screen({0, 0}));
    h.Step(2);
  }

  void Choose(A_Instrument& instrument) {
    // Everything is put away first, so one instrument at most is in hand. The shower head has its
    // own calls to come and go, apart from the mover that carries it.
    for (A_Instrument* tool : std::vector<A_Instrument*>{wash.shampoo, wash.towel, wash.showerMover})
      tool->f_Activ(false);
    wash.shower->f_ShowerDiactiv();
    if (&instrument == wash.showerMover) wash.shower->f_Activ();
    instrument.f_Activ(true);
    h.Step(40);
  }

  // Saves the frame and returns it.
  Image Save(const char* name) {
    h.Step();
    const std::filesystem::path out = Resources::root().parent_path() / "out/wash";
    std::filesystem::create_directories(out);
    Image frame = h.Frame();
    // A failed write is reported without ending the test, and the frame is still returned for the
    // comparisons.
    EXPECT_TRUE(SavePng(frame, out / name));
    return frame;
  }

  // How many pixels differ clearly between two frames.
  static int Changed(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        const Rgba8 p = a.At(x, y), q = b.At(x, y);
        // The three colour differences are summed and alpha is ignored: a change of 10 in each
        // channel gives 30 and does not count, 11, 10 and 10 gives 31 and does.
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++n;
      }
    return n;
  }

  // Declared before h and so destroyed after it: the folder must exist for as long as the engine's
  // storage uses it.
  testing_support::TempDir dir;
  testing_support::Headless h{kWidth, kHeight};
  S_FigureBuild figure;
  C_HairsController* hair = nullptr;
  S_WashingBuild wash;
};

TEST_F(WashPictures, BeforeAndAfterEachWashingStep) {
  const Image before = Save("0_before.png");
  // 540 * 720 is 388800 pixels, so area / 100 asks for more than 3888 changed pixels and area /
  // 200 for more than 1944.
  const int area = kWidth * kHeight;

  Choose(*wash.shampoo);
  // The finger stays down so that the picture shows the shampoo at work; the release comes after
  // the frame is saved.
  Rows({0.75f, 0.55f, 0.35f, 0.15f}, false);
  const Image foaming = Save("1_shampoo.png");
  Lift();
  EXPECT_GT(Changed(before, foaming), area / 100) << "the foam shows";

  Choose(*wash.showerMover);
  Rows({0.85f, 0.6f, 0.35f}, false);
  const Image showering = Save("2_shower_running.png");
  Lift();
  // The water and the shower head get time to leave, so that the next picture shows the hair by
  // itself.
  h.Step(40);
  const Image rinsed = Save("3_rinsed.png");
  EXPECT_GT(Changed(foaming, rinsed), area / 100) << "the foam is gone, the hair hangs straight and wet";
  EXPECT_GT(Changed(rinsed, showering), area / 200) << "the water shows while it runs";

  Choose(*wash.towel);
  Rows({0.8f, 0.5f}, false);
  Save("4_towel.png");
  Lift();
  const Image dried = Save("5_dried.png");
  EXPECT_GT(Changed(rinsed, dried), area / 200) << "the towel leaves the hair dry and tousled";
}

}  // namespace
