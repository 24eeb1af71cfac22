// Sprites through the whole frame: order, transform, tint, flip, visibility and batching, read back
// from the headless frame.
#include <gtest/gtest.h>

#include "engine/render/sorting_layers.h"
#include "support/headless.h"

using engine::Color;
using engine::Rgba8;
using engine::SpriteRenderer;
using testing_support::Headless;
using testing_support::Near;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

struct OrderCase {
  const char* name;
  int redLayer, redOrder, blueLayer, blueOrder;
  Rgba8 onTop;  // red is made first, blue second
};

class RenderOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(RenderOrder, OverlapShowsTheLaterInOrder) {
  const OrderCase& c = GetParam();
  Headless h(200, 100);
  SpriteRenderer& red = h.AddQuad("red", Color(1, 0, 0), {1, 1}, {-0.25f, 0});
  SpriteRenderer& blue = h.AddQuad("blue", Color(0, 0, 1), {1, 1}, {0.25f, 0});
  red.SetSortingLayer(c.redLayer);
  red.SetSortingOrder(c.redOrder);
  blue.SetSortingLayer(c.blueLayer);
  blue.SetSortingOrder(c.blueOrder);
  h.Step();
  EXPECT_EQ(h.Pixel(100, 50), c.onTop);  // both cover the centre
  EXPECT_EQ(h.Pixel(65, 50), kRed);      // only red
  EXPECT_EQ(h.Pixel(135, 50), kBlue);    // only blue
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderOrder,
                         testing::Values(OrderCase{"TieKeepsSceneOrder", 0, 0, 0, 0, kBlue},
                                         OrderCase{"HigherOrderOnTop", 0, 5, 0, 1, kRed},
                                         OrderCase{"NegativeOrderBehind", 0, 0, 0, -1, kRed},
                                         OrderCase{"LayerBeatsOrder", 1, -100, 0, 100, kRed},
                                         OrderCase{"LowerLayerBehind", -1, 0, 0, 0, kBlue}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderOrder, SceneOrderIsDepthFirstThroughTheHierarchy) {
  Headless h(200, 100);
  SpriteRenderer& parent = h.AddQuad("parent", Color(1, 0, 0), {1, 1});
  SpriteRenderer& later = h.AddQuad("later root", Color(0, 0, 1), {1, 1});
  // Made last but a child of the first root: drawn before the second root.
  SpriteRenderer& child = h.AddQuad("child", Color(0, 1, 0), {1, 1});
  child.transform().SetParent(&parent.transform());
  h.Step();
  EXPECT_EQ(h.Pixel(100, 50), kBlue);
  later.gameObject().SetActive(false);
  h.Step();
  EXPECT_EQ(h.Pixel(100, 50), (Rgba8{0, 255, 0, 255}));
}

TEST(RenderOrder, NamedLayersMapThroughTheRegistry) {
  engine::SortingLayers::Register("Front", 10);
  Headless h(200, 100);
  SpriteRenderer& red = h.AddQuad("red", Color(1, 0, 0), {1, 1});
  h.AddQuad("blue", Color(0, 0, 1), {1, 1});
  red.SetSortingLayer("Front");
  EXPECT_EQ(red.sortingLayer(), 10);
  EXPECT_EQ(red.sortingLayerName(), "Front");
  h.Step();
  EXPECT_EQ(h.Pixel(100, 50), kRed);
  engine::SortingLayers::Reset();
}

TEST(RenderSprite, RotationTurnsTheQuadAboutItsPivot) {
  Headless h(200, 100);  // 50 px per unit
  SpriteRenderer& bar = h.AddQuad("bar", Color(1, 0, 0), {1.6f, 0.2f});
  h.Step();
  EXPECT_EQ(h.Pixel(135, 50), kRed);    // 0.7 units right
  EXPECT_EQ(h.Pixel(100, 20), kBlack);  // 0.6 units up
  bar.transform().SetEulerAngles({0, 0, 90});
  h.Step();
  EXPECT_EQ(h.Pixel(135, 50), kBlack);
  EXPECT_EQ(h.Pixel(100, 20), kRed);
  EXPECT_EQ(h.Pixel(100, 80), kRed);
  bar.transform().SetEulerAngles({0, 0, 45});
  h.Step();
  EXPECT_EQ(h.Pixel(120, 30), kRed);  // up and right along the diagonal
  EXPECT_EQ(h.Pixel(80, 30), kBlack);
}

TEST(RenderSprite, TintMultipliesTheTextureIncludingAlpha) {
  Headless h(200, 100);
  auto sprite = Headless::SolidSprite({200, 100, 50, 255});
  auto& go = h.scene().CreateObject("tinted");
  auto& sr = go.AddComponent<SpriteRenderer>(sprite);
  sr.SetColor(Color(0.5f, 1, 0.5f));
  h.Step();
  EXPECT_TRUE(Near(h.Pixel(100, 50), {100, 100, 25, 255})) << testing::PrintToString(h.Pixel(100, 50));
  sr.SetColor(Color(1, 1, 1, 0.5f));  // half over the black background
  h.Step();
  EXPECT_TRUE(Near(h.Pixel(100, 50), {100, 50, 25, 255})) << testing::PrintToString(h.Pixel(100, 50));
}

TEST(RenderSprite, SimpleModeUsesSpriteSizeAndFlipMirrorsAboutThePivot) {
  Headless h(200, 100);
  // 8 x 4 px at 8 px/unit = 1 x 0.5 units, pivot at the bottom-left corner.
  auto tex = engine::Texture::FromImage(engine::Image(8, 4, {0, 255, 0, 255}));
  auto sprite = engine::Sprite::Create(tex, std::nullopt, {0, 0}, 8);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->size(), engine::Vec2(1, 0.5f));
  auto& sr = h.scene().CreateObject("s").AddComponent<SpriteRenderer>(sprite);
  h.Step();
  engine::RectF b = sr.bounds();
  EXPECT_FLOAT_EQ(b.x, 0);
  EXPECT_FLOAT_EQ(b.width, 1);
  EXPECT_FLOAT_EQ(b.height, 0.5f);
  EXPECT_EQ(h.Pixel(140, 40), (Rgba8{0, 255, 0, 255}));  // right and up of the origin
  EXPECT_EQ(h.Pixel(60, 40), kBlack);
  sr.SetFlipX(true);
  h.Step();
  EXPECT_EQ(h.Pixel(140, 40), kBlack);
  EXPECT_EQ(h.Pixel(60, 40), (Rgba8{0, 255, 0, 255}));
}

