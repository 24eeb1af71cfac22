// ParticleSystem and TrailRenderer as scene components: stepped by real frames and drawn off-screen.
// The camera shows world x -2..2, y -1..1 on 200 x 100 pixels: world (x, y) is pixel (100 + 50x, 50 - 50y).
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "support/headless.h"

using namespace engine;
using testing_support::Headless;
using testing_support::Near;

namespace {

const Rgba8 kBlack{0, 0, 0, 255};
const Rgba8 kRed{255, 0, 0, 255};
const Rgba8 kGreen{0, 255, 0, 255};

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& Add(Vec2 at) {
    GameObject& go = h_.scene().CreateObject("Sparks");
    go.transform().SetPosition({at.x, at.y, 0});
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.SetSprite(Headless::SolidSprite({255, 255, 255, 255}));
    ps.settings().startSpeed = 0;
    ps.settings().rateOverTime = 0;
    ps.settings().startSize = 0.4f;
    ps.settings().startColor = Color(1, 0, 0);
    return ps;
  }
  Headless h_;
};

TEST_F(ParticleSystemTest, PlaysOnAwakeAndCountsByRateInFrames) {
  ParticleSystem& ps = Add({0, 0});
  ps.settings().rateOverTime = 10;
  ps.settings().startLifetime = 0.5f;
  EXPECT_TRUE(ps.isPlaying());
  h_.Step(5, 0.1);
  EXPECT_EQ(ps.particleCount(), 5);
  h_.Step(5, 0.1);
  EXPECT_EQ(ps.particleCount(), 5);
  ps.gameObject().SetActive(false);
  EXPECT_EQ(ps.particleCount(), 0) << "a hidden effect loses its particles";
  ps.gameObject().SetActive(true);
  EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, DrawsItsParticlesWhereTheyAreAndStopsDrawingWhenTheyDie) {
  ParticleSystem& ps = Add({1, 0});
  ps.settings().startLifetime = 0.3f;
  ps.settings().gravity = {0, -4};
  ps.settings().space = SimulationSpace::World;
  ps.Emit(1);
  h_.Step(1, 0.1);  // falls ½·4·0.1² = 0.02
  EXPECT_TRUE(Near(h_.Pixel(150, 51), kRed, 8)) << testing::PrintToString(h_.Pixel(150, 51));
  EXPECT_TRUE(Near(h_.Pixel(150, 35), kBlack)) << "the quad is 0.4 units (20 px) across";
  // World simulation: moving the emitter leaves the particle where it is.
  ps.transform().SetPosition({-1, 0, 0});
  h_.Step(1, 0.1);
  EXPECT_TRUE(Near(h_.Pixel(150, 53), kRed, 8));
  EXPECT_TRUE(Near(h_.Pixel(50, 52), kBlack));
  h_.Step(1, 0.1);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(Near(h_.Pixel(150, 55), kBlack));
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitter) {
  ParticleSystem& ps = Add({1, 0});
  ps.settings().startLifetime = 5;
  ps.Emit(1);
  h_.Step(1, 0.1);
  ps.transform().SetPosition({-1, 0.4f, 0});
  h_.Step(1, 0.1);
  EXPECT_TRUE(Near(h_.Pixel(50, 30), kRed, 8));
  EXPECT_TRUE(Near(h_.Pixel(150, 50), kBlack));
}

TEST_F(ParticleSystemTest, VectorSpritesAreDrawnToo) {
  // An SVG sprite is rasterised at draw time; the raster must live until the frame's batch is drawn.
  ParticleSystem& ps = Add({0, 0});
  ps.SetSprite(Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" width="10"
      height="10"><rect width="10" height="10" fill="#ffffff"/></svg>)",
                               "test/square"));
  ps.settings().startLifetime = 5;
  ps.Emit(1);
  h_.Step(2, 0.1);
  EXPECT_TRUE(Near(h_.Pixel(100, 50), kRed, 8)) << testing::PrintToString(h_.Pixel(100, 50));
}

TEST(TrailRenderer, DrawsAStripBehindTheMovingObjectAndDropsItAfterItsTime) {
  Headless h;
  GameObject& go = h.scene().CreateObject("Shower");
  go.transform().SetPosition({-1.5f, 0, 0});
  auto& trail = go.AddComponent<TrailRenderer>();
  trail.time = 1;
  trail.minVertexDistance = 0.05f;
  trail.style = TrailStyle{0.2f, 0.2f, Color(0, 1, 0), Color(0, 1, 0)};
  for (int i = 1; i <= 10; ++i) {
    go.transform().SetPosition({-1.5f + 0.3f * i, 0, 0});
    h.Step(1, 0.05);
  }
  // It ran from x -1.5 to 1.5 in half a second: the strip covers the path, 0.2 units (10 px) tall.
  EXPECT_TRUE(Near(h.Pixel(100, 50), kGreen, 8)) << testing::PrintToString(h.Pixel(100, 50));
  EXPECT_TRUE(Near(h.Pixel(40, 52), kGreen, 8));
  EXPECT_TRUE(Near(h.Pixel(100, 60), kBlack));
  EXPECT_TRUE(Near(h.Pixel(180, 50), kBlack)) << "nothing beyond the head";
  const size_t points = trail.points().size();
  EXPECT_GE(points, 10u);

  h.Step(12, 0.05);  // 0.6 s still: points older than 1 s are gone
  EXPECT_LT(trail.points().size(), points);
  EXPECT_TRUE(Near(h.Pixel(40, 50), kBlack)) << "the oldest part has expired";
  h.Step(10, 0.05);
  EXPECT_LE(trail.points().size(), 1u);
  EXPECT_TRUE(Near(h.Pixel(100, 50), kBlack));
}

}  // namespace
