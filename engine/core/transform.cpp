/*
 * Local position, rotation and scale are the source of truth, and world values are derived by
 * walking up the parents. Setters of these values end in MarkDirty, which raises the version and
 * drops the cached matrix here and in the whole subtree; localToWorldMatrix rebuilds it on the
 * next read. World setters first convert into the parent's space. The links are plain pointers,
 * kept in step on both sides by SetParent and DetachFromParent.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"

namespace engine {

// The rightmost factor acts first. The matrix elements picked in QuatToEuler depend on this order,
// so the two must change together.
Quat Transform::EulerToQuat(const Vec3& d) {
  Quat qx = glm::angleAxis(d.x * kDegToRad, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(d.y * kDegToRad, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(d.z * kDegToRad, Vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

Vec3 Transform::QuatToEuler(const Quat& qIn) {
  // Inverse of q = qy * qx * qz. Matrix element m[2][1] (row 1, column 2) is -sin(x).
  Quat q = glm::normalize(qIn);
  glm::mat3 m = glm::mat3_cast(q);
  float sx = -m[2][1];
  // Rounding can push the element just past 1, where asin would return NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so
    // y takes the whole turn and z becomes 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float deg) {
    // fmod keeps the sign of its input: -90 stays -90 and is lifted to 270, while 450 becomes 90.
    deg = std::fmod(deg, 360.0f);
    return deg < 0 ? deg + 360.0f : deg;
  };
  return {wrap(x * kRadToDeg), wrap(y * kRadToDeg), wrap(z * kRadToDeg)};
}

LifetimeToken& Transform::lifetime() {
  return owner_.lifetime();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  // Goes down one name per round: "Head/Eyes" looks for "Head" among the children here, then
  // "Eyes" among its children. The first match wins; no match makes cur null and ends the loop.
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_) {
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path leaves cur at this, which counts as not found.
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return true;
  // IsChildOf is also true for the transform itself, so both itself and its descendants are
  // refused; a cycle would make the upward walks endless.
  if (parent && parent->IsChildOf(*this)) return false;
  // Read before the links change, because these calls go through the old parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  if (worldPositionStays) {
    // Express the old world values in the new parent's space.
    if (parent) {
      Quat pr = parent->rotation();
      Vec3 ps = parent->lossyScale();
      localPosition_ = parent->InverseTransformPoint(wp);
      localRotation_ = glm::normalize(glm::inverse(pr) * wr);
      // World scale 6 under a parent scale of 2 gives 3. A parent scale of 0 cannot be divided
      // out, so that axis becomes 0.
      localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0};
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
    localEuler_ = QuatToEuler(localRotation_);
  }
  MarkDirty();
  owner_.OnParentChanged();
  return true;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, when the list no longer counts this transform: among three
  // siblings, index 3 becomes 2, the end.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::MarkDirty() {
  ++version_;
  if (worldDirty_) {
    // Children of a dirty transform are dirty already, but their versions must still move on.
    for (Transform* c : children_) c->MarkDirty();
    return;
  }
  worldDirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
  // A rotation that is already of unit length is kept bit for bit, so a saved rotation laid out again
  // reads back exactly (normalising twice can move the last bits).
  const float lengthSquared = glm::dot(q, q);
  const bool unit = std::abs(lengthSquared - 1) <= 4 * std::numeric_limits<float>::epsilon();
  localRotation_ = unit ? q : glm::normalize(q);
  localEuler_ = QuatToEuler(localRotation_);
  MarkDirty();
}

void Transform::SetLocalEulerAngles(const Vec3& degrees) {
  // Kept as given instead of being read back from the quaternion, so 450 stays 450 here, while
  // SetLocalRotation would store 90.
  localEuler_ = degrees;
  localRotation_ = EulerToQuat(degrees);
  MarkDirty();
}

void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    // The parent's matrix is refreshed first, so a clean transform never sits under a dirty one.
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
  return Vec3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  MarkDirty();
}

Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
  return glm::normalize(q);
}

void Transform::SetRotation(const Quat& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vec3 Transform::eulerAngles() const {
  return QuatToEuler(rotation());
}

void Transform::SetEulerAngles(const Vec3& degrees) {
  SetRotation(EulerToQuat(degrees));
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  // Multiplies axis by axis and ignores the rotations between levels, so it is only approximate
  // for a rotated child of an unevenly scaled parent.
  for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
  return s;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(localToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

Vec3 Transform::TransformDirection(const Vec3& local) const {
  return rotation() * local;
}

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::RotateZ(float degrees) {
  SetRotation(glm::angleAxis(degrees * kDegToRad, Vec3(0, 0, 1)) * rotation());
}

}  // namespace engine
