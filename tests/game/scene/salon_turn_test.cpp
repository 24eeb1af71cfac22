// The salon turned while open: the table with its buttons, the station tabs and the backdrop lie as in a
// salon opened in the new shape, at the same station and with the same instrument picked; the radio is
// on the screen at the first station in either shape.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/instruments/instrument_controller.h"
#include "game/shell/game_random.h"
#include "support/fake_zelk.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

namespace {

using engine::RectF;

constexpr const char* kSalon = "Stage_Salon/Salon/";
// Tolerance in world units for positions and drawn bounds; the same number also bounds the
// difference in scale, which has no unit.
constexpr float kSlack = 0.002f;

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kWide{"landscape", 480, 270}, kUpright{"portrait", 270, 480};

// Where a part lies on the screen: its world position, drawn scale and (for a picture) drawn bounds.
struct Placed {
  // `scale` holds the horizontal world scale only, so a change in height alone shows up through
  // `drawn`, and only for parts that have a sprite.
  float x, y, scale;
  // Stays an empty rectangle for a part without a sprite renderer. Two such parts always match in
  // Near, so they are judged by position and scale alone.
  RectF drawn;
};

class Game : public testing_support::ShellGame {
 public:
  Game(const std::filesystem::path& data, Shape s) : ShellGame(data, s.width, s.height) {}

  // Resizes the running game rather than opening a new one, then lets 0.3 seconds pass so the
  // layout is read after the salon has reacted to the new shape.
  void Turn(Shape s) {
    h.render().Resize(s.width, s.height);
    Seconds(0.3);
  }

  // The table, every station panel with its tray and button slots, the tabs and the backdrop's parts.
  std::map<std::string, Placed> Layout() {
    std::map<std::string, Placed> out;
    // A missing object fails the test but adds no entry, so the rest of the layout is still
    // collected and the size comparison between two layouts can notice the gap.
    const auto add = [&](const std::string& path) {
      engine::GameObject* go = h.scene().Find(kSalon + path);
      if (!go) {
        ADD_FAILURE() << "nothing at " << path;
        return;
      }
      const engine::Transform& t = go->transform();
      auto* sr = go->GetComponent<engine::SpriteRenderer>();
      out[path] = {t.position().x, t.position().y, t.lossyScale().x, sr ? sr->bounds() : RectF{}};
    };
    add("Table");
    add("ChoisePanel");
    add("Tabs");
    for (int s = 0; s < 8; ++s) {
      const std::string station = "Table/Station_" + std::to_string(s);
      add(station);
      add(station + "/Tray");
      // Slots are found by walking the station's children, so no button count per station is
      // needed here; the name prefix leaves out the tray, which is already added.
      for (engine::Transform* child : h.scene().Find(kSalon + station)->transform().children())
        if (child->gameObject().name().starts_with("Slot_")) add(station + "/" + child->gameObject().name());
      add("Tabs/Tab_" + std::to_string(s));
    }
    for (const char* part : {"Backdrop", "Backdrop/Target", "Backdrop/Radio", "Backdrop/Clock"}) add(part);
    return out;
  }

