// Base of every behaviour attached to a GameObject.
//
// Life cycle (the engine calls these; override what you need):
//   Awake      once, when the object is first active in the hierarchy (at AddComponent if it already is)
//   OnEnable   each time the component becomes enabled on an active object
//   Start      once, before the component's first Update (the frame after it was enabled)
//   FixedUpdate / Update / LateUpdate   every fixed step / frame while active and enabled
//   OnDisable  when it is disabled or its object deactivated or destroyed
//   OnDestroy  when it (or its object) is destroyed, at the end of the frame Destroy was asked in
// Trigger callbacks (OnTriggerEnter2D / Stay / Exit) come from the physics system on fixed steps.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider2D;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // --- routines (see routine.h) ---
  // Starts `routine` under `name` and runs it up to its first suspension. Refused (with a log line, and
  // an empty handle) while the object is not active in the hierarchy.
  RoutineHandle StartRoutine(std::string name, Routine routine);
  // Stops every running routine of that name hosted by this component.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  LifetimeToken& lifetime() { return lifetime_; }
  bool destroyPending() const { return destroyPending_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  // Trigger callbacks, called on fixed steps for the components of both objects of an overlapping pair.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  LifetimeToken lifetime_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not
  bool destroyPending_ = false;
};

}  // namespace engine

// The template members that need GameObject are defined in game_object.h.
#include "engine/core/game_object.h"
