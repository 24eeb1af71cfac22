// What a child must see of her client on a wide screen: at the dress station the dress she picks shows
// above the table and she sits whole on the screen; the open eyelash strip leaves her mouth and chin in
// view.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "support/fake_zelk.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

namespace {

constexpr int kClient = 1;  // the tallest hair

constexpr float kClientHalfWidth = 0.5f;  // half the seated client's width, her hair's included

struct InView : ::testing::Test {
  void SetUp() override { g.EnterSalon(kClient); }
  engine::Transform& Figure() const {
    return C_CharcaterController::mc_this->c_character.at(kClient)->transform();
  }
  // The top edge of a station's tray, in world units.
  float TableTop(int station) {
    const engine::GameObject* tray =
        g.h.scene().Find("Stage_Salon/Salon/Table/Station_" + std::to_string(station) + "/Tray");
    EXPECT_NE(tray, nullptr);
    if (!tray) return 0;
    const auto* sr = tray->GetComponent<engine::SpriteRenderer>();
    return tray->transform().position().y +
           (1 - sr->sprite()->pivot().y) * sr->drawnSize().y * tray->transform().lossyScale().y;
  }

  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
  testing_support::ShellGame g{dir.Path(), 640, 360};
};

TEST_F(InView, HerDressShowsAboveTheTableAndSheSitsWholeOnTheScreenAtTheDressStation) {
  g.GoToStation(5);
  g.Seconds(0.6);  // the chair has moved
  const engine::Transform* dress = Figure().Find("Pose/Items_dress");
  ASSERT_NE(dress, nullptr);
  EXPECT_GT(dress->position().y, TableTop(5));
  const engine::RectF screen = engine::Camera::main()->VisibleWorldRect();
  EXPECT_GE(Figure().position().x - kClientHalfWidth, screen.x - 1e-3f);
  EXPECT_LE(Figure().position().x + kClientHalfWidth, screen.xMax() + 1e-3f);
}

TEST_F(InView, TheOpenEyelashStripLeavesHerMouthAndChinInView) {
  g.GoToStation(4);
  g.Tap(testing_support::ShellGame::SalonButton(4, 2));
  g.Seconds(0.8);
  const engine::GameObject* strip = g.h.scene().Find("Stage_Salon/Salon/ChoisePanel/Scroll_yelashes");
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(strip->activeInHierarchy());
  const auto* box = strip->GetComponent<engine::BoxCollider3D>();
  const float stripTop =
      strip->transform().position().y + (box->center().y + box->size().y / 2) * strip->transform().lossyScale().y;
  // Her chin: the lowest opaque pixel down the middle of the drawing of her face.
  const engine::Transform* face = Figure().Find("Pose/Head/head");
  ASSERT_NE(face, nullptr);
  const auto* sr = face->gameObject().GetComponent<engine::SpriteRenderer>();
  const engine::Image* px = sr->sprite()->ReadPixels(200);
  ASSERT_TRUE(px && !px->empty());
  int row = px->height - 1;
  while (row > 0 && px->At(px->width / 2, row).a < 128) --row;
  const float below = (static_cast<float>(row) + 0.5f) / static_cast<float>(px->height) - (1 - sr->sprite()->pivot().y);
  const float chin = face->position().y - below * sr->drawnSize().y * face->lossyScale().y;
  EXPECT_LT(stripTop, chin);
}

}  // namespace
