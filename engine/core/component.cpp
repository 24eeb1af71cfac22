/*
 * Keeps a component's enabled flag and its live state in step, and hands routine calls to the
 * owner's scene.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}
Scene& Component::scene() const {
  return owner_->scene();
}

bool Component::isActiveAndEnabled() const {
  return live_;
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Without an owner, on an inactive object or with destruction pending, only the flag changes and
  // no callback runs.
  if (!owner_ || !owner_->activeInHierarchy() || destroyPending_) return;
  if (on && !live_) {
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    // Set before the callback, so isActiveAndEnabled() is already true inside OnEnable.
    live_ = true;
    OnEnable();
    scene().QueueStart(*this);
  } else if (!on && live_) {
    live_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
  return scene().StartRoutine(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
  scene().StopRoutines(*this, name, false);
}

void Component::StopAllRoutines() {
  if (owner_) scene().StopRoutines(*this, {}, true);
}

bool Component::IsRoutineRunning(std::string_view name) const {
  return scene().IsRoutineRunning(*this, name);
}

}  // namespace engine
