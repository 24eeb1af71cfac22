// Masks: inside / outside, rectangles (clip path) and sprite alpha (group path), rotation and ranges.
#include <gtest/gtest.h>

#include "engine/render/sprite_mask.h"
#include "support/headless.h"

using engine::Color;
using engine::MaskInteraction;
using engine::Rgba8;
using testing_support::Headless;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};

// A full-screen red quad masked by a mask covering the left half of the centre square.
struct MaskCase {
  const char* name;
  MaskInteraction interaction;
  bool spriteMask;  // an opaque sprite instead of a rectangle (the general path)
  float rotation;   // degrees; a rotated rectangle cannot use the clip rectangle
  bool insideDrawn, outsideDrawn;
  int expectedMaskedRuns;
};

class RenderMask : public testing::TestWithParam<MaskCase> {};

TEST_P(RenderMask, DrawsOnlyWhereTheInteractionAllows) {
  const MaskCase& c = GetParam();
  Headless h(200, 100);  // 50 px per unit
  engine::SpriteRenderer& fill = h.AddQuad("fill", Color(1, 0, 0), {4, 2});
  fill.SetMaskInteraction(c.interaction);
  auto& maskObject = h.scene().CreateObject("mask");
  auto& mask = maskObject.AddComponent<engine::SpriteMask>();
  if (c.spriteMask) {
    mask.SetSprite(Headless::SolidSprite({255, 255, 255, 255}, 4, 4, 4));  // 1 x 1 unit
  } else {
    mask.SetRect({1, 1});
  }
  maskObject.transform().SetEulerAngles({0, 0, c.rotation});
  h.Step();
  EXPECT_EQ(h.Pixel(100, 50), c.insideDrawn ? kRed : kBlack);   // inside the mask
  EXPECT_EQ(h.Pixel(20, 50), c.outsideDrawn ? kRed : kBlack);   // outside it
  EXPECT_EQ(h.Pixel(100, 10), c.outsideDrawn ? kRed : kBlack);  // above it
  EXPECT_EQ(h.render().lastStats().maskedRuns, c.expectedMaskedRuns);
  if (c.rotation == 45) {
    // The diamond reaches 0.7 units right of the centre along the x axis, but not into the corner.
    EXPECT_EQ(h.Pixel(130, 50), c.insideDrawn ? kRed : kBlack);
    EXPECT_EQ(h.Pixel(122, 28), c.outsideDrawn ? kRed : kBlack);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderMask,
    testing::Values(
        MaskCase{"NoInteraction", MaskInteraction::None, false, 0, true, true, 0},
        MaskCase{"InsideRect", MaskInteraction::VisibleInsideMask, false, 0, true, false, 0},
        MaskCase{"OutsideRect", MaskInteraction::VisibleOutsideMask, false, 0, false, true, 1},
        MaskCase{"InsideRotatedRect", MaskInteraction::VisibleInsideMask, false, 45, true, false, 1},
        MaskCase{"OutsideRotatedRect", MaskInteraction::VisibleOutsideMask, false, 45, false, true, 1},
        MaskCase{"InsideSprite", MaskInteraction::VisibleInsideMask, true, 0, true, false, 1},
        MaskCase{"OutsideSprite", MaskInteraction::VisibleOutsideMask, true, 0, false, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderMaskAlpha, SpriteAlphaShapesTheMaskAndKeepsColoursExact) {
  Headless h(200, 100);
  h.AddQuad("backdrop", Color(0, 0, 1), {4, 2}).SetSortingOrder(-1);
  auto& hair = h.AddQuad("hair", Color(1, 0.5f, 0), {4, 2});
  hair.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  // 4 x 2 px mask sprite at 2 px/unit (2 x 1 units): left column opaque, then half, then clear.
  engine::Image shape(4, 2);
  for (int y = 0; y < 2; ++y) {
    shape.Set(0, y, {255, 255, 255, 255});
    shape.Set(1, y, {255, 255, 255, 255});
    shape.Set(2, y, {255, 255, 255, 128});
  }
  auto tex = engine::Texture::FromImage(shape);
  tex->SetSmooth(false);
  h.scene().CreateObject("mask").AddComponent<engine::SpriteMask>(
      engine::Sprite::Create(tex, std::nullopt, {0.5f, 0.5f}, 2));
  h.Step();
  // The mask spans x 50..150; each texel is 25 px wide.
  EXPECT_EQ(h.Pixel(60, 50), (Rgba8{255, 128, 0, 255}));                     // fully covered: the hair
  EXPECT_TRUE(testing_support::Near(h.Pixel(110, 50), {128, 64, 127, 255}))  // half: a blend with the blue
      << testing::PrintToString(h.Pixel(110, 50));
  EXPECT_EQ(h.Pixel(140, 50), (Rgba8{0, 0, 255, 255}));  // clear: the backdrop
  EXPECT_EQ(h.Pixel(20, 50), (Rgba8{0, 0, 255, 255}));   // outside the mask
}

TEST(RenderMaskRange, CustomRangeLimitsWhichRenderersAMaskClips) {
  Headless h(200, 100);
  auto& low = h.AddQuad("low", Color(1, 0, 0), {4, 0.4f}, {0, 0.5f});
  low.SetSortingOrder(1);
  low.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  auto& high = h.AddQuad("high", Color(0, 1, 0), {4, 0.4f}, {0, -0.5f});
  high.SetSortingOrder(10);
  high.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  auto& mask = h.scene().CreateObject("mask").AddComponent<engine::SpriteMask>();
  mask.SetRect({1, 2});
  mask.SetCustomRange(0, 0, 0, 5);  // orders 1..5 of the Default layer
  EXPECT_TRUE(mask.Affects(0, 5));
  EXPECT_FALSE(mask.Affects(0, 0));
  EXPECT_FALSE(mask.Affects(1, 1));
  h.Step();
  EXPECT_EQ(h.Pixel(100, 25), kRed);    // low, inside its mask
  EXPECT_EQ(h.Pixel(20, 25), kBlack);   // low, outside
  EXPECT_EQ(h.Pixel(100, 75), kBlack);  // high: no mask applies, so nothing is inside one
  mask.ClearCustomRange();
  h.Step();
  EXPECT_EQ(h.Pixel(100, 75), (Rgba8{0, 255, 0, 255}));
}

TEST(RenderMaskScope, AScopedMaskClipsOnlyTheRenderersUnderItsObject) {
  // Two panels side by side, each a mask of its own half; each panel's sprite reaches across the
  // whole screen at the same sorting order. Scoped, each shows only inside its own mask.
  Headless h(200, 100);  // 50 px per unit: x from -2 to 2
  struct Panel {
    float x;
    Color colour;
  };
  for (const Panel& p : {Panel{-1, Color(1, 0, 0)}, Panel{1, Color(0, 1, 0)}}) {
    auto& panel = h.scene().CreateObject("panel");
    panel.transform().SetPosition({p.x, 0, 0});
    auto& mask = panel.AddComponent<engine::SpriteMask>();
    mask.SetSprite(Headless::SolidSprite({255, 255, 255, 255}, 4, 4, 4));  // 1 x 1 unit
    mask.SetScope(&panel.transform());
    engine::SpriteRenderer& fill = h.AddQuad("fill", p.colour, {4, 2});
    fill.transform().SetParent(&panel.transform(), false);
    fill.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  }
  h.Step();
  EXPECT_EQ(h.Pixel(50, 50), kRed);                      // the left panel, in its own mask
  EXPECT_EQ(h.Pixel(150, 50), (Rgba8{0, 255, 0, 255}));  // the right one: no red over it
  EXPECT_EQ(h.Pixel(100, 50), kBlack);                   // between the masks
  EXPECT_EQ(h.Pixel(50, 10), kBlack);                    // above the left mask
}

}  // namespace
