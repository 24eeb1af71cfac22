// What a child must see of her client on a wide screen: at the dress station the dress she picks shows
// above the table and she is whole on the screen; the open eyelash strip leaves her face and the makeup
// buttons free.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/scene/bg_mover.h"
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

// At the dress station her whole outfit is seen: every picture of the dress and the trousers she picks
// lies above the table, she is whole on the screen, and she sits before the big mirror.
TEST_F(InView, HerWholeOutfitShowsAboveTheTableBeforeTheMirrorAtTheDressStation) {
  g.GoToStation(5);
  g.Tap(testing_support::ShellGame::SalonButton(5, 0));
  g.Seconds(0.8);
  g.Tap("Stage_Salon/Salon/ChoisePanel/Scroll_dress/Content/Item_2");
  g.Seconds(0.8);
  g.Tap(testing_support::ShellGame::SalonButton(5, 1));
  g.Seconds(0.8);
  g.Tap("Stage_Salon/Salon/ChoisePanel/Scroll_pants/Content/Item_3");
  g.Seconds(0.8);
  const float table = TableTop(5);
  for (const char* part : {"Pose/Items_dress", "Pose/Items_pants"}) {
    SCOPED_TRACE(part);
    const engine::Transform* items = Figure().Find(part);
    ASSERT_NE(items, nullptr);
    const auto pictures = items->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(false);
    ASSERT_FALSE(pictures.empty());
    for (const engine::SpriteRenderer* sr : pictures)
      EXPECT_GE(sr->bounds().y, table) << sr->gameObject().name();
  }
  const engine::RectF screen = engine::Camera::main()->VisibleWorldRect();
  EXPECT_GE(Figure().position().x - kClientHalfWidth, screen.x - 1e-3f);
  EXPECT_LE(Figure().position().x + kClientHalfWidth, screen.xMax() + 1e-3f);
  // The mirror's glass: 0.68 wide around x 4.05 of the wall.
  const float mirror = C_BGMuver::mc_this->mt_bg->position().x + 4.05f;
  EXPECT_NEAR(Figure().position().x, mirror, 0.34f);
}

// On a wide screen the open eyelash strip hangs above her face: it covers neither her face nor any
// makeup button, so its own raised button is still there to close it.
TEST(InViewWide, TheOpenEyelashStripLeavesHerFaceAndTheMakeupButtonsFree) {
  for (const engine::Vec2 size : {engine::Vec2{640, 360}, engine::Vec2{480, 360}, engine::Vec2{780, 360}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    testing_support::TempDir dir;
    testing_support::FakeZelk zelk;
    testing_support::ShellGame g{dir.Path(), static_cast<int>(size.x), static_cast<int>(size.y)};
    g.EnterSalon(kClient);
    g.GoToStation(4);
    const std::string lashes = testing_support::ShellGame::SalonButton(4, 2);
    g.Tap(lashes);
    g.Seconds(0.8);
    const engine::GameObject* strip = g.h.scene().Find("Stage_Salon/Salon/ChoisePanel/Scroll_yelashes");
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->activeInHierarchy());
    const auto* box = strip->GetComponent<engine::BoxCollider3D>();
    const engine::Transform& st = strip->transform();
    const engine::Vec3 c = st.TransformPoint(box->center());
    const engine::Vec2 half = engine::Vec2{box->size().x, box->size().y} * std::abs(st.lossyScale().x) / 2.0f;
    const engine::RectF stripRect{c.x - half.x, c.y - half.y, 2 * half.x, 2 * half.y};
    const engine::Transform* face =
        C_CharcaterController::mc_this->c_character.at(kClient)->transform().Find("Pose/Head/head");
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(stripRect.Overlaps(face->gameObject().GetComponent<engine::SpriteRenderer>()->bounds()));
    for (int i = 0; i < 6; ++i) {
      const engine::GameObject* button = g.h.scene().Find(testing_support::ShellGame::SalonButton(4, i));
      ASSERT_NE(button, nullptr);
      const engine::Vec3 p = button->transform().position();
      EXPECT_FALSE(stripRect.Contains({p.x, p.y})) << "button " << i;
    }
    g.Tap(lashes);  // its own button closes it
    g.Seconds(0.6);
    EXPECT_FALSE(strip->activeInHierarchy());
  }
}

}  // namespace
