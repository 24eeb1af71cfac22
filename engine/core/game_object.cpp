/*
 * Derives whether an object is active in the hierarchy and turns each change into component
 * callbacks. SetActive and a parent change both go through RefreshActive, which runs Activate or
 * Deactivate, and these refresh the children in turn. Callbacks may change the same object midway,
 * so flags are set before each call and checked again after it.
 */
#include "engine/core/game_object.h"

#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Every token ends before the member list is torn down, so no component destructor runs while a
  // sibling's token is still live.
  lifetime_.End();
  for (auto& c : components_) c->lifetime_.End();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::OnParentChanged() {
  RefreshActive();
}

void GameObject::RefreshActive() {
  Transform* p = transform_.parent();
  bool should = activeSelf_ && !destroyPending_ && (p ? p->gameObject().activeInHierarchy_ : true);
  // An unchanged result ends the walk here: a child with its own flag off stays inactive when its
  // parent wakes, and its subtree is not visited.
  if (should == activeInHierarchy_) return;
  if (should) {
    Activate();
  } else {
    Deactivate();
  }
}

void GameObject::Activate() {
  activeInHierarchy_ = true;
  // Index loops: callbacks may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyPending_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
      if (!activeInHierarchy_) return;  // Awake deactivated the object
    }
    if (c->enabled_ && !c->live_) {
      c->live_ = true;
      c->OnEnable();
      scene_.QueueStart(*c);
      if (!activeInHierarchy_) return;
    }
  }
  // Walk a copy, since callbacks in a child may reparent objects and alter the real list.
  std::vector<Transform*> kids = transform_.children();
  for (Transform* k : kids) k->gameObject().RefreshActive();
}

void GameObject::Deactivate() {
  activeInHierarchy_ = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Routines stop even on a component that is not live, and before OnDisable runs.
    c->StopAllRoutines();
    if (c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
  }
  std::vector<Transform*> kids = transform_.children();
  for (Transform* k : kids) k->gameObject().RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> owned) {
  Component* c = owned.get();
  c->owner_ = this;
  components_.push_back(std::move(owned));
  if (!activeInHierarchy_) return;  // Awake waits for the first activation
  c->awoken_ = true;
  c->Awake();
  // Awake may have deactivated the object, disabled the component or already brought it live
  // through a nested activation, so each is checked to keep OnEnable from running wrongly or
  // twice.
  if (activeInHierarchy_ && c->enabled_ && !c->live_ && !c->destroyPending_) {
    c->live_ = true;
    c->OnEnable();
    scene_.QueueStart(*c);
  }
}

}  // namespace engine
