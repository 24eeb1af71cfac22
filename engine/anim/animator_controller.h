// The data behind an Animator: states (each plays a clip, looping or once, at a speed) and the
// transitions between them. Built in code or read from JSON; shared by every animator that uses it.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddState({"Idle", idleClip, /*loop=*/true});
//   c->AddState({"Happy", happyClip, false, 1.0f, /*next=*/"Idle"});   // back to Idle when it ends
//   c->AddTransition({"", "Happy", "Happy"});                          // from any state on trigger "Happy"
//   c->AddTransition({"Idle", "Blink", "blink", /*exitTime=*/1.0f});   // on "blink", at the end of a loop
//
// JSON (every field but the names optional):
//   { "defaultState": "Idle",
//     "clips": { "Blink": { "length": 0.2,
//                           "curves": [ { "path": "Head/EyeL", "channel": "scaleY", "interpolation":
//                           "smooth",
//                                         "keys": [[0, 1], [0.1, 0.1], [0.2, 1]] } ],
//                           "sprites": [ { "path": "Mouth", "keys": [[0, "Sprite/Mouth/Open"]] } ],
//                           "events": [ { "time": 0.2, "name": "blinkDone" } ] } },
//     "states": [ { "name": "Idle", "clip": "IdleClip", "loop": true, "speed": 1, "next": "Other" } ],
//     "transitions": [ { "from": "*", "to": "Blink", "trigger": "blink", "exitTime": 1, "duration": 0.1 } ] }
// "from" "*" (or missing) means any state. Bad entries are skipped with a log line naming the source and
// the field; what is valid is kept.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

struct AnimatorState {
  AnimatorState() = default;
  AnimatorState(std::string name_, std::shared_ptr<const AnimationClip> clip_, bool loop_ = false,
                float speed_ = 1, std::string next_ = {})
      : name(std::move(name_)), clip(std::move(clip_)), loop(loop_), speed(speed_), next(std::move(next_)) {}

  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be null: an empty pose that lasts no time
  bool loop = false;
  float speed = 1;
  // Where a non-looping state goes by itself when its clip has ended ("" = it holds its last pose).
  std::string next;
};

struct AnimatorTransition {
  AnimatorTransition() = default;
  AnimatorTransition(std::string from_, std::string to_, std::string trigger_ = {},
                     std::optional<float> exitTime_ = std::nullopt, float duration_ = 0)
      : from(std::move(from_)),
        to(std::move(to_)),
        trigger(std::move(trigger_)),
        exitTime(exitTime_),
        duration(duration_) {}

  std::string from;  // "" = any state
  std::string to;
  std::string trigger;  // "" = no trigger needed (then an exit time is needed)
  // Normalised time of `from` (1 = the end of the clip) before which the transition waits. On a looping
  // state a value up to 1 is met once per loop, when the playhead passes it.
  std::optional<float> exitTime;
  float duration = 0;  // seconds of cross-fade; 0 switches at once
};

class AnimatorController {
 public:
  // Replaces a state of the same name.
  void AddState(AnimatorState state);
  // A transition without trigger and exit time would fire every frame: it is given exit time 1.
  void AddTransition(AnimatorTransition transition);
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

  // Null when absent.
  const AnimatorState* FindState(std::string_view name) const;
  // The default state, or the first state added when none was named; null when there are no states.
  const AnimatorState* defaultState() const;
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  bool UsesTrigger(std::string_view trigger) const;

  // Never null: on unreadable text an empty controller (with a log line). `source` names the text in
  // log lines (a file path).
  static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string_view source);

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::string defaultState_;
};

}  // namespace engine
