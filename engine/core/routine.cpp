/*
 * Each await_suspend only notes in the coroutine's RoutineState what it waits for;
 * Scene::RunRoutines tests that note in later frames and resumes the coroutine. The promise must
 * already point at its state, so StartRoutine links the two before the first resume.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {
namespace {
RoutineState& StateOf(Routine::Handle h) {
  return *h.promise().state;
}
Scene& SceneOf(RoutineState& s) {
  return s.host->scene();
}
void Suspend(Routine::Handle h, RoutineWait wait) {
  RoutineState& s = StateOf(h);
  s.wait = wait;
  s.waitFrame = SceneOf(s).suspendFrame();
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing gives access to the exception's type. Nothing escapes resume(), and the coroutine
    // ends at its final suspend point, where Scene::Resume frees it.
    throw;
  } catch (const std::exception& e) {
    LogError("routine '", state ? state->name : "?", "' threw: ", e.what(), "; it is stopped");
  } catch (...) {
    LogError("routine '", state ? state->name : "?", "' threw; it is stopped");
  }
}

void NextFrame::await_suspend(Routine::Handle h) const {
  Suspend(h, RoutineWait::NextFrame);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  Suspend(h, RoutineWait::Seconds);
  RoutineState& s = StateOf(h);
  // Begun at time 3.0, a wait of 1.5 gives 4.5.
  s.resumeAt = SceneOf(s).time(false) + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  Suspend(h, RoutineWait::RealSeconds);
  RoutineState& s = StateOf(h);
  s.resumeAt = SceneOf(s).time(true) + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  Suspend(h, RoutineWait::Until);
  StateOf(h).until = condition;
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
  Suspend(h, RoutineWait::Routine);
  StateOf(h).awaited = state_;
}

}  // namespace engine
