// 2D trigger colliders. Every collider is a sensor: it reports overlaps (OnTriggerEnter2D / Stay2D /
// Exit2D on the components of both objects, see physics2d.h) and answers point and area probes; it
// never pushes anything. A collider follows its transform (world position, rotation and scale, the
// parents' included) and takes the tag and layer of its GameObject.
//
//   auto& box = strand.AddComponent<BoxCollider2D>();
//   box.SetSize({0.1f, 0.4f});
//   auto& edge = towel.AddComponent<EdgeCollider2D>();
//   edge.SetPoints(lastTenFingerPoints);      // may change every frame
//
// Shapes are given in the object's local units, moved by `offset`. Setters refuse values that are not
// finite (with a log line, keeping the old value). A collider whose shape is empty or shrinks to a point
// (for example an object scaled to zero) touches nothing; one flattened to a line acts as that line.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/shape2d.h"

namespace engine {

class Physics2DSystem;

// A world-space rectangle aligned with the axes.
struct Bounds2D {
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  // Every collider is a trigger.
  bool isTrigger() const { return true; }
  // The GameObject's tag.
  const std::string& tag() const { return gameObject().tag(); }
  bool CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

  // The world-space box around the shape; an empty box at the object's position when there is no shape.
  Bounds2D bounds() const;

  // The shape in world space, rebuilt when the transform moves or a parameter changes.
  const std::vector<ShapePiece2D>& worldShape() const;
  // Rises whenever worldShape() was rebuilt.
  uint64_t shapeRevision() const;

  // False for edges: point probes never find them (a line has no inside).
  virtual bool solid() const { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Call after any change of the local shape.
  void ShapeChanged() { ++shapeVersion_; }
  // Adds the shape's pieces for a local→world matrix (already finite).
  virtual void BuildWorld(const Mat4& toWorld, std::vector<ShapePiece2D>& out) const = 0;
  // Applies the collider's offset, then `toWorld`, to local points.
  std::vector<Vec2> ToWorld(const Mat4& toWorld, const std::vector<Vec2>& local) const;
  // The setter of a size or radius: refuses values that are not finite, takes magnitudes.
  template <class T>
  void SetMagnitude(const char* what, T& field, T value);
  // Logs and returns false when `v` is not finite; `what` names the field.
  bool CheckFinite(const char* what, Vec2 v) const;
  bool CheckFinite(const char* what, float v) const;

 private:
  friend class Physics2DSystem;

  Vec2 offset_{0, 0};
  unsigned shapeVersion_ = 0;

  mutable std::vector<ShapePiece2D> world_;
  mutable bool cacheValid_ = false;
  mutable unsigned cachedTransform_ = 0;
  mutable unsigned cachedShape_ = 0;
  mutable uint64_t revision_ = 0;

  Physics2DSystem* system_ = nullptr;  // set while registered
  uint64_t id_ = 0;                    // registration number, 0 while not registered
};

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  // Negative sizes are taken as their magnitude.
  void SetSize(Vec2 size);

 protected:
  void BuildWorld(const Mat4& toWorld, std::vector<ShapePiece2D>& out) const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  // A negative radius is taken as its magnitude. Under non-uniform scale the larger axis scales it.
  void SetRadius(float radius);

 protected:
  void BuildWorld(const Mat4& toWorld, std::vector<ShapePiece2D>& out) const override;

 private:
  float radius_ = 0.5f;
};

// A closed outline, convex or not (a concave one is cut into triangles when its points are set). The
// outline must not cross itself; one that does is replaced by its convex hull, with a log line.
class PolygonCollider2D final : public Collider2D {
 public:
  static constexpr size_t kMaxPoints = 256;

  const std::vector<Vec2>& points() const { return points_; }
  // Refused (with a log line, keeping the old outline) for more than kMaxPoints points or any point
  // that is not finite.
  bool SetPoints(std::vector<Vec2> points);

 protected:
  void BuildWorld(const Mat4& toWorld, std::vector<ShapePiece2D>& out) const override;

 private:
  std::vector<Vec2> points_;
  std::vector<std::vector<Vec2>> pieces_;  // convex, in local units before the offset
};

// An open chain of segments through its points; cheap to change every frame. A single point (or points
// all on top of each other) is a dot of `edgeRadius` that still touches what lies under it.
class EdgeCollider2D final : public Collider2D {
 public:
  static constexpr size_t kMaxPoints = 1024;

  const std::vector<Vec2>& points() const { return points_; }
  int pointCount() const { return static_cast<int>(points_.size()); }
  // Refused like PolygonCollider2D::SetPoints. An empty list leaves the edge without a shape.
  bool SetPoints(std::vector<Vec2> points);
  void Reset() { SetPoints({}); }

  float edgeRadius() const { return edgeRadius_; }
  // Thickness around the line, in world units. Negative values are taken as their magnitude.
  void SetEdgeRadius(float radius);

  bool solid() const override { return false; }

 protected:
  void BuildWorld(const Mat4& toWorld, std::vector<ShapePiece2D>& out) const override;

 private:
  std::vector<Vec2> points_;
  float edgeRadius_ = 0;
};

}  // namespace engine
