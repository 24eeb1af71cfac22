// The small pieces overlays are made of: the sprite wrappers and the legal text scroll.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "framework/ui/scroll.h"
#include "framework/ui/z_image.h"
#include "support/log_capture.h"

namespace {

using engine::Vec2;
using Zelk::SDK::UI::Scroll;
using Zelk::SDK::UI::ZImage;
using Zelk::SDK::UI::ZImageOR;
using Zelk::SDK::UI::ZImageWithBox;

engine::SpritePtr Picture(int w, int h) {
  return engine::Sprite::Create(engine::Texture::FromImage(engine::Image(w, h, {255, 255, 255, 255})),
                                std::nullopt);
}

TEST(ZImageOR, EachWayOfMakingTheSpriteKeepsTheWholePicture) {
  ZImageOR source(Picture(300, 200));
  struct Case {
    const char* name;
    engine::SpritePtr made;
    float pixelsPerUnit;
    engine::Vec4 border;
  };
  const engine::Vec4 none(0), border(60);
  const Case cases[] = {
      {"pivot", source.Create({0, 1}), 200, none},  // without a scale: the picture is one unit high
      {"pivot, scale", source.Create({0, 1}, 400), 400, none},
      {"pivot, border", source.Create({0, 1}, border), 200, border},
      {"pivot, border, scale", source.Create({0, 1}, border, 50), 50, border},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.made, nullptr);
    EXPECT_EQ(c.made->pivot(), Vec2(0, 1));
    EXPECT_EQ(c.made->pixelsPerUnit(), c.pixelsPerUnit);
    EXPECT_EQ(c.made->border(), c.border);
    EXPECT_EQ(c.made->rect().width, 300);
  }
  EXPECT_EQ(source.mr_spriteOR, cases[3].made);  // the last one made is the one offered

  testing_support::LogCapture log;
  ZImageOR empty;
  EXPECT_EQ(empty.Create({0.5f, 0.5f}, 100), nullptr);
  EXPECT_EQ(log.Count("ZImageOR"), 1);
}

TEST(ZImageWithBox, TheTapAreaFollowsTheDrawnSizeAndPivot) {
  engine::Engine engine(std::make_unique<engine::ManualClock>());
  engine.EmplaceSystem<engine::Physics2DSystem>();
  engine::GameObject& obj = engine.scene().CreateObject("button");
  ZImageWithBox image(&obj.AddComponent<engine::SpriteRenderer>(),
                      &obj.AddComponent<engine::BoxCollider2D>());
  ZImageOR source(Picture(200, 100));
  image.SetSprite(source.Create({0, 1}, 100));  // 2 x 1 units, hanging from its top-left corner
  image.SetSize();
  EXPECT_EQ(image.size(), Vec2(2, 1));
  image.SetSize({1, 0.5f});
  EXPECT_EQ(image.size(), Vec2(1, 0.5f));
  EXPECT_EQ(image.mh_boxCollider2d->size(), Vec2(1, 0.5f));
  // The drawn rectangle runs from (0, -0.5) to (1, 0): the box covers exactly that.
  EXPECT_NE(engine::Physics2D::OverlapPoint({0.9f, -0.4f}), nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({-0.1f, -0.25f}), nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0.5f, 0.1f}), nullptr);

  ZImage bare;  // no renderer: every call is harmless
  bare.SetSize();
  bare.SetColor(engine::Color::White());
  EXPECT_EQ(bare.size(), Vec2(0, 0));
}

// A frame whose bottom edge is at world y 0 and a column of text 3 units long under the content's origin.
class ScrollTest : public testing::Test {
 protected:
  void SetUp() override {
    scroll = &engine.scene().CreateObject("scroll").AddComponent<Scroll>();
    scroll->mh_transFrameLegalDetails = &engine.scene().CreateObject("frame").transform();
    scroll->mh_transScroll = &engine.scene().CreateObject("content").transform();
    end = &engine.scene().CreateObject("end", scroll->mh_transScroll).transform();
    end->SetLocalPosition({0, -3, 0});
  }
  float y() const { return scroll->mh_transScroll->localPosition().y; }

  engine::Engine engine{std::make_unique<engine::ManualClock>()};
  Scroll* scroll = nullptr;
  engine::Transform* end = nullptr;
};

TEST_F(ScrollTest, RestsAtTheTopOrAtZero) {
  scroll->ResetPosition(end);
  EXPECT_EQ(y(), 2);
  scroll->SetPositionDefault(end);
  EXPECT_EQ(y(), 0);
}

TEST_F(ScrollTest, DragsUpUntilTheEndShowsAndDownToTheTopRest) {
  scroll->ResetPosition(end);
  scroll->Down(0);
  // Each row: the pointer's y, the content's y after it.
  const std::pair<float, float> drag[] = {
      {-0.5f, 2},    // down from the top rest: nothing
      {0.3f, 2.3f},  // up: the end (world -0.7) is far below the frame
      {1.5f, 3.5f},  // up: the end was at -0.91 + 0.21, still below
      {2.0f, 3.5f},  // up: the end (0.5 - 0.21) is above the frame's bottom now: it stops
      {1.0f, 3.0f},  // down again
      {-5.0f, 2},    // far down: back to the top rest, not past it
  };
  for (auto [pointer, expected] : drag) {
    scroll->Moving(pointer);
    EXPECT_FLOAT_EQ(y(), expected) << "pointer at " << pointer;
  }
  // A new drag starts from where the content is.
  scroll->Down(10);
  scroll->Moving(10.4f);
  EXPECT_FLOAT_EQ(y(), 2.4f);
}

}  // namespace
