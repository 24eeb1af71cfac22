// Plays an AnimatorController on a scene object: the current state's clip drives transforms, colours and
// sprites of the object and its children; named triggers move between states.
//
//   auto& anim = go.AddComponent<Animator>();
//   anim.SetController(AnimatorController::FromJson(text, "data/figure_anim.json"));
//   anim.SetTrigger("Happy");
//   if (anim.IsInState("Idle") && !anim.IsInTransition()) ...
//   anim.On("blinkDone", [&] { ... });
//
// Each frame, in LateUpdate (after Update and routines, so triggers set there count in the same frame):
// the playhead advances by scaled frame time × speed × the state's speed, events passed on the way fire,
// then at most one transition starts (any-state transitions first, then the current state's, each list
// in the order given; a transition waits for its trigger and exit time and consumes its trigger), then
// the pose is written. A trigger stays set until a transition consumes it or it is reset. During a
// cross-fade both states play and the pose blends; transitions are not interrupted.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
 public:
  // Starts the default state at time 0 (null: the animator stops driving anything).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // The state playing now (during a cross-fade: the state being left).
  const std::string& currentStateName() const;
  bool IsInState(std::string_view name) const { return StateOf(current_) && currentStateName() == name; }
  // Time in the current state in clip lengths (1.5 = halfway through the second loop); keeps growing
  // past 1 on a state that does not loop.
  float normalizedTime() const;
  bool IsInTransition() const { return StateOf(next_) != nullptr; }
  // The state being faded to, "" when not in a transition.
  const std::string& nextStateName() const;

  // Jumps to a state at a normalised time, cancelling any transition. Unknown names are refused with a
  // log line.
  bool Play(std::string_view state, float normalizedTime = 0);

  float speed() const { return speed_; }
  // Negative speeds read as 0 (clips do not play backwards).
  void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }

  // Runs `handler` whenever a clip event of that name fires (after the event's own callback).
  void On(std::string event, std::function<void()> handler);

  // Advances by `dt` seconds and writes the pose: what LateUpdate does each frame with Time::deltaTime().
  void Evaluate(float dt);

 protected:
  void LateUpdate() override;

 private:
  // States are held by index, so a controller that grows while in use never leaves a dangling state.
  struct Playhead {
    int state = -1;
    double time = 0;  // seconds into the state, growing across loops
  };
  struct Fired {
    std::string name;
    std::function<void()> callback;
  };

  const AnimatorState* StateOf(const Playhead& head) const;
  int IndexOf(const AnimatorState* state) const;
  void Enter(Playhead& head, int state, double time);
  void Advance(Playhead& head, double dt);
  void QueueEvents(const Playhead& head, double from, double to, bool includeFrom);
  void FlushEvents();
  void TryTransitions(double previousNormalized);
  bool Ready(const AnimatorTransition& t, double previousNormalized) const;
  void Begin(const AnimatorTransition& t);
  void WritePose();
  GameObject* Resolve(const std::string& path);

  std::shared_ptr<const AnimatorController> controller_;
  Playhead current_;
  Playhead next_;
  double fadeTime_ = 0;
  double fadeDuration_ = 0;
  float speed_ = 1;
  std::set<std::string, std::less<>> triggers_;
  std::set<std::string, std::less<>> warnedTriggers_;
  std::multimap<std::string, std::function<void()>, std::less<>> handlers_;
  std::map<std::string, Ref<GameObject>> targets_;
  std::set<std::string> warnedPaths_;
  std::map<std::string, std::string> shownSprites_;  // path → sprite last written
  std::vector<Fired> pending_;                       // events passed, run once the pose is written
};

}  // namespace engine
