// The photo station played through injected touches on the real game scene: the photo's size, the
// capture with its frame, keep and discard, leaving the salon with a photo up, and the background board.
#include "game/photo/photo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/input/input.h"
#include "engine/render/image.h"
#include "game/instruments/salon_links.h"
#include "game/photo/album_store.h"
#include "game/photo/button_photo.h"
#include "game/photo/photo_panel.h"
#include "game/scene/bg_mover.h"
#include "game/shell/game_random.h"
#include "game/shell/ui.h"
#include "support/fake_zelk.h"
#include "support/flush_storage.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr int kWidth = 480, kHeight = 270;

class Game : public testing_support::ShellGame {
 public:
  explicit Game(const std::filesystem::path& data) : ShellGame(data, kWidth, kHeight) {}

  void EnterSalon() {
    ASSERT_TRUE(Until([&] { return Settled(0); }, 10));
    Seconds(0.5);
    Tap("Stage_Start/CharacterScroll/Content/Pick_1");
    ASSERT_TRUE(Until([&] { return Settled(2); }, 10));
  }
  void GoToPhotoStation() {
    Tap("Stage_Salon/Salon/Tabs/Tab_7");
    ASSERT_TRUE(Until([&] { return C_BGMuver::mc_this->m_idPos == 7 && TouchOn(); }, 3));
    Seconds(0.6);  // the board unrolls, the photo button pops up
  }
  // Taps the photo button and waits until the keep and discard buttons take touches.
  void TakePhoto() {
    Tap("Button_photo");
    ASSERT_TRUE(Until([&] { return photo().f_Shown() && TouchOn() && Keep().mc_collider->enabled(); }, 4));
  }
  C_Photo& photo() { return *C_Photo::mc_this; }
  C_ButtonPhoto& Keep() { return *photo().c_button[0]; }
  bool Closed() { return !photo().f_Shown() && TouchOn(); }
};

class Photo : public ::testing::Test {
 protected:
  void SetUp() override { GameRandom::Seed(3); }
  std::unique_ptr<Game> Run() { return std::make_unique<Game>(dir / "data"); }
  bool AlbumHas(int slot) {
    testing_support::FlushStorage();
    return std::filesystem::exists(dir / "data" / ("Image_" + std::to_string(slot)));
  }
  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
};

TEST(PhotoSize, ThePhotoAreaInScreenPixelsAndTheFramedHeight) {
  struct Case {
    Vec2 area;
    int screenHeight;
    Vec2 pixels;
  };
  const Case cases[] = {
      {{1.2f, 1.5f}, 1080, {648, 810}},
      {{1.2f, 1.5f}, 721, {432, 540}},  // 360 pixels a unit: the half height is taken in whole pixels
      {{1.2f, 1.5f}, 270, {162, 202}},  // 202.5 is cut to whole pixels
  };
  for (const Case& c : cases) {
    EXPECT_EQ(C_Photo::f_PhotoPixels(c.area, c.screenHeight), c.pixels) << c.screenHeight;
    // The sprite's pixels per unit are its height × 0.7, so the photo is 1 / 0.7 units high on any screen.
    EXPECT_NEAR(c.pixels.y / (c.pixels.y * C_Photo::kPixelsPerUnitFactor), 1.43f, 0.005f);
  }
}

TEST_F(Photo, KeepSendsTheFramedPictureToTheAlbumAndDiscardLeavesItAlone) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon();
  g.GoToPhotoStation();

  g.TakePhoto();
  // The frame ends at scale 0.8, tilted by a whole number of degrees from -10 to 9, over a shade.
  EXPECT_NEAR(g.photo().mt_frame->localScale().x, 0.8f, 1e-3f);
  const float tilt = g.photo().mt_frame->localEulerAngles().z;
  EXPECT_GE(tilt, -10.01f);
  EXPECT_LE(tilt, 9.01f);
  EXPECT_TRUE(g.photo().mg_bg->activeSelf());
  const Image& shot = g.photo().f_ScreenShot();
  ASSERT_EQ(Vec2(shot.width, shot.height), C_Photo::f_PhotoPixels({1.2f, 1.5f}, kHeight));
  EXPECT_NEAR(g.photo().ms_image->drawnSize().y, 1 / 0.7f, 1e-3f);
  // The UI and the table are back on screen; the photo itself was taken without them.
  EXPECT_TRUE(g.photo().mg_ui->activeSelf());
  EXPECT_TRUE(g.photo().mg_table->activeSelf());

  g.Tap("Stage_Salon/Photo/PhotoDiscard");
  ASSERT_TRUE(g.Until([&] { return g.Closed(); }, 2));
  EXPECT_FALSE(AlbumHas(0)) << "discard keeps nothing";

  g.TakePhoto();
  const Image kept = g.photo().f_ScreenShot();
  g.Tap("Stage_Salon/Photo/PhotoKeep");
  ASSERT_TRUE(g.Until([&] { return g.Closed(); }, 2));
  ASSERT_TRUE(AlbumHas(0));
  EXPECT_FALSE(AlbumHas(1));
  std::optional<Image> stored = LoadPng(dir / "data" / "Image_0");
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(*stored == kept) << "the album holds the picture that was shown, pixel for pixel";
}

