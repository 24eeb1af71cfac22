/*
 * Casts rays against the enabled 3D colliders, which OnEnable and OnDisable keep in one
 * process-wide list. Physics3D::RaycastAll checks and normalises the ray, then hands it to the
 * colliders that pass its filters. Collider3D::Raycast takes it into local space, where the box or
 * mesh RaycastLocal solves it, and turns the result back into a world hit. The ray parameter keeps
 * its world meaning throughout, so hits on colliders of different scale can be sorted together.
 */
#include "engine/physics/raycast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Created on first use, so it does not depend on the initialisation order of other statics. It
// holds raw pointers, which is why the destructor must remove a collider that is still registered.
std::vector<Collider3D*>& Registry() {
  static std::vector<Collider3D*> colliders;
  return colliders;
}

bool Finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool FiniteMatrix(const Mat4& m) {
  for (int c = 0; c < 4; ++c) {
    if (!Finite(Vec3(m[c])) || !std::isfinite(m[c][3])) return false;
  }
  return true;
}

}  // namespace

// --- Collider3D ---

Collider3D::~Collider3D() {
  if (registered_) std::erase(Registry(), this);
}

void Collider3D::OnEnable() {
  // The flag prevents a second entry, which would make one collider report each hit twice.
  if (!registered_) Registry().push_back(this);
  registered_ = true;
}

void Collider3D::OnDisable() {
  std::erase(Registry(), this);
  registered_ = false;
}

// `direction` must have unit length for the returned distance to be in world units; RaycastAll
// takes care of that.
std::optional<RaycastHit> Collider3D::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance) {
  const Mat4& toWorld = transform().localToWorldMatrix();
  if (!FiniteMatrix(toWorld)) return std::nullopt;
  const glm::mat3 linear(toWorld);
  // The determinant is the volume scale: a uniform scale of 0.001 gives 1e-9 and still passes,
  // while one zero axis gives 0 and has no inverse.
  if (std::fabs(glm::determinant(linear)) < 1e-12f) return std::nullopt;  // scaled flat: nothing to hit
  const Mat4 toLocal = glm::inverse(toWorld);
  // The direction is not renormalised in local space, so the ray parameter stays a world distance.
  const Vec3 o(toLocal * Vec4(origin, 1)), d(toLocal * Vec4(direction, 0));
  LocalHit local;
  if (!RaycastLocal(o, d, maxDistance, local)) return std::nullopt;
  RaycastHit hit;
  hit.collider = this;
  // At a scale of 2, a unit world direction has local length 0.5. A face 10 world units away is 5
  // local units away, and 5 / 0.5 gives 10 again.
  hit.distance = local.t;
  hit.point = origin + direction * local.t;
  // Normals need the inverse transpose to stay perpendicular under uneven scale, and toLocal is
  // already the inverse.
  hit.normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * local.normal);
  // Turns the normal towards the ray's origin, which matters for mesh triangles hit from behind.
  if (glm::dot(hit.normal, direction) > 0) hit.normal = -hit.normal;
  hit.textureCoord = local.uv;
  hit.triangleIndex = local.triangle;
  return hit;
}

// --- BoxCollider3D ---

void BoxCollider3D::SetCenter(const Vec3& center) {
  if (!Finite(center)) {
    LogWarning("BoxCollider3D on '", gameObject().name(), "': centre is not finite; kept the old value");
    return;
  }
  center_ = center;
}

void BoxCollider3D::SetSize(const Vec3& size) {
  if (!Finite(size)) {
    LogWarning("BoxCollider3D on '", gameObject().name(), "': size is not finite; kept the old value");
    return;
  }
  // Keeps the size non-negative, so `lo` never exceeds `hi` in the ray test.
  size_ = glm::abs(size);
}

