// The stroke edge: which points the list and the edge collider hold through a stroke, and that the edge
// finds a strand the stroke crossed between two physics steps.
#include "game/instruments/stroke_edge.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics2d.h"
#include "support/headless.h"

using namespace engine;

namespace {

using Points = std::vector<Vec2>;

std::vector<Vec2> Line(int from, int to) {
  std::vector<Vec2> out;
  for (int i = from; i <= to; ++i) out.push_back({i * 0.1f, 0});
  return out;
}

TEST(StrokeEdge, ListAndEdgeThroughAStroke) {
  testing_support::Headless h;
  GameObject& go = h.scene().CreateObject("Edge");
  auto& edge = go.AddComponent<EdgeCollider2D>();
  edge.SetEnabled(false);
  StrokeEdge stroke(&edge);

  stroke.Begin({0, 0});
  EXPECT_EQ(stroke.points(), (Points{{0, 0}, {0, 0}}));
  EXPECT_TRUE(edge.enabled());
  EXPECT_EQ(edge.pointCount(), 2);

  EXPECT_FALSE(stroke.Step({0, 0})) << "the down point is listed already";
  EXPECT_EQ(stroke.points().size(), 2u);

  for (Vec2 p : Line(1, 9)) EXPECT_TRUE(stroke.Step(p));
  EXPECT_EQ(stroke.points().size(), 10u);  // 2 + 8 new, the ninth made 11 and dropped one
  EXPECT_EQ(edge.pointCount(), 11) << "the edge got the points before the oldest was dropped";

  EXPECT_FALSE(stroke.Step({0.5f, 0})) << "any listed point is skipped, not only the last";
  EXPECT_EQ(edge.pointCount(), 11);

  EXPECT_TRUE(stroke.Step({1.0f, 0}));
  EXPECT_EQ(stroke.points().front(), Vec2(0.1f, 0));
  EXPECT_EQ(stroke.points().back(), Vec2(1.0f, 0));

  stroke.End();
  EXPECT_TRUE(stroke.points().empty());
  EXPECT_FALSE(edge.enabled());
  EXPECT_EQ(edge.pointCount(), 0);
}

TEST(StrokeEdge, AShorterMemoryDropsSooner) {
  StrokeEdge stroke(nullptr, 5);
  stroke.Begin({0, 0});
  for (Vec2 p : Line(1, 10)) stroke.Step(p);
  EXPECT_EQ(stroke.points(), Line(6, 10));
}

TEST(StrokeEdge, PointsAreWorldPointsWhereverTheEdgeObjectSits) {
  testing_support::Headless h;
  GameObject& go = h.scene().CreateObject("Edge");
  go.transform().SetPosition({1, 2, 0});
  go.transform().SetLocalScale({2, 2, 1});
  auto& edge = go.AddComponent<EdgeCollider2D>();
  StrokeEdge stroke(&edge);
  stroke.Begin({1, 0});
  stroke.Step({3, 2});
  ASSERT_EQ(edge.pointCount(), 3);
  EXPECT_NEAR(edge.points()[0].x, 0.0f, 1e-5f);
  EXPECT_NEAR(edge.points()[0].y, -1.0f, 1e-5f);
  EXPECT_NEAR(edge.points()[2].x, 1.0f, 1e-5f);
  EXPECT_NEAR(edge.points()[2].y, 0.0f, 1e-5f);
}

// A strand in the middle of a fast stroke: the finger jumps over it between two steps, the edge does not.
class Counter : public Component {
 public:
  int enters = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++enters; }
};

TEST(StrokeEdge, FindsAStrandThatAFastFingerJumpedOver) {
  testing_support::Headless h;
  h.engine().EmplaceSystem<Physics2DSystem>();
  GameObject& strand = h.scene().CreateObject("Strand");
  strand.AddComponent<BoxCollider2D>().SetSize({0.05f, 0.4f});
  GameObject& go = h.scene().CreateObject("Edge");
  auto& edge = go.AddComponent<EdgeCollider2D>();
  auto& counter = go.AddComponent<Counter>();
  StrokeEdge stroke(&edge);
  stroke.Begin({-0.5f, 0});
  h.Step(1, 0.02);
  EXPECT_EQ(counter.enters, 0);
  stroke.Step({0.5f, 0});  // one frame later the finger is past the strand
  h.Step(1, 0.02);
  EXPECT_EQ(counter.enters, 1);
}

}  // namespace
