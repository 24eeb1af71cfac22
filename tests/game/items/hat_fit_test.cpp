// Hats on every client's own hair: the hat's anchor (where its brim sits) must rest on the top of her
// hair, standing, seated, and seated with her strands cut short, whatever the hair style (the hair top
// is read from the pixels of the hair drawn on her head and of her strands, across the middle where a
// hat rests); and her tallest hat stays inside the left choice frame of the start screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/physics/raycast.h"
#include "engine/render/image.h"
#include "engine/render/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/characters/hair.h"
#include "game/characters/hairs_controller.h"
#include "game/items/items_catalogue.h"
#include "game/shell/stage_start.h"
#include "support/fake_zelk.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

namespace {

constexpr float kBand = 0.3f;     // half the width, in head units, over which a hat's crown rests
constexpr float kSink = 0.09f;    // how far the brim may sit below the hair top (it sinks into curls)
constexpr float kFloat = 0.045f;  // and above it (the brim's own thickness; a hat never hovers)

// The highest opaque point of a sprite drawn under `head`, in the head's units, within the middle band
// (strands turn and bend, so every pixel goes through the transforms); none if it draws nothing there.
std::optional<float> HairTop(const engine::SpriteRenderer& sr, const engine::Transform& head) {
  if (!sr.sprite() || !sr.gameObject().activeInHierarchy() || !sr.enabled()) return std::nullopt;
  const engine::Vec2 size = sr.drawnSize();
  const engine::Image* px = sr.sprite()->ReadPixels(160);
  if (!px || px->empty()) return std::nullopt;
  const engine::Vec2 pivot = sr.sprite()->pivot();
  std::optional<float> top;
  for (int row = 0; row < px->height; ++row)
    for (int col = 0; col < px->width; ++col) {
      if (px->At(col, row).a <= 128) continue;
      const engine::Vec3 local{((col + 0.5f) / px->width - pivot.x) * size.x,
                               (1 - (row + 0.5f) / px->height - pivot.y) * size.y, 0};
      const engine::Vec3 p = head.InverseTransformPoint(sr.transform().TransformPoint(local));
      if (std::abs(p.x) <= kBand && (!top || p.y > *top)) top = p.y;
    }
  return top;
}

void CollectHair(const engine::Transform& t, const engine::Transform& head, float& top) {
  if (const auto* sr = t.gameObject().GetComponent<engine::SpriteRenderer>())
    if (std::optional<float> y = HairTop(*sr, head)) top = std::max(top, *y);
  for (const engine::Transform* child : t.children()) CollectHair(*child, head, top);
}

struct Fit {
  float hairTop = -1e9f;
  float anchor = 0;
};

Fit Measure(const engine::GameObject& figure) {
  Fit f;
  const engine::Transform* head = figure.transform().Find("Pose/Head");
  EXPECT_NE(head, nullptr) << figure.name();
  if (!head) return f;
  for (const char* part : {"hair_back", "fringe", "hair_tie", "Strands"})
    if (const engine::Transform* t = head->Find(part)) CollectHair(*t, *head, f.hairTop);
  const engine::Transform* anchor = head->Find("Items_hats");
  EXPECT_NE(anchor, nullptr) << figure.name();
  if (anchor) f.anchor = anchor->localPosition().y;
  return f;
}

void Check(const engine::GameObject& figure, size_t id) {
  const Fit f = Measure(figure);
  SCOPED_TRACE(testing::Message() << figure.name() << " (client " << id << "): hair top " << f.hairTop
                                  << ", hat anchor " << f.anchor);
  EXPECT_GE(f.anchor, f.hairTop - kSink);
  EXPECT_LE(f.anchor, f.hairTop + kFloat);
}

TEST(HatFit, EveryHatRestsOnTheTopOfEveryClientsHair) {
  size_t clients = 1;
  for (size_t id = 0; id < clients; ++id) {
    testing_support::TempDir dir;
    testing_support::FakeZelk zelk;
    testing_support::ShellGame g(dir.Path());
    ASSERT_TRUE(g.Until([&] { return g.Settled(0); }, 10));
    clients = C_CharcaterController::mc_this->c_character.size();
    // Standing on the start screen (her start hair), then seated in the salon with her strands.
    Check(dynamic_cast<C_MG_Start&>(*g.manager->a_levels[0]).a_characterAnim.at(id)->gameObject(), id);
    g.EnterSalon(static_cast<int>(id));
    const engine::GameObject& seated = C_CharcaterController::mc_this->c_character.at(id)->gameObject();
    Check(seated, id);
    // Every strand cut to the shortest: the hat comes down with her hair.
    const engine::Vec3 crown = seated.transform().Find("Pose/Head")->position();
    for (size_t i = 0; i < C_HairsController::mc_this->f_StrandCount(); ++i)
      C_HairsController::mc_this->c_hair[i]->f_Scissors(crown);
    g.h.Step(2);
    Check(seated, id);
  }
}

// How far the tallest hat of the catalogue reaches above its anchor, in head units.
float TallestHat() {
  float tallest = 0;
  const S_ItemsCatalogue cat = LoadItemsCatalogue();
  for (const S_ItemsHolderData& holder : cat.categories.at(1).holders)
    for (const S_ClothingAndDress& item : holder.stand)
      for (size_t k = 0; k < item.l_path.size(); ++k)
        if (engine::SpritePtr sprite = engine::Resources::LoadSprite(item.l_path[k]))
          tallest = std::max(tallest, item.l_usedPos[k].y + (1 - sprite->pivot().y) * sprite->size().y);
  return tallest;
}

TEST(HatFit, TheTallestHatStaysInsideTheLeftChoiceFrame) {
  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
  testing_support::ShellGame g(dir.Path(), 480, 270);
  ASSERT_TRUE(g.Until([&] { return g.Settled(0); }, 10));
  const float above = TallestHat();
  ASSERT_GT(above, 0.2f);
  for (const auto& figure : dynamic_cast<C_MG_Start&>(*g.manager->a_levels[0]).a_characterAnim) {
    figure->f_SetParent(1);  // into the left frame, on its figure slot
    const engine::Transform* frame = figure->transform().parent()->parent();
    ASSERT_EQ(frame->gameObject().name(), "Frame_New");
    const float frameTop = frame->gameObject().GetComponent<engine::BoxCollider3D>()->size().y / 2;
    const engine::Transform* anchor = figure->transform().Find("Pose/Head/Items_hats");
    ASSERT_NE(anchor, nullptr);
    const float top = frame->InverseTransformPoint(anchor->TransformPoint({0, above, 0})).y;
    EXPECT_LE(top, frameTop) << figure->gameObject().name();
  }
}

}  // namespace

namespace {

// At the hat station her tallest hat stays below the top of the screen, wide and after a turn upright.
TEST(HatFit, TheTallestHatStaysOnTheScreenAtTheHatStation) {
  const float above = TallestHat();
  for (int id = 0; id < 6; ++id) {
    testing_support::TempDir dir;
    testing_support::FakeZelk zelk;
    testing_support::ShellGame g(dir.Path(), 640, 360);
    g.EnterSalon(id);
    g.GoToStation(6);
    for (const char* shape : {"wide", "upright"}) {
      if (shape[0] == 'u') g.h.render().Resize(360, 640);
      g.Seconds(0.6);  // the chair has moved, the salon is laid out again
      const engine::Transform* anchor =
          C_CharcaterController::mc_this->c_character.at(id)->transform().Find("Pose/Head/Items_hats");
      ASSERT_NE(anchor, nullptr);
      const float top = anchor->TransformPoint({0, above, 0}).y;
      EXPECT_LE(top, engine::Camera::main()->VisibleWorldRect().yMax()) << "client " << id << ", " << shape;
    }
  }
}

}  // namespace
