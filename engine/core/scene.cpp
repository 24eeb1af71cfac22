/*
 * Components are started, updated and destroyed here, and the coroutines they host are resumed.
 * Bodies called from a pass may create objects, start routines or ask for destruction, so the
 * passes fix their counts up front or swap the queue out before walking it. Destroy only flags and
 * queues; FlushDestroyed frees later, while DestroyNow frees at once. Each coroutine frame belongs
 * to its RoutineState from StartRoutine on and is destroyed by Resume or StopRoutine.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Scene::~Scene() {
  // Routines go first: destroying a coroutine frame runs the destructors of its locals, which may
  // still use scene objects.
  for (auto& r : routines_) StopRoutine(*r);
  routines_.clear();
  for (GameObject* root : roots()) DestroyNow(*root);
  objects_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  if (parent) {
    o.transform_.parent_ = parent;
    parent->children_.push_back(&o.transform_);
    o.transform_.MarkDirty();
  }
  o.RefreshActive();
  return o;
}

void Scene::Destroy(GameObject& object) {
  // Keeps an object from being queued twice. A child of an object already being destroyed returns
  // here too, since the walk below flagged it.
  if (object.destroyPending_) return;
  destroyQueue_.push_back(&object);
  // The whole subtree stops taking part in frames at once; it is freed at the end of the frame.
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyPending_ = true;
    for (Transform* k : o->transform_.children()) stack.push_back(&k->gameObject());
  }
}

void Scene::Destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  componentDestroyQueue_.push_back(&component);
}

void Scene::MarkPersistent(GameObject& object) {
  if (object.transform_.parent()) {
    LogWarning("MarkPersistent: '", object.name(), "' is not a root object; moving it to the root");
    // DestroyNonPersistent looks at the flag on roots only, so a flagged child would still go with
    // its parent.
    object.transform_.SetParent(nullptr, true);
  }
  object.persistent_ = true;
}

// A plain name matches at any depth, but a path must begin at a root: "UI/Panel/Ok" looks for a
// root "UI", then for "Panel/Ok" below it. When that fails, the search goes on to the next root of
// the same name.
GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& o : objects_) {
    if (o->destroyPending_ || !o->activeInHierarchy_) continue;
    if (slash == std::string_view::npos) {
      if (o->name() == path) return o.get();
    } else if (!o->transform_.parent() && o->name() == first) {
      Transform* t = o->transform_.Find(path.substr(slash + 1));
      if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
  }
  return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_) {
    if (!o->transform_.parent()) out.push_back(o.get());
  }
  return out;
}

void Scene::QueueStart(Component& c) {
  if (!c.started_) startQueue_.emplace_back(&c);
}

int64_t Scene::frame() const {
  return engine_ ? engine_->time().frameCount : localFrame_;
}

int64_t Scene::suspendFrame() const {
  // A wait that begins between frames belongs to the frame before, so it resumes in the next one.
  if (!engine_) return localFrame_;
  // A wait begun inside frame 10 records 10 and is first ready in frame 11. One begun just before
  // frame 10 records 9, so frame 10 can already resume it.
  return engine_->inFrame() ? engine_->time().frameCount : engine_->time().frameCount - 1;
}

double Scene::time(bool unscaled) const {
  if (!engine_) return 0;
  return unscaled ? engine_->time().unscaledTime : engine_->time().time;
}

void Scene::RunStarts() {
  // Start may enable further components; those start next frame, before their first Update.
  std::vector<Ref<Component>> pending;
  // The swap leaves an empty queue for QueueStart to fill while Start methods run, so this loop's
  // vector never changes under it.
  pending.swap(startQueue_);
  for (auto& r : pending) {
    Component* c = r.get();
    // A component that is not live now loses its place in the queue and must be queued again to
    // get its Start.
    if (!c || !c->live_ || c->started_ || c->destroyPending_) continue;
    // Set before the call, so that a QueueStart for this component from within its own Start adds
    // nothing.
    c->started_ = true;
    c->Start();
  }
}

namespace {
template <class Fn>
void ForEachLive(const std::vector<std::unique_ptr<GameObject>>& objects, Fn fn) {
  size_t n = objects.size();  // objects made during the pass wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    GameObject* o = objects[i].get();
    if (!o->activeInHierarchy() || o->destroyPending()) continue;
    auto& comps = o->components();
    // Components added during the pass are left out. Indexing stays valid when the vector grows,
    // where an iterator would not.
    size_t m = comps.size();
    for (size_t j = 0; j < m; ++j) {
      Component* c = comps[j].get();
      if (c->isActiveAndEnabled() && !c->destroyPending()) fn(*c);
    }
  }
}
}  // namespace

void Scene::RunFixedUpdate() {
  ForEachLive(objects_, [](Component& c) {
    if (c.started_) c.FixedUpdate();
  });
}

void Scene::RunUpdate() {
  ForEachLive(objects_, [](Component& c) {
    if (c.started_) c.Update();
  });
}

void Scene::RunLateUpdate() {
  ForEachLive(objects_, [](Component& c) {
    if (c.started_) c.LateUpdate();
  });
}

// --- destruction ---

bool Scene::FlushDestroyed() {
  bool any = false;
  // OnDestroy may ask for more destruction; a few rounds settle it.
  for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
    any = true;
    std::vector<Component*> comps;
    // Requests made by OnDisable or OnDestroy land in the emptied queue and are handled in the
    // next round.
    comps.swap(componentDestroyQueue_);
    for (Component* c : comps) {
      GameObject* o = c->owner_;
      if (o->destroyPending_) continue;  // goes with its object below
      c->StopAllRoutines();
      if (c->live_) {
        // Cleared before OnDisable, so code called from there already sees the component as not
        // live.
        c->live_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      // Every Ref to the component reads null from here on, before the erase below frees it.
      c->lifetime_.End();
      auto& v = o->components_;
      v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
    }
    std::vector<GameObject*> objs;
    objs.swap(destroyQueue_);
    // Destroying one object can free another of this batch, if it was moved under the first after
    // both were queued. The Ref then reads null and the entry is skipped.
    std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
    for (auto& r : refs) {
      if (GameObject* o = r.get()) DestroyNow(*o);
    }
  }
  return any;
}

void Scene::DestroyNow(GameObject& object) {
  object.destroyPending_ = true;
  if (object.activeInHierarchy_) object.Deactivate();  // OnDisable across the subtree, routines stopped
  // Parents come before their children in this list, so OnDestroy runs on a parent first, while
  // the whole subtree still exists.
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    subtree.push_back(o);
    for (Transform* k : o->transform_.children()) stack.push_back(&k->gameObject());
  }
  for (GameObject* o : subtree) {
    o->destroyPending_ = true;
    for (auto& c : o->components_) {
      c->StopAllRoutines();
      if (c->awoken_) {
        // Cleared first, so OnDestroy runs at most once per component.
        c->awoken_ = false;
        c->OnDestroy();
      }
    }
  }
  // A surviving parent must not keep a child pointer to freed memory.
  object.transform_.DetachFromParent();
  std::unordered_set<GameObject*> dead(subtree.begin(), subtree.end());
  // Unhook from the list first, then free: destructors may look at the scene.
  std::vector<std::unique_ptr<GameObject>> freed;
  for (auto& p : objects_) {
    if (dead.count(p.get())) freed.push_back(std::move(p));
  }
  // Moving the owners out left null entries; removing them keeps the survivors in creation order.
  std::erase_if(objects_, [](auto& p) { return !p; });
  freed.clear();
}

void Scene::DestroyNonPersistent() {
  for (GameObject* root : roots()) {
    if (!root->persistent_) DestroyNow(*root);
  }
  destroyQueue_.clear();
  componentDestroyQueue_.erase(std::remove_if(componentDestroyQueue_.begin(), componentDestroyQueue_.end(),
                                              [](Component* c) { return !c->lifetime().alive(); }),
                               componentDestroyQueue_.end());
}

// --- routines ---

RoutineHandle Scene::StartRoutine(Component& host, std::string name, Routine routine) {
  if (!host.owner_ || !host.owner_->activeInHierarchy_ || host.destroyPending_) {
    LogWarning("StartRoutine('", name, "'): the object '", host.owner_ ? host.owner_->name() : "?",
               "' is not active; the routine does not run");
    // The routine was not released, so its destructor frees the coroutine unrun. Awaiting the
    // empty handle continues at once.
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  state->name = std::move(name);
  state->host = &host;
  // Awaiters reach the state through this raw pointer, so it must be set before the first resume.
  state->handle.promise().state = state.get();
  // Listed before it runs, so the body can already be found, and stopped, by name.
  routines_.push_back(state);
  Resume(*state);
  return RoutineHandle(state);
}

void Scene::Resume(RoutineState& s) {
  s.wait = RoutineWait::None;
  // While this is set, StopRoutine only marks the routine finished, because a coroutine must not
  // be destroyed while it executes. A routine that stops itself therefore runs on to its next
  // suspension, and its frame is freed below.
  s.running = true;
  s.handle.resume();
  s.running = false;
  if (s.handle.done()) s.finished = true;
  if (s.finished && s.handle) {
    s.handle.destroy();
    s.handle = {};
  }
}

void Scene::StopRoutine(RoutineState& s) {
  s.finished = true;
  if (!s.running && s.handle) {
    s.handle.destroy();
    s.handle = {};
  }
}

void Scene::StopRoutines(const Component& host, std::string_view name, bool all) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (s->host == &host && !s->finished && (all || s->name == name)) StopRoutine(*s);
  }
}

bool Scene::IsRoutineRunning(const Component& host, std::string_view name) const {
  for (auto& s : routines_) {
    if (s->host == &host && !s->finished && s->name == name) return true;
  }
  return false;
}

// Comparison is case-sensitive; an empty prefix matches any unfinished routine, and a name shorter
// than the prefix matches none.
bool Scene::AnyRoutineRunning(std::string_view prefix) const {
  for (auto& s : routines_)
    if (!s->finished && std::string_view(s->name).substr(0, prefix.size()) == prefix) return true;
  return false;
}

bool Scene::ReadyToResume(const RoutineState& s) const {
  // Tested before the switch, so an Until condition is not called again in the frame where the
  // wait began.
  if (frame() <= s.waitFrame) return false;
  switch (s.wait) {
    case RoutineWait::None:
    case RoutineWait::NextFrame:
      return true;
    case RoutineWait::Seconds:
      return time(false) >= s.resumeAt;
    case RoutineWait::RealSeconds:
      return time(true) >= s.resumeAt;
    case RoutineWait::Until:
      return !s.until || s.until();
    case RoutineWait::Routine: {
      auto a = s.awaited.lock();
      // An expired state counts as finished, since RunRoutines drops finished entries. An outer
      // routine that starts and awaits an inner one stands earlier in the list: if the inner ends
      // in frame 5, the outer resumes in frame 6.
      return !a || a->finished;
    }
  }
  return true;
}

void Scene::RunRoutines() {
  size_t n = routines_.size();  // routines started during this pass already ran their first step
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->finished || s->running || !s->handle) continue;
    if (ReadyToResume(*s)) Resume(*s);
  }
  // Entries are removed only after the loop, so indexes hold while bodies start or stop routines.
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished && !s->running; });
}

}  // namespace engine
