// The salon's panels on a wide and on an upright screen: the photo area, the board, the colour frames
// and the item scrolls lie on the screen and keep clear of the client's face, and a turn of the screen
// while one is open lays it out again.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/rect.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/photo/photo.h"
#include "game/photo/photo_panel.h"
#include "game/shell/game_random.h"
#include "game/shell/screen_shape.h"
#include "support/fake_zelk.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

namespace {

using engine::RectF;
using engine::Vec2;

constexpr const char* kTable = "Stage_Salon/Salon/Table/Station_";
constexpr const char* kPanel = "Stage_Salon/Salon/ChoisePanel/";
constexpr float kSlack = 0.01f;

struct Shape {
  const char* name;
  int width, height;
};

class Game : public testing_support::ShellGame {
 public:
  Game(const std::filesystem::path& data, Shape s) : ShellGame(data, s.width, s.height) {}

  engine::GameObject& At(const std::string& path) {
    engine::GameObject* go = h.scene().Find(path);
    if (!go) ADD_FAILURE() << "nothing at " << path;
    return *go;
  }
  bool Shown(const std::string& path) {
    engine::GameObject* go = h.scene().Find(path);
    return go && go->activeInHierarchy();
  }
  static RectF View() { return engine::Camera::main()->VisibleWorldRect(); }
  // The middle of her head picture: eyes, nose, mouth and cheeks.
  RectF Face() {
    engine::Transform* head =
        C_CharcaterController::mc_this->c_usedCharacter->transform().Find("Pose/Head/head");
    EXPECT_NE(head, nullptr);
    const RectF r = head ? head->gameObject().GetComponent<engine::SpriteRenderer>()->bounds() : RectF{};
    return {r.x + r.width * 0.15f, r.y + r.height * 0.15f, r.width * 0.7f, r.height * 0.7f};
  }
  RectF Drawn(const std::string& path) { return At(path).GetComponent<engine::SpriteRenderer>()->bounds(); }
  // The screen changes shape as a device turned on its side does.
  void Turn(Shape s) {
    h.render().Resize(s.width, s.height);
    Seconds(0.2);
  }
};

bool Inside(const RectF& r, const RectF& screen) {
  return r.x >= screen.x - kSlack && r.xMax() <= screen.xMax() + kSlack && r.y >= screen.y - kSlack &&
         r.yMax() <= screen.yMax() + kSlack;
}

::testing::AssertionResult OnScreenAndClear(Game& g, const std::string& what, const RectF& r) {
  const RectF screen = Game::View(), face = g.Face();
  if (!Inside(r, screen))
    return ::testing::AssertionFailure()
           << what << " [" << r.x << ", " << r.xMax() << "] x [" << r.y << ", " << r.yMax()
           << "] leaves the screen [" << screen.x << ", " << screen.xMax() << "]";
  if (r.Overlaps(face))
    return ::testing::AssertionFailure() << what << " [" << r.x << ", " << r.xMax() << "] x [" << r.y << ", "
                                         << r.yMax() << "] covers her face [" << face.x << ", " << face.xMax()
                                         << "] x [" << face.y << ", " << face.yMax() << "]";
  return ::testing::AssertionSuccess();
}

// Item buttons of an open strip whose whole picture lies inside the strip's background (and on the screen).
int VisibleButtons(Game& g, const std::string& strip) {
  const RectF view = g.Drawn(strip + "/Back");
  int n = 0;
  for (engine::Transform* item : g.At(strip + "/Content").transform().children()) {
    if (!item->gameObject().activeInHierarchy()) continue;
    const RectF r = item->gameObject().GetComponent<engine::SpriteRenderer>()->bounds();
    if (r.x >= view.x - kSlack && r.xMax() <= view.xMax() + kSlack && Inside(r, Game::View())) ++n;
  }
  return n;
}

class ScreenShapeLayout : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override { GameRandom::Seed(3); }
  std::unique_ptr<Game> Run() {
    auto g = std::make_unique<Game>(dir.Path(), GetParam());
    g->EnterSalon(1);
    return g;
  }
  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
};