TEST(RenderSprite, OnlyVisibleEnabledActiveRenderersDraw) {
  Headless h(200, 100);
  SpriteRenderer& sr = h.AddQuad("q", Color(1, 0, 0), {1, 1});
  auto drawnAfter = [&](auto change) {
    change();
    h.Step();
    return h.Pixel(100, 50) == kRed;
  };
  EXPECT_TRUE(drawnAfter([] {}));
  EXPECT_FALSE(drawnAfter([&] { sr.SetVisible(false); }));
  EXPECT_TRUE(drawnAfter([&] { sr.SetVisible(true); }));
  EXPECT_FALSE(drawnAfter([&] { sr.SetEnabled(false); }));
  EXPECT_TRUE(drawnAfter([&] { sr.SetEnabled(true); }));
  EXPECT_FALSE(drawnAfter([&] { sr.gameObject().SetActive(false); }));
  EXPECT_TRUE(drawnAfter([&] { sr.gameObject().SetActive(true); }));
  EXPECT_FALSE(drawnAfter([&] { sr.SetSprite(nullptr); }));
  EXPECT_FALSE(drawnAfter([&] { h.scene().Destroy(sr.gameObject()); }));
}

TEST(RenderSprite, ConsecutiveQuadsOfOneTextureGoInOneCall) {
  Headless h(200, 100);
  auto a = Headless::SolidSprite({255, 0, 0, 255});
  auto b = Headless::SolidSprite({0, 0, 255, 255});
  for (int i = 0; i < 10; ++i) h.scene().CreateObject("a").AddComponent<SpriteRenderer>(a).SetSortingOrder(i);
  h.Step();
  EXPECT_EQ(h.render().lastStats().renderers, 10);
  EXPECT_EQ(h.render().lastStats().drawCalls, 1);
  for (int i = 0; i < 10; ++i) {
    h.scene().CreateObject("b").AddComponent<SpriteRenderer>(b).SetSortingOrder(i);  // interleaves a, b, a...
  }
  h.Step();
  EXPECT_EQ(h.render().lastStats().drawCalls, 20);
  EXPECT_EQ(h.Pixel(100, 50), kBlue);
}

