// Position, rotation and scale of a GameObject, and its place in the hierarchy. Every GameObject owns
// exactly one Transform; the Transform holds the parent/child links. World values are derived from the
// local ones and cached until something up the chain changes.
//
// Euler angles are in degrees and applied in the order Z, then X, then Y (so a 2D rotation is just z).
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  // The owner's: a Ref<Transform> reads as null once its object is destroyed.
  LifetimeToken& lifetime();

  // --- hierarchy ---
  Transform* parent() const { return parent_; }
  Transform* root();
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A direct child by name, or a path of names separated by '/' ("Head/Eyes/Left"). Null when absent.
  Transform* Find(std::string_view path) const;
  // Moves this transform under `parent` (null: to the root). With worldPositionStays the world
  // position, rotation and scale are kept; otherwise the local values are kept. Refuses (returns
  // false) to make a transform its own ancestor.
  bool SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& other) const;  // true for itself, too
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // --- local values ---
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p);
  void SetLocalPosition(float x, float y) { SetLocalPosition({x, y, localPosition_.z}); }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q);
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(const Vec3& degrees);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s);
  void SetLocalScale(float s) { SetLocalScale({s, s, s}); }

  // --- world values ---
  Vec3 position() const;
  void SetPosition(const Vec3& p);
  void SetPosition(float x, float y) { SetPosition({x, y, position().z}); }
  Quat rotation() const;
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const;
  void SetEulerAngles(const Vec3& degrees);
  Vec3 lossyScale() const;

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const;  // rotation only
  Vec3 InverseTransformDirection(const Vec3& world) const;

  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
  // Rotates about the world z axis by `degrees`.
  void RotateZ(float degrees);

  // Rises by one every time this transform or an ancestor moves: cheap change detection for caches.
  unsigned version() const { return version_; }

  static Quat EulerToQuat(const Vec3& degrees);
  static Vec3 QuatToEuler(const Quat& q);

 private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();
  void DetachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localEuler_{0, 0, 0};
  Vec3 localScale_{1, 1, 1};

  mutable Mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
  unsigned version_ = 0;
};

}  // namespace engine
