// Screen <-> world through the camera at landscape and portrait sizes, checked against what is drawn.
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "support/headless.h"

using engine::Vec3;
using testing_support::Headless;

namespace {

struct Aspect {
  const char* name;
  int width, height;
  float pixelsPerUnit;
  Vec3 topLeftWorld;  // world point at screen (0, 0)
};

class RenderCamera : public testing::TestWithParam<Aspect> {};

TEST_P(RenderCamera, ShowsTwoUnitsHighAtAnyAspect) {
  const Aspect& a = GetParam();
  Headless h(a.width, a.height);
  engine::Camera& cam = h.camera();
  EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), a.pixelsPerUnit);
  EXPECT_FLOAT_EQ(cam.aspect(), float(a.width) / a.height);

  Vec3 tl = cam.ScreenToWorld({0, 0, 10});
  EXPECT_FLOAT_EQ(tl.x, a.topLeftWorld.x);
  EXPECT_FLOAT_EQ(tl.y, a.topLeftWorld.y);
  EXPECT_FLOAT_EQ(tl.z, 0);  // 10 in front of the camera at z = -10
  Vec3 br = cam.ScreenToWorld({float(a.width), float(a.height), 0});
  EXPECT_FLOAT_EQ(br.y - tl.y, -2);

  // Round trip, and the camera's position moves the view.
  h.camera().transform().SetPosition({0.3f, -0.2f, -10});
  Vec3 world{0.1f, 0.4f, 0};
  Vec3 screen = cam.WorldToScreen(world);
  EXPECT_NEAR(screen.x, a.width / 2.0f + (0.1f - 0.3f) * a.pixelsPerUnit, 1e-3);
  EXPECT_NEAR(screen.y, a.height / 2.0f - (0.4f + 0.2f) * a.pixelsPerUnit, 1e-3);
  EXPECT_FLOAT_EQ(screen.z, 10);
  Vec3 back = cam.ScreenToWorld(screen);
  EXPECT_NEAR(back.x, world.x, 1e-5);
  EXPECT_NEAR(back.y, world.y, 1e-5);
  EXPECT_NEAR(back.z, world.z, 1e-5);

  // A small quad at a world point is drawn at the pixel WorldToScreen gives.
  h.AddQuad("dot", engine::Color(1, 1, 0), {0.1f, 0.1f}, {0.1f, 0.4f});
  h.Step();
  EXPECT_EQ(h.Pixel(int(screen.x), int(screen.y)), (engine::Rgba8{255, 255, 0, 255}));
  EXPECT_EQ(h.Pixel(int(screen.x) + int(0.1f * a.pixelsPerUnit), int(screen.y)),
            (engine::Rgba8{0, 0, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(Aspects, RenderCamera,
                         testing::Values(Aspect{"Landscape", 200, 100, 50, {-2, 1, 0}},
                                         Aspect{"Portrait", 100, 200, 100, {-0.5f, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderCameraResize, ResizeChangesTheScreenAndTheMapping) {
  Headless h(200, 100);
  h.render().Resize(120, 240);
  EXPECT_EQ(engine::Screen::width(), 120);
  EXPECT_EQ(engine::Screen::height(), 240);
  EXPECT_FLOAT_EQ(h.camera().pixelsPerUnit(), 120);
  h.AddQuad("q", engine::Color(0, 1, 0), {0.2f, 0.2f}, {0, -0.9f});
  h.Step();
  engine::Image frame = h.Frame();
  EXPECT_EQ(frame.width, 120);
  EXPECT_EQ(frame.height, 240);
  EXPECT_EQ(frame.At(60, 228), (engine::Rgba8{0, 255, 0, 255}));  // 0.9 below the centre, 120 px/unit
}

TEST(RenderCameraMain, PrefersTheTaggedCameraAndFollowsEnabling) {
  Headless h(200, 100);  // its camera is tagged MainCamera
  auto& other = h.scene().CreateObject("second").AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), &h.camera());
  h.camera().SetEnabled(false);
  EXPECT_EQ(engine::Camera::main(), &other);
  other.gameObject().SetActive(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
  h.Step();  // no camera: a black frame, not a crash
  EXPECT_EQ(h.Pixel(0, 0), (engine::Rgba8{0, 0, 0, 255}));
}

}  // namespace