// A 24 x 24 picture: a red frame 8 px wide around a green middle, cut with an 8 px nine-slice border
// at 24 px per unit (margins of 1/3 unit).
engine::SpritePtr FramedSprite(engine::Vec2 pivot = {0.5f, 0.5f}) {
  engine::Image img(24, 24, {255, 0, 0, 255});
  for (int y = 8; y < 16; ++y)
    for (int x = 8; x < 16; ++x) img.Set(x, y, {0, 255, 0, 255});
  auto plain = engine::Sprite::Create(engine::Texture::FromImage(img), std::nullopt, {0.5f, 0.5f}, 24);
  return engine::Sprite::Derive(*plain, pivot, 24, {8, 8, 8, 8});
}

TEST(RenderNineSlice, SlicedDrawKeepsTheMarginsAndStretchesTheMiddle) {
  Headless h(200, 100);  // 50 px per unit, origin at (100, 50)
  auto& sr = h.scene().CreateObject("panel").AddComponent<SpriteRenderer>(FramedSprite());
  sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
  sr.SetSize({3, 1.6f});  // x from 25 to 175, y from 10 to 90; margins about 17 px
  h.Step();
  const Rgba8 kGreen{0, 255, 0, 255};
  EXPECT_EQ(h.Pixel(30, 50), kRed);    // inside the left margin
  EXPECT_EQ(h.Pixel(60, 50), kGreen);  // a plain stretch would still be red here (margin 50 px wide)
  EXPECT_EQ(h.Pixel(140, 50), kGreen);
  EXPECT_EQ(h.Pixel(170, 50), kRed);
  EXPECT_EQ(h.Pixel(100, 14), kRed);  // top margin
  EXPECT_EQ(h.Pixel(100, 40), kGreen);
  EXPECT_EQ(h.Pixel(100, 86), kRed);   // bottom margin
  EXPECT_EQ(h.Pixel(20, 50), kBlack);  // outside

  // Smaller than both margins: they shrink together and no middle is left.
  sr.SetSize({0.4f, 0.4f});
  h.Step();
  EXPECT_EQ(h.Pixel(94, 50), kRed);
  EXPECT_EQ(h.Pixel(106, 50), kRed);
  EXPECT_EQ(h.Pixel(112, 50), kBlack);
}

TEST(RenderNineSlice, DeriveFitsTheBorderAndKeepsThePivot) {
  auto topLeft = FramedSprite({0, 1});
  ASSERT_NE(topLeft, nullptr);
  EXPECT_EQ(topLeft->pivot(), engine::Vec2(0, 1));
  EXPECT_TRUE(topLeft->hasBorder());
  auto plain = engine::Sprite::Create(engine::Texture::FromImage(engine::Image(10, 20)), std::nullopt);
  // Margins wider than the picture shrink in proportion; negative ones count as none.
  auto fitted = engine::Sprite::Derive(*plain, {0.5f, 0.5f}, 20, {15, -3, 5, 10});
  ASSERT_NE(fitted, nullptr);
  EXPECT_EQ(fitted->border(), engine::Vec4(7.5f, 0, 2.5f, 10));
  EXPECT_EQ(fitted->size(), engine::Vec2(0.5f, 1));
  EXPECT_EQ(engine::Sprite::Derive(*plain, {0.5f, 0.5f}, 0), nullptr);
}

}  // namespace
