// The set of live GameObjects and the machinery that drives their components: life cycle calls,
// per-frame phases, routines, and deferred destruction. The Engine owns one Scene; a scene change
// (SceneManager) destroys every object not marked persistent and builds the next scene into it.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace engine {

class Engine;

class Scene {
 public:
  explicit Scene(Engine* engine = nullptr) : engine_(engine) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine* engine() const { return engine_; }

  // Makes an active object, at the root or under `parent` (local values zero, scale one).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Destroys the object and its children at the end of this frame (OnDisable, then OnDestroy).
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Keeps a root object (moved to the root if it is not) across scene changes.
  void MarkPersistent(GameObject& object);

  // First active object with that name (or a '/' path from a root), null when none.
  GameObject* Find(std::string_view nameOrPath) const;
  std::vector<GameObject*> roots() const;
  size_t objectCount() const { return objects_.size(); }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (o->destroyPending_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (o->destroyPending_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }

  // --- driven by the Engine, in frame order ---
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunRoutines();
  void RunLateUpdate();
  // Destroys what was asked for this frame. Returns true if anything was destroyed.
  bool FlushDestroyed();
  // Destroys every object not marked persistent, at once.
  void DestroyNonPersistent();

  // --- used by Component and GameObject ---
  RoutineHandle StartRoutine(Component& host, std::string name, Routine routine);
  void StopRoutines(const Component& host, std::string_view name, bool all);
  bool IsRoutineRunning(const Component& host, std::string_view name) const;
  // Whether a routine whose name starts with `prefix` runs on any object of the scene.
  bool AnyRoutineRunning(std::string_view prefix) const;
  void QueueStart(Component& c);
  int64_t frame() const;
  int64_t suspendFrame() const;
  double time(bool unscaled) const;

 private:
  void DestroyNow(GameObject& object);
  void StopRoutine(RoutineState& state);
  void Resume(RoutineState& state);
  bool ReadyToResume(const RoutineState& s) const;

  Engine* engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // every live object, in creation order
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<std::shared_ptr<RoutineState>> routines_;  // in start order
  int64_t localFrame_ = 0;                               // frame count when no engine is attached
};

}  // namespace engine
