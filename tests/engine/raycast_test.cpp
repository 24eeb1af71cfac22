// 3D ray casts: boxes on transforms (distance, point, normal, face uv), quad meshes (interpolated uv),
// nearest hit, layer masks, and colliders that are switched off.
#include "engine/physics/raycast.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

const Vec3 kForward{0, 0, 1};

struct RaycastTest : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>()};
  Scene& scene = engine.scene();

  BoxCollider3D& Box(const char* name, Vec3 at, Vec3 size = {1, 1, 1}) {
    GameObject& go = scene.CreateObject(name);
    go.transform().SetPosition(at);
    auto& box = go.AddComponent<BoxCollider3D>();
    box.SetSize(size);
    return box;
  }
};

TEST_F(RaycastTest, BoxHitGivesDistancePointNormalAndFaceUv) {
  auto& box = Box("button", {2, 1, 0}, {2, 1, 0.5f});
  auto hit = Physics3D::Raycast({2.5f, 1.25f, -10}, kForward, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &box);
  EXPECT_NEAR(hit->distance, 9.75f, 1e-4f);
  ExpectNear(hit->point, {2.5f, 1.25f, -0.25f});
  ExpectNear(hit->normal, {0, 0, -1});
  ExpectNear(hit->textureCoord, {0.75f, 0.75f});  // the front face: u along +x, v along +y

  // From the right, along -x: the +x face, seen from outside (u runs along +z there, v along +y).
  hit = Physics3D::Raycast({10, 1.25f, 0.125f}, {-1, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7, 1e-4f);
  ExpectNear(hit->normal, {1, 0, 0});
  ExpectNear(hit->textureCoord, {0.75f, 0.75f});

  EXPECT_FALSE(Physics3D::Raycast({2.5f, 1.25f, -10}, kForward, 9.7f));  // too short
  EXPECT_FALSE(Physics3D::Raycast({2.5f, 1.25f, 0}, kForward, 20));      // starts inside
  EXPECT_FALSE(Physics3D::Raycast({3.1f, 1.25f, -10}, kForward, 20));    // passes beside
  EXPECT_FALSE(Physics3D::Raycast({2.5f, 1.25f, 5}, kForward, 20));      // the box is behind
}

TEST_F(RaycastTest, BoxFollowsARotatedScaledParent) {
  GameObject& parent = scene.CreateObject("parent");
  parent.transform().SetPosition({0, 0, 5});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 1, 1});
  GameObject& child = scene.CreateObject("child", &parent.transform());
  auto& box = child.AddComponent<BoxCollider3D>();
  box.SetCenter({0.5f, 0, 0});
  box.SetSize({1, 0.2f, 1});
  // Local x is doubled and turned onto world y: the box spans y 0..2, x -0.1..0.1, z 4.5..5.5.
  auto hit = Physics3D::Raycast({0, 1.9f, 0}, kForward, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  ExpectNear(hit->normal, {0, 0, -1});
  EXPECT_FALSE(Physics3D::Raycast({0.15f, 1, 0}, kForward, 20));
  EXPECT_FALSE(Physics3D::Raycast({0, 2.1f, 0}, kForward, 20));

  // Slanted ray: the distance is measured along the normalised direction.
  hit = Physics3D::Raycast({0, 1 - 4.5f, 0}, {0, 1, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f * std::sqrt(2.0f), 1e-3f);
  ExpectNear(hit->point, {0, 1, 4.5f});

  parent.transform().SetLocalScale({2, 0, 1});  // scaled flat: nothing to hit
  EXPECT_FALSE(Physics3D::Raycast({0, 1.9f, 0}, kForward, 20));
}

TEST_F(RaycastTest, QuadMeshUvIsInterpolatedAtTheHit) {
  GameObject& go = scene.CreateObject("palette");
  go.transform().SetPosition({1, 0, 2});
  auto& mesh = go.AddComponent<MeshCollider3D>();
  ASSERT_TRUE(mesh.SetMesh(Mesh3D::Quad({2, 1})));  // spans x 0..2, y -0.5..0.5
  struct Case {
    Vec2 at;
    Vec2 uv;
  };
  const Case cases[] = {
      {{0, -0.5f}, {0, 0}},         {{2, 0.5f}, {1, 1}},
      {{1, 0}, {0.5f, 0.5f}},       {{1.5f, -0.25f}, {0.75f, 0.25f}},
      {{0.2f, 0.4f}, {0.1f, 0.9f}}, {{1.9f, 0.1f}, {0.95f, 0.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "at " << c.at.x << ", " << c.at.y);
    auto hit = Physics3D::Raycast({c.at.x, c.at.y, -10}, kForward, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &mesh);
    EXPECT_NEAR(hit->distance, 12, 1e-4f);
    ExpectNear(hit->normal, {0, 0, -1});
    ExpectNear(hit->textureCoord, c.uv);
  }
  EXPECT_FALSE(Physics3D::Raycast({2.1f, 0, -10}, kForward, 20));

  // Seen from behind it is still hit, with the normal facing the ray.
  auto back = Physics3D::Raycast({1.5f, -0.25f, 10}, -kForward, 20);
  ASSERT_TRUE(back);
  ExpectNear(back->normal, {0, 0, 1});
  ExpectNear(back->textureCoord, {0.75f, 0.25f});

  // Mirrored and scaled: the texture goes with the mesh.
  go.transform().SetLocalScale({-2, 1, 1});  // now spans x -1..3, u running from right to left
  auto mirrored = Physics3D::Raycast({2.5f, 0, -10}, kForward, 20);
  ASSERT_TRUE(mirrored);
  ExpectNear(mirrored->textureCoord, {0.125f, 0.5f});
}

TEST_F(RaycastTest, NearestHitWinsAmongTheEnabledCollidersOnTheMask) {
  auto& farBox = Box("far", {0, 0, 3});  // enabled first, so only the distance can put `near` first
  auto& nearBox = Box("near", {0, 0, 1});
  nearBox.gameObject().SetLayer(5);
  const Vec3 origin{0, 0, -10};

  EXPECT_EQ(Physics3D::Raycast(origin, kForward, 20)->collider, &nearBox);
  EXPECT_EQ(Physics3D::Raycast(origin, kForward, 20, ~LayerBit(5))->collider, &farBox);
  EXPECT_EQ(Physics3D::Raycast(origin, kForward, 20, LayerBit(5))->collider, &nearBox);
  EXPECT_FALSE(Physics3D::Raycast(origin, kForward, 20, LayerBit(7)));

  auto all = Physics3D::RaycastAll(origin, kForward, 20);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, &nearBox);
  EXPECT_EQ(all[1].collider, &farBox);

  nearBox.SetEnabled(false);
  EXPECT_EQ(Physics3D::Raycast(origin, kForward, 20)->collider, &farBox);
  nearBox.SetEnabled(true);
  nearBox.gameObject().SetActive(false);
  EXPECT_EQ(Physics3D::Raycast(origin, kForward, 20)->collider, &farBox);
  farBox.SetEnabled(false);
  EXPECT_FALSE(Physics3D::Raycast(origin, kForward, 20));

  nearBox.gameObject().SetActive(true);
  scene.Destroy(nearBox.gameObject());
  EXPECT_FALSE(Physics3D::Raycast(origin, kForward, 20));  // waiting for destruction: out already
  engine.Step(0.02);
  EXPECT_TRUE(Physics3D::colliders().empty());
}

TEST_F(RaycastTest, BadRaysAndBadMeshesAreReported) {
  testing_support::LogCapture log;
  Box("box", {0, 0, 0});
  EXPECT_FALSE(Physics3D::Raycast({0, 0, -10}, {0, 0, 0}, 20));
  EXPECT_FALSE(Physics3D::Raycast({NAN, 0, -10}, kForward, 20));
  EXPECT_EQ(log.Count("is not a ray"), 2);
  EXPECT_FALSE(Physics3D::Raycast({0, 0, -10}, kForward, -1));

  GameObject& go = scene.CreateObject("mesh");
  auto& mesh = go.AddComponent<MeshCollider3D>();
  Mesh3D m = Mesh3D::Quad({1, 1});
  m.triangles.insert(m.triangles.end(), {0, 1, 9, 2});  // a missing vertex, then half a triangle
  EXPECT_FALSE(mesh.SetMesh(m));
  EXPECT_EQ(mesh.mesh().triangles.size(), 6u);
  EXPECT_EQ(log.Count("dropped 2 triangle"), 1);
}

}  // namespace