TEST_F(Photo, LeavingTheSalonWithAPhotoUpClosesItUnsaved) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon();
  g.GoToPhotoStation();
  g.TakePhoto();
  // The shade over the salon catches taps meant for what lies under it.
  g.Tap("Button_home");
  g.Seconds(1);
  EXPECT_TRUE(g.Settled(2));
  EXPECT_TRUE(g.photo().f_Shown());
  // The back key still leaves.
  Input::InjectKey(SDLK_ESCAPE);
  ASSERT_TRUE(g.Until([&] { return g.Settled(0); }, 6));
  EXPECT_FALSE(g.photo().f_Shown());
  EXPECT_FALSE(AlbumHas(0));
  // Nothing is left of it when the salon opens again, and the photo button is gone with the station.
  g.Tap("Stage_Start/CharacterScroll/Content/Pick_1");
  g.Seconds(1.5);
  if (g.manager->a_usedLevel == g.manager->a_levels[0] && !g.manager->switching())
    g.Tap("Stage_Start/Frame_Last");
  ASSERT_TRUE(g.Until([&] { return g.Settled(2); }, 10));
  EXPECT_FALSE(g.photo().mg_frame->activeSelf());
  EXPECT_FALSE(C_UI::mc_this->c_buttons.at(static_cast<int>(E_Buttons::photo))->gameObject().activeSelf());
}

TEST_F(Photo, TheBoardUnrollsForANewBackgroundOnly) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon();
  C_PhotoPanel& board =
      *g.h.scene().Find("Stage_Salon/Salon/Backdrop/PhotoBoard")->GetComponent<C_PhotoPanel>();
  EXPECT_EQ(board.m_idBG, -1);
  g.GoToPhotoStation();
  // Arriving shows background 0, fully unrolled.
  EXPECT_EQ(board.m_idBG, 0);
  EXPECT_NEAR(board.ms_spriteRenderer->size().y, C_PhotoPanel::kHeight, 1e-4f);
  ASSERT_NE(board.ms_spriteRenderer->sprite(), nullptr);

  SalonLinks().f_setPhotoBG(0);  // the same one again
  g.h.Step();
  EXPECT_NEAR(board.ms_spriteRenderer->size().y, C_PhotoPanel::kHeight, 1e-4f) << "no replay";

  SalonLinks().f_setPhotoBG(3);
  EXPECT_EQ(board.m_idBG, 3);
  EXPECT_LT(board.ms_spriteRenderer->size().y, 0.1f) << "a new background unrolls from nothing";
  g.Seconds(0.2);
  const float half = board.ms_spriteRenderer->size().y;
  EXPECT_GT(half, 0);
  EXPECT_LT(half, C_PhotoPanel::kHeight);
  g.Seconds(0.6);
  EXPECT_NEAR(board.ms_spriteRenderer->size().y, C_PhotoPanel::kHeight, 1e-4f);

  // A number without a picture leaves the board empty.
  SalonLinks().f_setPhotoBG(99);
  EXPECT_EQ(board.ms_spriteRenderer->sprite(), nullptr);

  // Leaving the station and coming back keeps the chosen background.
  SalonLinks().f_setPhotoBG(2);
  g.Tap("Stage_Salon/Salon/Tabs/Tab_6");
  g.Seconds(0.8);
  g.GoToPhotoStation();
  EXPECT_EQ(board.m_idBG, 2);
}

// The board hangs on the wall, which slides less than the table: it must not stay in view at the other
// stations once a background is up, and it is there again on coming back.
TEST_F(Photo, TheBoardShowsAtThePhotoStationOnly) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon();
  C_PhotoPanel& board =
      *g.h.scene().Find("Stage_Salon/Salon/Backdrop/PhotoBoard")->GetComponent<C_PhotoPanel>();
  const auto inView = [&] {
    const SpriteRenderer& sr = *board.ms_spriteRenderer;
    return sr.size().y > 0.01f && sr.sprite() && sr.bounds().Overlaps(Camera::main()->VisibleWorldRect());
  };
  g.GoToPhotoStation();
  SalonLinks().f_setPhotoBG(3);
  g.Seconds(0.8);
  ASSERT_TRUE(inView());
  for (int station : {6, 0, 5}) {
    SCOPED_TRACE(station);
    g.Tap("Stage_Salon/Salon/Tabs/Tab_" + std::to_string(station));
    g.Seconds(0.8);
    ASSERT_EQ(C_BGMuver::mc_this->m_idPos, station);
    EXPECT_FALSE(inView());
  }
  g.GoToPhotoStation();
  g.Seconds(0.4);
  EXPECT_EQ(board.m_idBG, 3);
  EXPECT_TRUE(inView());
  EXPECT_NEAR(board.ms_spriteRenderer->size().y, C_PhotoPanel::kHeight, 1e-4f);
}

}  // namespace
