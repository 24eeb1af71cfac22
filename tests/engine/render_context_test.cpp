// The drawing API other renderers build on: world-space triangles, UV rectangles, bad input, and the
// software fallback.
#include "engine/render/render_context.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/device_system.h"
#include "engine/render/sprite_mask.h"
#include "support/headless.h"
#include "support/log_capture.h"

using engine::Color;
using engine::RenderContext;
using engine::Rgba8;
using engine::Vec2;
using engine::Vertex2D;
using testing_support::Headless;

namespace {

// Passes the context on to a function the test supplies. draw must be set before the first Step,
// since calling an empty std::function throws.
class CustomRenderer : public engine::Renderer {
 public:
  std::function<void(RenderContext&)> draw;
  void Draw(RenderContext& ctx) override { draw(ctx); }
};

TEST(RenderContext, TrianglesAreInWorldUnitsWithVertexColours) {
  Headless h(200, 100);
  auto& r = h.scene().CreateObject("custom").AddComponent<CustomRenderer>();
  float seenPpu = 0;
  r.draw = [&](RenderContext& ctx) {
    seenPpu = ctx.pixelsPerUnit();
    // Two triangles making the square (0,0)-(1,1): red on the bottom-right half, green on the top-left.
    Vertex2D v[4] = {{{0, 0}, Color(1, 0, 0), {}},
                     {{1, 0}, Color(1, 0, 0), {}},
                     {{1, 1}, Color(1, 0, 0), {}},
                     {{0, 1}, Color(0, 1, 0), {}}};
    int bottom[3] = {0, 1, 2};
    ctx.DrawTriangles(nullptr, v, bottom);
    // v is recoloured between the two calls, yet the first triangle must stay red, so
    // DrawTriangles has to take its vertices during the call and not keep a pointer to v.
    v[0].color = v[2].color = Color(0, 1, 0);
    int top[3] = {0, 2, 3};
    ctx.DrawTriangles(nullptr, v, top);
  };
  h.Step();
  EXPECT_FLOAT_EQ(seenPpu, 50);
  // World (0, 0) is at pixel (100, 50) and a unit is 50 pixels, so pixel (140, 45) is x = 40/50 =
  // 0.8 and y = 5/50 = 0.1; screen y runs down, world y up.
  EXPECT_EQ(h.Pixel(140, 45), (Rgba8{255, 0, 0, 255}));  // near (0.8, 0.1)
  EXPECT_EQ(h.Pixel(105, 15), (Rgba8{0, 255, 0, 255}));  // near (0.1, 0.7)
  EXPECT_EQ(h.Pixel(95, 45), (Rgba8{0, 0, 0, 255}));     // left of x = 0
  EXPECT_EQ(h.render().lastStats().drawCalls, 1);        // both in one batch
}

TEST(RenderContext, QuadUvRectSelectsPartOfTheTexture) {
  Headless h(200, 100);
  engine::Image img(2, 1);
  img.Set(0, 0, {255, 0, 0, 255});
  img.Set(1, 0, {0, 0, 255, 255});
  auto tex = engine::Texture::FromImage(img);
  // Smoothing would mix red into the blue near the texel border and upset the exact colour checks.
  tex->SetSmooth(false);
  auto& r = h.scene().CreateObject("custom").AddComponent<CustomRenderer>();
  r.draw = [&](RenderContext& ctx) {
    ctx.DrawQuad(tex.get(), {Vec2(-1, -0.5f), Vec2(1, -0.5f), Vec2(1, 0.5f), Vec2(-1, 0.5f)},
                 {0.5f, 0, 0.5f, 1}, Color::White());
  };
  h.Step();
  // The quad covers pixels 50 to 150, so pixel 60 is a tenth of the way across and u is 0.5 + 0.1
  // * 0.5 = 0.55, blue. With the whole texture u would be 0.1, red; pixel 140 would be blue either
  // way.
  EXPECT_EQ(h.Pixel(60, 50), (Rgba8{0, 0, 255, 255}));  // only the right texel is used
  EXPECT_EQ(h.Pixel(140, 50), (Rgba8{0, 0, 255, 255}));
}

TEST(RenderContext, BadIndicesDropTheCallWithOneLogLine) {
  testing_support::LogCapture log;
  Headless h(200, 100);
  auto& r = h.scene().CreateObject("custom").AddComponent<CustomRenderer>();
  r.draw = [](RenderContext& ctx) {
    Vertex2D v[3] = {
        {{-1, -1}, Color(1, 1, 1), {}}, {{1, -1}, Color(1, 1, 1), {}}, {{0, 1}, Color(1, 1, 1), {}}};
    int outOfRange[3] = {0, 1, 3};
    int negative[3] = {0, -1, 2};
    int notThrees[2] = {0, 1};
    ctx.DrawTriangles(nullptr, v, outOfRange);
    ctx.DrawTriangles(nullptr, v, negative);
    ctx.DrawTriangles(nullptr, v, notThrees);
  };
  // Three bad calls in each of three frames make nine, and a single error line has to cover them.
  h.Step(3);
  // The centre is world (0, 0), inside the triangle that v describes, so a wrongly drawn white
  // triangle would show here.
  EXPECT_EQ(h.Pixel(100, 50), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(log.Count("DrawTriangles", engine::LogLevel::Error), 1);
}

TEST(RenderSystemScreen, TheDeviceServiceHearsTheScreenSize) {
  Headless h(160, 90);
  auto& device = h.engine().EmplaceSystem<engine::DeviceSystem>().device();
  h.Step();
  EXPECT_EQ(device.Screen().width, 160);
  EXPECT_EQ(device.Screen().height, 90);
  // The new size is read only after another Step, which carries it to the device; 90 wide by 160
  // high then counts as portrait.
  h.render().Resize(90, 160);
  h.Step();
  EXPECT_EQ(device.Screen().width, 90);
  EXPECT_EQ(device.Screen().orientation, engine::Orientation::Portrait);
}

TEST(RenderSystemFallback, SoftwareRendererDrawsAndReportsMasksItCannotBlendOnce) {
  testing_support::LogCapture log;
  engine::Engine engine(std::make_unique<engine::ManualClock>());
  auto& render = engine.EmplaceSystem<engine::RenderSystem>(
      engine::RenderOptions{.headless = true, .width = 100, .height = 50, .software = true});
  ASSERT_TRUE(render.ready());
  EXPECT_FALSE(render.accelerated());
  auto& eye = engine.scene().CreateObject("camera");
  eye.transform().SetPosition({0, 0, -10});
  eye.AddComponent<engine::Camera>().SetBackgroundColor(Color::Black());
  auto& inside = engine.scene().CreateObject("inside").AddComponent<engine::SpriteRenderer>(
      Headless::SolidSprite({255, 0, 0, 255}, 4, 4, 1));  // 4 x 4 units: everything
  inside.SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  auto& mask = engine.scene().CreateObject("mask").AddComponent<engine::SpriteMask>();
  mask.SetRect({1, 1});  // a clip rectangle works everywhere
  engine.Step(1.0 / 60);
  EXPECT_EQ(render.ReadPixels().At(50, 25), (Rgba8{255, 0, 0, 255}));
  // The sprite covers this pixel too, so black here can only come from the mask's clipping.
  EXPECT_EQ(render.ReadPixels().At(10, 25), (Rgba8{0, 0, 0, 255}));
  mask.gameObject().transform().SetEulerAngles({0, 0, 30});  // needs blending now
  engine.Step(1.0 / 60);
  // A second frame with the same tilted mask: a message written per frame would now be counted
  // twice.
  engine.Step(1.0 / 60);
  EXPECT_EQ(log.Count("cannot blend masks"), 1);
}

}  // namespace