  RectF RadioOnScreen() {
    return h.scene()
        .Find(std::string(kSalon) + "Backdrop/Radio")
        ->GetComponent<engine::SpriteRenderer>()
        ->bounds();
  }
};

::testing::AssertionResult Inside(const RectF& r, const RectF& view) {
  // Touching an edge still counts as inside, since the comparisons include equality.
  if (r.x >= view.x && r.xMax() <= view.xMax() && r.y >= view.y && r.yMax() <= view.yMax())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "[" << r.x << ", " << r.xMax() << "] x [" << r.y << ", " << r.yMax() << "] leaves the screen ["
         << view.x << ", " << view.xMax() << "] x [" << view.y << ", " << view.yMax() << "]";
}

bool Near(const RectF& a, const RectF& b) {
  return std::abs(a.x - b.x) < kSlack && std::abs(a.y - b.y) < kSlack &&
         std::abs(a.width - b.width) < kSlack && std::abs(a.height - b.height) < kSlack;
}

struct TurnCase {
  Shape from, to;
  int station;
  int button;  // picked before the turn
};

class SalonTurn : public ::testing::TestWithParam<TurnCase> {
 protected:
  void SetUp() override { GameRandom::Seed(3); }
  // The salon opens at station 0, so only a later station needs a move. Games opened within one
  // test share the fixture's data directory.
  std::unique_ptr<Game> Open(Shape shape, int station) {
    auto g = std::make_unique<Game>(dir.Path(), shape);
    g->EnterSalon(1);
    if (station > 0) g->GoToStation(station);
    return g;
  }
  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
};

TEST_P(SalonTurn, TheTableAndBackdropLieAsInASalonOpenedInTheNewShape) {
  const TurnCase c = GetParam();
  std::map<std::string, Placed> fresh;
  {
    // The inner scope destroys this reference game before the second one is created, so the static
    // mc_this pointers read below belong to the game being turned.
    auto g = Open(c.to, c.station);
    fresh = g->Layout();
  }
  auto g = Open(c.from, c.station);
  g->Tap(testing_support::ShellGame::SalonButton(c.station, c.button));
  // Leaves time for the button to rise; touches are off meanwhile, and the turn should meet a
  // settled pick.
  g->Seconds(0.6);
  A_ButtonInstrument* picked = C_InstrumentController::mc_this->a_usedInstrumentButton;
  ASSERT_NE(picked, nullptr);
  const std::map<std::string, Placed> before = g->Layout();

  g->Turn(c.to);
  EXPECT_EQ(C_BGMuver::mc_this->m_idPos, c.station);
  EXPECT_EQ(C_InstrumentController::mc_this->a_usedInstrumentButton, picked);
  const std::map<std::string, Placed> turned = g->Layout();
  // Equal sizes are required before the loop because `at` throws on a path that is absent.
  ASSERT_EQ(turned.size(), fresh.size());
  bool moved = false;
  for (const auto& [path, want] : fresh) {
    const Placed& got = turned.at(path);
    EXPECT_NEAR(got.x, want.x, kSlack) << path;
    EXPECT_NEAR(got.y, want.y, kSlack) << path;
    EXPECT_NEAR(got.scale, want.scale, kSlack) << path;
    EXPECT_TRUE(Near(got.drawn, want.drawn)) << path;
    // One part shifting sideways by more than kSlack is enough. Without this check, a turn that
    // moved nothing would pass whenever both shapes gave the same layout.
    moved = moved || std::abs(before.at(path).x - got.x) > kSlack;
  }
  EXPECT_TRUE(moved) << "the two shapes lay the salon out alike; the case shows nothing";
}

// Two stations are turned in each direction. The generated names, such as
// landscape_to_portrait_station_4, must stay unique, so a second case with the same direction and
// station would need its button in the name too.
INSTANTIATE_TEST_SUITE_P(Stations, SalonTurn,
                         ::testing::Values(TurnCase{kWide, kUpright, 0, 1}, TurnCase{kWide, kUpright, 4, 2},
                                           TurnCase{kUpright, kWide, 2, 3}, TurnCase{kUpright, kWide, 6, 1}),
                         [](const auto& info) {
                           return std::string(info.param.from.name) + "_to_" + info.param.to.name +
                                  "_station_" + std::to_string(info.param.station);
                         });

TEST(SalonRadio, IsOnTheScreenAtTheFirstStationInEitherShapeAndAfterATurn) {
  GameRandom::Seed(3);
  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
  for (const Shape& shape : {kWide, kUpright}) {
    Game g(dir.Path(), shape);
    g.EnterSalon(1);
    EXPECT_TRUE(Inside(g.RadioOnScreen(), engine::Camera::main()->VisibleWorldRect())) << shape.name;
    // Picks the opposite shape: 480 > 270 turns to portrait, 270 > 480 is false and turns to
    // landscape.
    g.Turn(shape.width > shape.height ? kUpright : kWide);
    EXPECT_TRUE(Inside(g.RadioOnScreen(), engine::Camera::main()->VisibleWorldRect()))
        << shape.name << ", turned";
  }
}

}  // namespace