// Slab test: the ray is inside the box between the latest entry and the earliest exit over the
// three axes. For a box of size 2 at the origin and a ray from (-5, 0, 0) along +x, x gives 4 and
// 6, so the hit is at 4 with normal -x.
bool BoxCollider3D::RaycastLocal(const Vec3& o, const Vec3& dir, float maxT, LocalHit& hit) const {
  const Vec3 lo = center_ - size_ * 0.5f, hi = center_ + size_ * 0.5f;
  float tNear = -INFINITY, tFar = INFINITY;
  int axis = -1;
  float side = 0;  // -1: entered through the face at `lo`, +1: through the face at `hi`
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(dir[i]) < 1e-20f) {  // parallel to this pair of faces
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - o[i]) / dir[i], t2 = (hi[i] - o[i]) / dir[i];
    float s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    // The strict comparison leaves a tie with the earlier axis, so a ray that meets an edge
    // exactly still gets a single face normal.
    if (t1 > tNear) {
      tNear = t1;
      axis = i;
      side = s;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return false;
  }
  // tNear < 0: the ray starts inside (or the box is behind it).
  if (axis < 0 || tNear < 0 || tNear > maxT) return false;
  hit.t = tNear;
  hit.normal = Vec3(0);
  hit.normal[axis] = side;

  // Where on the face: seen from outside, right = up × forward, with forward pointing into the face.
  const Vec3 p = o + dir * tNear;
  // An axis of zero size keeps 0.5, the middle, instead of dividing by zero.
  Vec3 q(0.5f);
  for (int i = 0; i < 3; ++i) {
    if (size_[i] > 0) q[i] = (p[i] - lo[i]) / size_[i];
  }
  // `up` must not be parallel to the normal or the cross product vanishes, so the two y faces use
  // +z.
  const Vec3 up = axis == 1 ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Vec3 right = glm::cross(up, -hit.normal);
  // On the -x face `right` is -z, so a hit at three quarters of the depth along z gives u = 0.5 -
  // 0.25 = 0.25.
  hit.uv = {glm::dot(q - 0.5f, right) + 0.5f, glm::dot(q - 0.5f, up) + 0.5f};
  return true;
}

// --- Mesh3D and MeshCollider3D ---

void Mesh3D::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Splits the quad along the a-c diagonal, so the corners must be given in order around its
  // outline.
  triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

Mesh3D Mesh3D::Quad(Vec2 size) {
  const Vec2 h = size * 0.5f;
  Mesh3D m;
  m.vertices = {
      {{-h.x, -h.y, 0}, {0, 0}}, {{h.x, -h.y, 0}, {1, 0}}, {{h.x, h.y, 0}, {1, 1}}, {{-h.x, h.y, 0}, {0, 1}}};
  m.AddQuad(0, 1, 2, 3);
  return m;
}