TEST_P(ScreenShapeLayout, EveryColourFrameIsOnTheScreenAndClearOfHerFace) {
  auto game = Run();
  Game& g = *game;
  g.GoToStation(3);
  g.Seconds(0.5);
  const std::string spray = std::string(kTable) + "3/Frame_spray";
  ASSERT_TRUE(g.Shown(spray));
  EXPECT_TRUE(OnScreenAndClear(g, "the spray palette", g.Drawn(spray + "/Panel")));

  g.GoToStation(4);
  // Her worn items take touches at this station; on an upright screen the panel's buttons lie over
  // her necklace, and the taps below must still reach them.
  const char* frames[] = {"Frame_lenses", "Frame_lipstick", "Frame_bruchCheeks", "Frame_brow",
                          "Frame_brushEylids"};
  const int buttons[] = {5, 0, 1, 3, 4};
  for (int i = 0; i < 5; ++i) {
    const std::string path = std::string(kTable) + "4/" + frames[i];
    g.Tap(testing_support::ShellGame::SalonButton(4, buttons[i]));
    g.Seconds(0.5);
    ASSERT_TRUE(g.Shown(path)) << frames[i];
    EXPECT_TRUE(OnScreenAndClear(g, frames[i], g.Drawn(path + "/Panel")));
  }
}

TEST_P(ScreenShapeLayout, AnItemScrollShowsSeveralButtonsOnTheScreenClearOfHerFace) {
  auto game = Run();
  Game& g = *game;
  g.GoToStation(6);
  g.Tap(testing_support::ShellGame::SalonButton(6, 1));
  g.Seconds(0.6);
  const std::string strip = std::string(kPanel) + "Scroll_hats";
  ASSERT_TRUE(g.Shown(strip));
  EXPECT_TRUE(OnScreenAndClear(g, "the hat strip", g.Drawn(strip + "/Back")));
  EXPECT_GE(VisibleButtons(g, strip), 3);
}

TEST_P(ScreenShapeLayout, ThePhotoAreaAndTheBoardFrameHerOnTheScreen) {
  auto game = Run();
  Game& g = *game;
  g.GoToStation(7);
  g.Seconds(0.6);
  const RectF screen = Game::View(), face = g.Face();
  const engine::BoxCollider2D& area = *C_Photo::mc_this->mc_collider2D;
  const RectF shot{area.bounds().center().x - area.size().x / 2, area.bounds().center().y - area.size().y / 2,
                   area.size().x, area.size().y};
  EXPECT_TRUE(Inside(shot, screen)) << shot.x << " .. " << shot.xMax();
  EXPECT_TRUE(shot.Contains(face.center()) && shot.Contains({face.x, face.y}) &&
              shot.Contains({face.xMax(), face.yMax()}))
      << "the photo holds her face";
  // The board may run past a side of the screen, but it hangs on the screen, behind her whole face.
  const RectF board = g.Drawn("Stage_Salon/Salon/Backdrop/PhotoBoard");
  EXPECT_TRUE(screen.Contains(board.center())) << board.x << " .. " << board.xMax();
  EXPECT_TRUE(board.x <= face.x && board.xMax() >= face.xMax() && board.yMax() >= face.yMax())
      << "the board is behind her";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeLayout,
                         ::testing::Values(Shape{"Landscape", 480, 270}, Shape{"Portrait", 270, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenTurn, AnOpenFrameAndStripAndThePhotoSeatFollowATurnAndComeBack) {
  GameRandom::Seed(3);
  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
  const Shape wide{"Landscape", 480, 270}, upright{"Portrait", 270, 480};
  Game g(dir.Path(), wide);
  g.EnterSalon(1);
  g.GoToStation(4);
  g.Tap(testing_support::ShellGame::SalonButton(4, 0));
  g.Seconds(0.5);
  const std::string frame = std::string(kTable) + "4/Frame_lipstick";
  ASSERT_TRUE(g.Shown(frame));
  const RectF before = g.Drawn(frame + "/Panel");

  g.Turn(upright);
  ASSERT_TRUE(g.Shown(frame));
  EXPECT_TRUE(OnScreenAndClear(g, "the lipstick frame after a turn", g.Drawn(frame + "/Panel")));
  g.Turn(wide);
  const RectF back = g.Drawn(frame + "/Panel");
  EXPECT_NEAR(back.x, before.x, 1e-3f);
  EXPECT_NEAR(back.y, before.y, 1e-3f);
  EXPECT_NEAR(back.width, before.width, 1e-3f);

  // At the dressing station, with the hat strip open, the client moves to the middle for the upright
  // screen and the strip moves clear of her.
  g.GoToStation(6);
  g.Tap(testing_support::ShellGame::SalonButton(6, 1));
  g.Seconds(0.6);
  const std::string strip = std::string(kPanel) + "Scroll_hats";
  ASSERT_TRUE(g.Shown(strip));
  g.Turn(upright);
  EXPECT_TRUE(OnScreenAndClear(g, "the hat strip after a turn", g.Drawn(strip + "/Back")));
  EXPECT_GE(VisibleButtons(g, strip), 3);
  EXPECT_TRUE(Inside(g.Face(), Game::View())) << "she is on the screen";
}

}  // namespace
