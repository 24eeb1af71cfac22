// Trail points: left by distance, expiring after their time; the strip's shape, widths and colours.
#include <gtest/gtest.h>

#include "engine/anim/trail_path.h"

using namespace engine;

namespace {

TEST(TrailPath, PointsAreLeftByDistanceAndExpireAfterTheirTime) {
  TrailPath path;
  path.lifetime = 0.5f;
  path.minVertexDistance = 0.09f;
  double now = 0;
  // Moves 0.05 a frame for 10 frames of 0.1 s: a point every other frame.
  for (int i = 0; i <= 10; ++i, now += 0.1) path.Update(Vec3(0.05f * i, 0, 0), now);
  // Left at t = 0, 0.2, 0.4, 0.6, 0.8, 1.0; those of 0.6 and older than 0.5 s at t = 1.0 are gone.
  ASSERT_EQ(path.points().size(), 3u);
  EXPECT_NEAR(path.points().front().time, 0.6, 1e-9);
  EXPECT_NEAR(path.points().back().position.x, 0.5f, 1e-6f);

  path.emitting = false;
  path.Update(Vec3(3, 0, 0), 1.3);
  EXPECT_EQ(path.points().size(), 1u) << "no new point while not emitting; old ones still expire";
  path.Update(Vec3(3, 0, 0), 1.5);
  EXPECT_TRUE(path.points().empty());
  path.emitting = true;
  path.Update(Vec3(3, 0, 0), 1.6);
  path.Clear();
  EXPECT_TRUE(path.points().empty());
}

TEST(TrailPath, StripRunsFromTheHeadWithWidthAndColourByAge) {
  TrailPath path;
  path.lifetime = 1;
  path.Update(Vec3(0, 0, 0), 0);
  path.Update(Vec3(1, 0, 0), 0.5);
  TrailStyle style{0.2f, 0, Color(1, 0, 0, 1), Color(1, 0, 0, 0)};
  std::vector<TrailVertex> vertices(3);  // already holds vertices: indices must be offset
  std::vector<int> indices;
  path.BuildStrip(Vec3(2, 0, 0), 0.5, style, vertices, indices);
  ASSERT_EQ(vertices.size(), 3u + 6u);  // the head and both points
  ASSERT_EQ(indices.size(), 12u);
  EXPECT_EQ(indices.front(), 3);
  // Head at x 2: full width, full colour.
  EXPECT_NEAR(vertices[3].position.x, 2, 1e-6f);
  EXPECT_NEAR(vertices[3].position.y - vertices[4].position.y, 0.2f, 1e-6f);
  EXPECT_FLOAT_EQ(vertices[3].color.a, 1);
  // Oldest point (x 0, 0.5 s old of 1 s): half width and half alpha.
  EXPECT_NEAR(vertices[7].position.x, 0, 1e-6f);
  EXPECT_NEAR(vertices[7].position.y - vertices[8].position.y, 0.1f, 1e-6f);
  EXPECT_NEAR(vertices[7].color.a, 0.5f, 1e-6f);

  std::vector<TrailVertex> none;
  std::vector<int> noIndices;
  TrailPath empty;
  empty.BuildStrip(Vec3(0), 0, style, none, noIndices);
  EXPECT_TRUE(none.empty()) << "a head alone is no segment";
}

}  // namespace
