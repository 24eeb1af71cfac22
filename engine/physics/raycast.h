// 3D ray casts against box and mesh colliders: how a touch finds what lies under the finger (a ray from
// the finger's world point along +z) and how a colour picker reads the texture coordinate it points at.
//
//   auto& box = button.AddComponent<BoxCollider3D>();
//   box.SetSize({0.4f, 0.2f, 0.1f});
//   auto& palette = picture.AddComponent<MeshCollider3D>();
//   palette.SetMesh(Mesh3D::Quad({1, 1}));
//   if (auto hit = Physics3D::Raycast({x, y, -10}, {0, 0, 1}, 20))
//     if (hit->collider->CompareTag("Input")) ...
//
// Colliders take part while they are enabled on an active object (they join on OnEnable and leave on
// OnDisable), with their GameObject's tag and layer, and follow their transform (world position,
// rotation and scale, the parents' included). Main thread only.
//
// Rules of a cast:
//   - the nearest hit wins; on a tie the collider enabled first;
//   - a ray that starts inside a box does not hit that box (there is no face to report);
//   - mesh triangles are hit from either side; the reported normal faces the ray;
//   - colliders whose transform is scaled to zero on some axis are skipped (they have no volume or area).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/layers.h"

namespace engine {

class Collider3D;

struct RaycastHit {
  Collider3D* collider = nullptr;  // valid until the end of the frame
  Vec3 point{0, 0, 0};             // world
  float distance = 0;              // from the origin, in world units
  Vec3 normal{0, 0, 0};            // world, unit length, facing the ray
  // Meshes: the vertices' uvs interpolated at the hit. Boxes: where the hit lies on the face, 0..1,
  // the face seen from outside with u to the right and v up (up is +y for the side faces, +z for the top
  // and bottom); on the face towards the viewer (-z) u runs along +x and v along +y.
  Vec2 textureCoord{0, 0};
  int triangleIndex = -1;  // meshes: which triangle (index into Mesh3D::triangles / 3)
};

class Collider3D : public Component {
 public:
  ~Collider3D() override;

  // The GameObject's tag.
  const std::string& tag() const { return gameObject().tag(); }
  bool CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

  // The cast against this collider alone, in world space. `direction` must have unit length; hits
  // farther than `maxDistance` are not reported.
  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The cast in the collider's local space: `dir` is the world direction brought into local space
  // (not normalised, so `t` is a world distance). Fills t, the local normal and the texture coordinate.
  struct LocalHit {
    float t = 0;
    Vec3 normal{0, 0, 0};
    Vec2 uv{0, 0};
    int triangle = -1;
  };
  virtual bool RaycastLocal(const Vec3& origin, const Vec3& dir, float maxT, LocalHit& hit) const = 0;

 private:
  bool registered_ = false;
};

// An oriented box: `center` and `size` in the object's local units.
class BoxCollider3D final : public Collider3D {
 public:
  Vec3 center() const { return center_; }
  void SetCenter(const Vec3& center);
  Vec3 size() const { return size_; }
  // Negative sizes are taken as their magnitude; a zero size makes a flat box that can still be hit.
  void SetSize(const Vec3& size);

 protected:
  bool RaycastLocal(const Vec3& origin, const Vec3& dir, float maxT, LocalHit& hit) const override;

 private:
  Vec3 center_{0, 0, 0};
  Vec3 size_{1, 1, 1};
};

struct MeshVertex {
  Vec3 position{0, 0, 0};
  Vec2 uv{0, 0};
};

// Vertices and triangles (three vertex indices each) in the object's local units.
struct Mesh3D {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> triangles;

  // Adds two triangles for the quad a-b-c-d (corners in order around it).
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A quad of `size` centred on the origin in the xy plane, facing the viewer (-z), with uv (0,0) at
  // its bottom-left corner and (1,1) at its top-right.
  static Mesh3D Quad(Vec2 size);
};

class MeshCollider3D final : public Collider3D {
 public:
  const Mesh3D& mesh() const { return mesh_; }
  // Triangles that name a missing vertex, a trailing incomplete triangle and vertices that are not
  // finite are dropped with a log line. Returns false when anything was dropped.
  bool SetMesh(Mesh3D mesh);

 protected:
  bool RaycastLocal(const Vec3& origin, const Vec3& dir, float maxT, LocalHit& hit) const override;

 private:
  Mesh3D mesh_;
};

class Physics3D {
 public:
  static constexpr float kInfinity = 3.4e38f;

  // The nearest hit along the ray among the enabled colliders on `layerMask`, or nothing. `direction`
  // need not be normalised but must not be zero (a zero or non-finite ray logs and finds nothing).
  static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                           float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);
  // Every hit along the ray (one per collider), nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);

  // The colliders that take part, in the order they were enabled.
  static const std::vector<Collider3D*>& colliders();
};

}  // namespace engine
