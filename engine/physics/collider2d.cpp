/*
 * Holds each collider's local shape and turns it into world-space pieces on demand. Setters
 * validate their input, store it and raise a shape version. worldShape() compares that and the
 * transform's version with those of its last build and, if either differs, lets the subclass
 * refill the cached pieces through BuildWorld(). bounds() and shapeRevision() go through the same
 * cache. Enabling a collider registers it with the physics system; disabling or destroying it
 * takes it out again.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics2d.h"

namespace engine {
namespace {

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

Vec2 Apply(const Mat4& toWorld, Vec2 local) {
  // The fourth component is 1 so that the matrix's translation applies.
  Vec4 w = toWorld * Vec4(local.x, local.y, 0, 1);
  return {w.x, w.y};
}

bool FiniteMatrix(const Mat4& m) {
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      if (!std::isfinite(m[c][r])) return false;
    }
  }
  return true;
}

// How much the matrix stretches lengths in the xy plane, at most.
float LargestScale(const Mat4& m) {
  // Columns 0 and 1 are where the local x and y axes land; a scale of (2, 3) gives 3.
  return std::max(glm::length(Vec2(m[0][0], m[0][1])), glm::length(Vec2(m[1][0], m[1][1])));
}

}  // namespace

// --- Collider2D ---

Collider2D::~Collider2D() {
  // `system_` is set only while registered, so a collider that was never enabled skips this.
  if (system_) system_->Unregister(*this, false);
}

void Collider2D::OnEnable() {
  // Without an engine or a physics system the collider stays unregistered, but its shape can still
  // be read.
  Engine* engine = scene().engine();
  if (Physics2DSystem* physics = engine ? engine->GetSystem<Physics2DSystem>() : nullptr) {
    physics->Register(*this);
  }
}

void Collider2D::OnDisable() {
  if (system_) system_->Unregister(*this, true);
}

void Collider2D::SetOffset(Vec2 offset) {
  // An unchanged offset returns early, which spares a rebuild of the world shape.
  if (!CheckFinite("offset", offset) || offset == offset_) return;
  offset_ = offset;
  ShapeChanged();
}

bool Collider2D::CheckFinite(const char* what, Vec2 v) const {
  if (Finite(v)) return true;
  LogWarning("Collider2D on '", gameObject().name(), "': ", what, " (", v.x, ", ", v.y,
             ") is not finite; kept the old value");
  return false;
}

bool Collider2D::CheckFinite(const char* what, float v) const {
  if (std::isfinite(v)) return true;
  LogWarning("Collider2D on '", gameObject().name(), "': ", what, " ", v,
             " is not finite; kept the old value");
  return false;
}

const std::vector<ShapePiece2D>& Collider2D::worldShape() const {
  unsigned tv = transform().version();
  // The versions alone are not enough before the first build, since the shape version and its
  // cached copy both start at 0. The returned reference is to the cache itself, so its contents
  // change with the next rebuild.
  if (cacheValid_ && tv == cachedTransform_ && shapeVersion_ == cachedShape_) return world_;
  world_.clear();
  const Mat4& m = transform().localToWorldMatrix();
  // The empty result is cached like any other, so a broken matrix is not tried again until a
  // version changes.
  if (FiniteMatrix(m)) BuildWorld(m, world_);  // a broken transform touches nothing
  cacheValid_ = true;
  cachedTransform_ = tv;
  cachedShape_ = shapeVersion_;
  ++revision_;
  return world_;
}

uint64_t Collider2D::shapeRevision() const {
  // Brings the cache up to date first, so a pending change is counted. Two setter calls between
  // reads cause one rebuild and raise the revision by one.
  worldShape();
  return revision_;
}

Bounds2D Collider2D::bounds() const {
  const auto& pieces = worldShape();
  // Without this, the inside-out starting box below would be returned with its infinite corners.
  if (pieces.empty()) {
    Vec3 p = transform().position();
    return {{p.x, p.y}, {p.x, p.y}};
  }
  // Starts inside out so that the first piece sets both corners. A circle at (2, 1) with radius
  // 0.5 gives (1.5, 0.5) to (2.5, 1.5).
  Bounds2D b{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const ShapePiece2D& piece : pieces) {
    if (piece.kind == ShapePiece2D::Kind::Circle) {
      b.min = glm::min(b.min, piece.center - Vec2(piece.radius));
      b.max = glm::max(b.max, piece.center + Vec2(piece.radius));
      continue;
    }
    for (Vec2 p : piece.points) {
      b.min = glm::min(b.min, p - Vec2(piece.radius));
      b.max = glm::max(b.max, p + Vec2(piece.radius));
    }
  }
  return b;
}

// --- BoxCollider2D ---

template <class T>
void Collider2D::SetMagnitude(const char* what, T& field, T value) {
  if (!CheckFinite(what, value)) return;
  // Taken before the comparison, so setting (-1, 1) on a 1x1 box counts as no change.
  value = glm::abs(value);
  if (value == field) return;
  field = value;
  ShapeChanged();
}

std::vector<Vec2> Collider2D::ToWorld(const Mat4& toWorld, const std::vector<Vec2>& local) const {
  std::vector<Vec2> world;
  world.reserve(local.size());
  // The offset is added before the matrix, so it turns and scales with the object: an offset of
  // (1, 0) under scale 2 lies 2 units away.
  for (Vec2 p : local) world.push_back(Apply(toWorld, offset_ + p));
  return world;
}

void BoxCollider2D::SetSize(Vec2 size) {
  SetMagnitude("size", size_, size);
}

void BoxCollider2D::BuildWorld(const Mat4& toWorld, std::vector<ShapePiece2D>& out) const {
  // Corners lie half a size either side of the offset, and go round in order to form an outline.
  Vec2 h = size_ * 0.5f;
  AppendConvex(ToWorld(toWorld, {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}), out);
}

// --- CircleCollider2D ---

void CircleCollider2D::SetRadius(float radius) {
  SetMagnitude("radius", radius_, radius);
}

void CircleCollider2D::BuildWorld(const Mat4& toWorld, std::vector<ShapePiece2D>& out) const {
  // The shape stays a circle under uneven scale: radius 0.5 under (2, 3) becomes 1.5.
  float r = radius_ * LargestScale(toWorld);
  if (r < kWeldDistance) return;  // shrunk to a point
  out.push_back({ShapePiece2D::Kind::Circle, {}, Apply(toWorld, offset()), r});
}

// --- PolygonCollider2D and EdgeCollider2D ---

namespace {
bool CheckPoints(const Collider2D& c, const char* kind, const std::vector<Vec2>& points, size_t max) {
  if (points.size() > max) {
    LogWarning(kind, " on '", c.gameObject().name(), "': ", points.size(), " points are more than ", max,
               "; kept the old points");
    return false;
  }
  // True for an empty list as well, so a shape can be cleared by setting no points.
  if (!std::all_of(points.begin(), points.end(), Finite)) {
    LogWarning(kind, " on '", c.gameObject().name(), "': a point is not finite; kept the old points");
    return false;
  }
  return true;
}
}  // namespace

bool PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  if (!CheckPoints(*this, "PolygonCollider2D", points, kMaxPoints)) return false;
  bool crossed = false;
  // Cut once here, so a moving object only has its pieces transformed. It must run before `points`
  // is moved away.
  pieces_ = ConvexPieces(points, crossed);
  if (crossed) {
    LogWarning("PolygonCollider2D on '", gameObject().name(),
               "': the outline crosses itself; using its convex hull");
  }
  // A crossing outline is still accepted: points() returns it as given, while the pieces come from
  // the hull.
  points_ = std::move(points);
  ShapeChanged();
  return true;
}

void PolygonCollider2D::BuildWorld(const Mat4& toWorld, std::vector<ShapePiece2D>& out) const {
  for (const auto& piece : pieces_) AppendConvex(ToWorld(toWorld, piece), out);
}

bool EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  if (!CheckPoints(*this, "EdgeCollider2D", points, kMaxPoints)) return false;
  // There is no test for equal points, so setting the same list again still forces a rebuild.
  points_ = std::move(points);
  ShapeChanged();
  return true;
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  SetMagnitude("edge radius", edgeRadius_, radius);
}

void EdgeCollider2D::BuildWorld(const Mat4& toWorld, std::vector<ShapePiece2D>& out) const {
  // The radius is passed on unscaled because it is in world units; only the points follow the
  // matrix.
  AppendChain(ToWorld(toWorld, points_), edgeRadius_, out);
}

}  // namespace engine
