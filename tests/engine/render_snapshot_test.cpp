// A photo of the scene: one render into an off-screen target of the screen's size, one rectangle read
// out of it, the screen's own frame untouched.
#include <gtest/gtest.h>

#include "engine/render/snapshot.h"
#include "support/headless.h"

using engine::Color;
using engine::PixelRect;
using engine::Rgba8;
using testing_support::Headless;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kNone{0, 0, 0, 0};

TEST(RenderSnapshot, TheRectangleAroundAPointInWholePixels) {
  EXPECT_EQ(engine::PixelRectAround({320, 540}, {648, 810}), (PixelRect{-4, 135, 648, 810}));
  EXPECT_EQ(engine::PixelRectAround({100.7f, 50.2f}, {11.9f, 4}), (PixelRect{95, 48, 11, 4}));
}

TEST(RenderSnapshot, ReadsTheRectangleOfTheSceneAsItIsNowAndPadsWhatIsOffScreen) {
  Headless h(200, 100);  // 50 px per unit, screen x from -2 to 2
  h.AddQuad("left", Color(1, 0, 0), {2, 2}, {-1, 0});
  engine::SpriteRenderer& right = h.AddQuad("right", Color(0, 0, 1), {2, 2}, {1, 0});
  h.Step();
  // Hidden after the last frame: the capture draws the scene afresh, without it.
  right.gameObject().SetActive(false);

  std::optional<engine::Image> shot = engine::CaptureRegion(h.camera(), {90, 40, 20, 10});
  ASSERT_TRUE(shot.has_value());
  ASSERT_EQ(shot->width, 20);
  ASSERT_EQ(shot->height, 10);
  EXPECT_EQ(shot->At(0, 0), kRed);
  EXPECT_NE(shot->At(15, 5), kBlue) << "what was hidden for the photo is not in it";
  EXPECT_EQ(h.Pixel(150, 50), kBlue) << "the screen keeps its frame";

  // Half off the left edge: the part outside is transparent, the rest where it belongs.
  std::optional<engine::Image> edge = engine::CaptureRegion(h.camera(), {-10, 0, 20, 4});
  ASSERT_TRUE(edge.has_value());
  ASSERT_EQ(edge->width, 20);
  EXPECT_EQ(edge->At(0, 0), kNone);
  EXPECT_EQ(edge->At(15, 2), kRed);

  EXPECT_FALSE(engine::CaptureRegion(h.camera(), {0, 0, 0, 10}).has_value());
}

}  // namespace