// Installs the mesh even when it returns false, without the bad triangles. Vertices are left in
// place so the remaining indices stay valid.
bool MeshCollider3D::SetMesh(Mesh3D mesh) {
  // Eight indices make two complete triangles; the two left over count as one dropped triangle.
  const size_t complete = mesh.triangles.size() / 3 * 3;
  std::vector<uint32_t> kept;
  kept.reserve(complete);
  size_t dropped = (mesh.triangles.size() - complete) > 0 ? 1 : 0;
  for (size_t i = 0; i < complete; i += 3) {
    bool ok = true;
    for (size_t k = i; k < i + 3; ++k) {
      uint32_t v = mesh.triangles[k];
      // The range check comes first, so short-circuiting keeps a bad index from reaching the
      // vertex array.
      ok = ok && v < mesh.vertices.size() && Finite(mesh.vertices[v].position) &&
           std::isfinite(mesh.vertices[v].uv.x) && std::isfinite(mesh.vertices[v].uv.y);
    }
    if (ok) {
      kept.insert(kept.end(), mesh.triangles.begin() + static_cast<std::ptrdiff_t>(i),
                  mesh.triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
    } else {
      ++dropped;
    }
  }
  if (dropped) {
    LogWarning("MeshCollider3D on '", gameObject().name(), "': dropped ", dropped,
               " triangle(s) with a missing index, a missing vertex or a vertex that is not finite");
  }
  mesh.triangles = std::move(kept);
  mesh_ = std::move(mesh);
  return dropped == 0;
}

// Reads vertices without range checks, relying on SetMesh to have removed bad indices.
bool MeshCollider3D::RaycastLocal(const Vec3& o, const Vec3& dir, float maxT, LocalHit& hit) const {
  bool found = false;
  float best = maxT;
  const float dirLength = glm::length(dir);
  const auto& v = mesh_.vertices;
  for (size_t i = 0; i + 2 < mesh_.triangles.size(); i += 3) {
    const MeshVertex& a = v[mesh_.triangles[i]];
    const MeshVertex& b = v[mesh_.triangles[i + 1]];
    const MeshVertex& c = v[mesh_.triangles[i + 2]];
    // Möller–Trumbore, from both sides.
    const Vec3 e1 = b.position - a.position, e2 = c.position - a.position;
    const Vec3 n = glm::cross(e1, e2);
    const Vec3 pv = glm::cross(dir, e2);
    const float det = glm::dot(e1, pv);
    // The limit scales with both lengths, so it tests the angle between ray and plane, not the
    // triangle's size. A triangle without area gives 0 <= 0 and is skipped.
    if (std::fabs(det) <= 1e-6f * glm::length(n) * dirLength) continue;  // parallel, or no area
    const float inv = 1.0f / det;
    const Vec3 s = o - a.position;
    const float u = glm::dot(s, pv) * inv;
    if (u < 0 || u > 1) continue;
    const Vec3 qv = glm::cross(s, e1);
    const float w = glm::dot(dir, qv) * inv;
    if (w < 0 || u + w > 1) continue;
    const float t = glm::dot(e2, qv) * inv;
    // A hit exactly at maxT counts, but once something is found an equal distance does not replace
    // it, so the earlier triangle wins.
    if (t < 0 || t > best || (found && t == best)) continue;
    found = true;
    best = t;
    hit.t = t;
    hit.normal = n;
    hit.uv = a.uv * (1 - u - w) + b.uv * u + c.uv * w;
    // Counts triangles in the filtered list, so after SetMesh drops one, later numbers differ from
    // those in the caller's mesh.
    hit.triangle = static_cast<int>(i / 3);
  }
  return found;
}

// --- Physics3D ---

const std::vector<Collider3D*>& Physics3D::colliders() {
  return Registry();
}

std::vector<RaycastHit> Physics3D::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                              uint32_t layerMask) {
  const float length = glm::length(direction);
  // Written as a negated comparison so that a NaN length is rejected too. An infinite maxDistance
  // is allowed.
  if (!Finite(origin) || !Finite(direction) || !(length > 1e-12f) || std::isnan(maxDistance)) {
    LogWarning("Physics3D::Raycast: origin (", origin.x, ", ", origin.y, ", ", origin.z, "), direction (",
               direction.x, ", ", direction.y, ", ", direction.z, ") or distance ", maxDistance,
               " is not a ray; nothing hit");
    return {};
  }
  std::vector<RaycastHit> hits;
  if (maxDistance < 0) return hits;
  const Vec3 dir = direction / length;
  for (Collider3D* c : Registry()) {
    const GameObject& go = c->gameObject();
    if (!c->isActiveAndEnabled() || c->destroyPending() || go.destroyPending()) continue;
    if (!InLayerMask(go.layer(), layerMask)) continue;
    if (auto hit = c->Raycast(origin, dir, maxDistance)) hits.push_back(*hit);
  }
  // A stable sort keeps colliders at equal distance in the order they were enabled.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Physics3D::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                             uint32_t layerMask) {
  auto hits = RaycastAll(origin, direction, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace engine
