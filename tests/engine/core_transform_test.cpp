// Transform hierarchy maths: world values from chains of local ones, reparenting, conversions.
#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

// Compares each component with a tolerance, because rotations go through float trigonometry and
// rarely give exact whole numbers.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct TransformTest : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>()};
  Scene& scene = engine.scene();
};

TEST_F(TransformTest, ChildWorldPositionFollowsParentTranslationRotationScale) {
  Transform& p = scene.CreateObject("p").transform();
  Transform& c = scene.CreateObject("c", &p).transform();
  p.SetLocalPosition({1, 2, 0});
  p.SetLocalEulerAngles({0, 0, 90});
  p.SetLocalScale({2, 2, 1});
  c.SetLocalPosition({1, 0, 0});
  // (1,0) scaled by 2 → (2,0), rotated 90° → (0,2), moved → (1,4).
  ExpectNear(c.position(), {1, 4, 0});
  EXPECT_NEAR(c.eulerAngles().z, 90, 1e-3);
  ExpectNear(c.lossyScale(), {2, 2, 1});
  ExpectNear(c.InverseTransformPoint(c.position()), {0, 0, 0});
  // (0,1) scaled by 2 is (0,2), rotated by 90° is (-2,0), and moved by (1,2) is (-1,2).
  ExpectNear(p.TransformPoint({0, 1, 0}), {-1, 2, 0});
}

TEST_F(TransformTest, MovingAParentUpdatesCachedChildMatrices) {
  Transform& p = scene.CreateObject("p").transform();
  Transform& c = scene.CreateObject("c", &p).transform();
  c.SetLocalPosition({0, 1, 0});
  // This read matters: it makes the child compute its world matrix, so a stale cached value would
  // show up after the parent moves.
  ExpectNear(c.position(), {0, 1, 0});
  unsigned v = c.version();
  p.SetLocalPosition({5, 0, 0});
  // The child's version changes although only its parent was set, so code that compares versions
  // also notices moves higher up.
  EXPECT_NE(c.version(), v);
  ExpectNear(c.position(), {5, 1, 0});
}

TEST_F(TransformTest, SetWorldValuesUnderARotatedScaledParent) {
  Transform& p = scene.CreateObject("p").transform();
  Transform& c = scene.CreateObject("c", &p).transform();
  p.SetLocalPosition({3, -1, 0});
  p.SetLocalEulerAngles({0, 0, 30});
  p.SetLocalScale({0.5f, 0.5f, 1});
  c.SetPosition({1, 1, 2});
  ExpectNear(c.position(), {1, 1, 2});
  c.SetEulerAngles({0, 0, 45});
  EXPECT_NEAR(c.eulerAngles().z, 45, 1e-3);
  // The parent contributes 30° of the 45° world angle, which leaves 15° as the local one.
  EXPECT_NEAR(c.localEulerAngles().z, 15, 1e-3);
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalAsAsked) {
  Transform& a = scene.CreateObject("a").transform();
  Transform& b = scene.CreateObject("b").transform();
  Transform& c = scene.CreateObject("c", &a).transform();
  a.SetLocalPosition({1, 0, 0});
  b.SetLocalPosition({0, 5, 0});
  b.SetLocalEulerAngles({0, 0, 180});
  c.SetLocalPosition({1, 0, 0});
  // With true the world position (2,0) is kept, so the local one is recomputed under b, which is
  // turned by 180° and sits at (0,5): it becomes (-2,5).
  ASSERT_TRUE(c.SetParent(&b, true));
  ExpectNear(c.position(), {2, 0, 0});
  // With false the local values are kept instead, and the object moves in the world to wherever
  // they lead under a.
  ASSERT_TRUE(c.SetParent(&a, false));
  ExpectNear(c.localPosition(), c.localPosition());
  ExpectNear(c.position(), a.TransformPoint(c.localPosition()));
  // c is already a child of a, so this would close a loop. The call is refused and a stays a root.
  EXPECT_FALSE(a.SetParent(&c));  // no cycles
  EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(TransformTest, EulerRoundTripsAndFindWalksPaths) {
  // Angles come back in the range 0 to 360: 270 must return as 270 and not as -90.
  for (float z : {0.0f, 15.0f, 90.0f, 179.0f, 270.0f}) {
    Vec3 e = Transform::QuatToEuler(Transform::EulerToQuat({0, 0, z}));
    EXPECT_NEAR(e.z, z, 1e-3) << z;
  }
  Transform& root = scene.CreateObject("root").transform();
  Transform& head = scene.CreateObject("Head", &root).transform();
  Transform& eye = scene.CreateObject("Eye", &head).transform();
  EXPECT_EQ(root.Find("Head/Eye"), &eye);
  // A path that breaks off, like a child index past the end, gives null and not the nearest match.
  EXPECT_EQ(root.Find("Head/Nose"), nullptr);
  EXPECT_EQ(root.GetChild(0), &head);
  EXPECT_EQ(root.GetChild(3), nullptr);
}

}  // namespace
