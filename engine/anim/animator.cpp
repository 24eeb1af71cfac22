/*
 * Plays the states of a controller on a game object and writes the resulting pose to it and its
 * children. Each LateUpdate moves the current playhead, and during a crossfade the next one too,
 * and queues the clip events they pass. It then moves the fade on or, when there is none, looks
 * for a transition, writes the pose and runs the queued events last. Playheads refer to states by
 * index into the controller, so a new controller resets both. Entering a state from outside the
 * frame, by Play or SetController, runs its events at once but leaves the pose to the next
 * evaluation.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/anim/anim_target.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// More loops than this in one frame (a tiny clip and a huge delta) fire their events only this often.
constexpr int kMaxLoopsPerFrame = 100;
// Key and event times are floats, playheads sums of double deltas: 0.1 + 0.1 + 0.1 must reach 0.3f.
constexpr double kTimeEpsilon = 1e-6;

// A state without a clip has length 0, which the callers treat as already finished.
float ClipLength(const AnimatorState& s) {
  return s.clip ? s.clip->length() : 0.0f;
}

// Time inside the clip: wrapped on a loop, held at the end otherwise.
float LocalTime(const AnimatorState& s, double time) {
  const double length = ClipLength(s);
  // Also keeps fmod from dividing by zero. With length 2 and time 5, a looping state gives 1 and a
  // held one gives 2.
  if (length <= 0) return 0;
  if (s.loop) return static_cast<float>(std::fmod(time, length));
  return static_cast<float>(std::min(time, length));
}

std::optional<Color> ReadColor(GameObject& go) {
  if (auto* t = go.GetComponent<AnimTarget>()) return t->animColor();
  if (auto* sr = go.GetComponent<SpriteRenderer>()) return sr->color();
  return std::nullopt;
}

bool WriteColor(GameObject& go, const Color& c) {
  if (auto* t = go.GetComponent<AnimTarget>()) {
    t->SetAnimColor(c);
    return true;
  }
  if (auto* sr = go.GetComponent<SpriteRenderer>()) {
    sr->SetColor(c);
    return true;
  }
  return false;
}

bool WriteSprite(GameObject& go, const std::string& sprite) {
  if (auto* t = go.GetComponent<AnimTarget>()) {
    t->SetAnimSprite(sprite);
    return true;
  }
  if (auto* sr = go.GetComponent<SpriteRenderer>()) {
    sr->SetSprite(Resources::LoadSprite(sprite));  // cached by path; a missing one logs once
    return true;
  }
  return false;
}

// Returns a reference into `c`, so callers can read or assign the component. Alpha is the default
// case, so only colour channels may be passed.
float& ColorPart(Color& c, AnimChannel channel) {
  switch (channel) {
    case AnimChannel::ColorR:
      return c.r;
    case AnimChannel::ColorG:
      return c.g;
    case AnimChannel::ColorB:
      return c.b;
    default:
      return c.a;
  }
}

// Empty only for a colour channel on an object that has neither an AnimTarget nor a
// SpriteRenderer; transform channels can be read on any object.
std::optional<float> ReadChannel(GameObject& go, AnimChannel channel) {
  const Transform& t = go.transform();
  switch (channel) {
    case AnimChannel::PositionX:
      return t.localPosition().x;
    case AnimChannel::PositionY:
      return t.localPosition().y;
    case AnimChannel::PositionZ:
      return t.localPosition().z;
    case AnimChannel::EulerZ:
      return t.localEulerAngles().z;
    case AnimChannel::ScaleX:
      return t.localScale().x;
    case AnimChannel::ScaleY:
      return t.localScale().y;
    default: {
      std::optional<Color> c = ReadColor(go);
      if (!c) return std::nullopt;
      return ColorPart(*c, channel);
    }
  }
}

bool WriteChannel(GameObject& go, AnimChannel channel, float value) {
  Transform& t = go.transform();
  switch (channel) {
    case AnimChannel::PositionX:
    case AnimChannel::PositionY:
    case AnimChannel::PositionZ: {
      Vec3 p = t.localPosition();
      // The three position channels are consecutive in the enum, so the difference is the vector
      // index 0, 1 or 2.
      p[static_cast<int>(channel) - static_cast<int>(AnimChannel::PositionX)] = value;
      t.SetLocalPosition(p);
      return true;
    }
    case AnimChannel::EulerZ: {
      Vec3 e = t.localEulerAngles();
      e.z = value;
      t.SetLocalEulerAngles(e);
      return true;
    }
    case AnimChannel::ScaleX:
    case AnimChannel::ScaleY: {
      Vec3 s = t.localScale();
      (channel == AnimChannel::ScaleX ? s.x : s.y) = value;
      t.SetLocalScale(s);
      return true;
    }
    default: {
      // The whole colour is read, one component changed and the whole written back, so the other
      // three keep their values.
      std::optional<Color> c = ReadColor(go);
      if (!c) return false;
      ColorPart(*c, channel) = value;
      return WriteColor(go, *c);
    }
  }
}

const CurveBinding* FindCurve(const AnimationClip* clip, const CurveBinding& like) {
  if (!clip) return nullptr;
  for (const CurveBinding& c : clip->curves) {
    if (c.channel == like.channel && c.path == like.path) return &c;
  }
  return nullptr;
}

// The sprite in effect at `time`: the last key at or before it.
const std::string* SpriteAt(const AnimationClip* clip, const std::string& path, float time) {
  if (!clip) return nullptr;
  // The first track with this path decides. Before its first key the result is null, and the
  // sprite already showing stays.
  for (const SpriteTrack& track : clip->sprites) {
    if (track.path != path) continue;
    const std::string* shown = nullptr;
    for (const SpriteKey& k : track.keys) {
      // Stopping here is right only because the keys are sorted by time.
      if (k.time > time) break;
      shown = &k.sprite;
    }
    return shown;
  }
  return nullptr;
}

}  // namespace

// --- state bookkeeping ---

const AnimatorState* Animator::StateOf(const Playhead& head) const {
  if (!controller_ || head.state < 0 || head.state >= static_cast<int>(controller_->states().size()))
    return nullptr;
  return &controller_->states()[static_cast<size_t>(head.state)];
}

int Animator::IndexOf(const AnimatorState* state) const {
  if (!state || !controller_) return -1;
  // Pointer arithmetic: `state` must point into this controller's own state array, not at a copy.
  return static_cast<int>(state - controller_->states().data());
}

const std::string& Animator::currentStateName() const {
  // A static empty string, so the returned reference stays valid when there is no state.
  static const std::string none;
  const AnimatorState* s = StateOf(current_);
  return s ? s->name : none;
}

const std::string& Animator::nextStateName() const {
  static const std::string none;
  const AnimatorState* s = StateOf(next_);
  return s ? s->name : none;
}

// Not wrapped or capped: 5 seconds into a 2 second clip is 2.5. Ready needs the whole loops in
// this number. A state of no length reports 1, that is, finished.
float Animator::normalizedTime() const {
  const AnimatorState* s = StateOf(current_);
  if (!s) return 0;
  const float length = ClipLength(*s);
  return length > 0 ? static_cast<float>(current_.time / length) : 1.0f;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // The old indexes and cached children are dropped before the default state is entered. Triggers
  // that are already set are kept.
  current_ = next_ = Playhead{};
  targets_.clear();
  warnedTriggers_.clear();
  if (controller_) Enter(current_, IndexOf(controller_->defaultState()), 0);
  FlushEvents();
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
  if (!s) {
    LogWarning("Animator on '", gameObject().name(), "': no state '", state, "' to play");
    return false;
  }
  // Drops any crossfade in progress, so the state played takes over at once.
  next_ = Playhead{};
  // The start is a fraction of the clip: 0.5 of a 2 second clip starts at 1 second.
  Enter(current_, IndexOf(s), std::max(0.0f, normalizedTime) * ClipLength(*s));
  FlushEvents();
  return true;
}

// --- triggers ---

void Animator::SetTrigger(std::string_view name) {
  // Warns once per name until the controller is replaced. The trigger is stored either way.
  if (controller_ && !controller_->UsesTrigger(name) && warnedTriggers_.insert(std::string(name)).second) {
    LogWarning("Animator on '", gameObject().name(), "': no transition uses trigger '", name, "'");
  }
  triggers_.insert(std::string(name));
}

void Animator::ResetTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return triggers_.find(name) != triggers_.end();
}

void Animator::On(std::string event, std::function<void()> handler) {
  handlers_.emplace(std::move(event), std::move(handler));
}

// --- playing ---

void Animator::Enter(Playhead& head, int state, double time) {
  head.state = state;
  head.time = time;
  shownSprites_.clear();  // the new state shows its own sprites even where they match the last ones
  // The range is a single point with its start included, so an event exactly at the entry time
  // fires. Advance leaves the start out, so the next frame does not fire it again.
  QueueEvents(head, time, time, true);
}

void Animator::Advance(Playhead& head, double dt) {
  const AnimatorState* s = StateOf(head);
  if (!s) return;
  const double from = head.time;
  // A negative state speed counts as 0, so a playhead never runs backwards.
  head.time += dt * std::max(0.0f, s->speed);
  QueueEvents(head, from, head.time, false);
}

// Queues the events whose time lies in (from, to] (or [from, to] with includeFrom), every loop.
void Animator::QueueEvents(const Playhead& head, double from, double to, bool includeFrom) {
  const AnimatorState* s = StateOf(head);
  if (!s || !s->clip) return;
  const double length = ClipLength(*s);
  for (const AnimationEvent& e : s->clip->events) {
    auto passes = [&](double at) {
      return (includeFrom ? at >= from - kTimeEpsilon : at > from + kTimeEpsilon) && at <= to + kTimeEpsilon;
    };
    if (!s->loop || length <= 0) {
      // Without a loop an event has one occurrence, at its own time, however far the playhead runs
      // past the end.
      if (passes(e.time)) pending_.push_back({e.name, e.callback});
      continue;
    }
    // Occurrences e.time + k * length, k >= 0, from the first one not before `from`.
    double k = std::max(0.0, std::floor((from - e.time) / length));
    // For a clip of length 1 with an event at 0.25, a step from 0.9 to 2.3 tries 0.25, which is
    // too early, queues 1.25 and 2.25, and stops at 3.25.
    for (int n = 0; n < kMaxLoopsPerFrame; ++n, ++k) {
      const double at = e.time + k * length;
      if (at > to) break;
      if (passes(at)) pending_.push_back({e.name, e.callback});
    }
  }
}

void Animator::FlushEvents() {
  // Handlers may set triggers, play states or swap the controller: run copies, after the bookkeeping.
  std::vector<Fired> fired = std::move(pending_);
  // A moved-from vector has no guaranteed content, so it is emptied. Events queued by the handlers
  // below go into this list, not the one being walked.
  pending_.clear();
  for (Fired& f : fired) {
    if (f.callback) f.callback();
    // All handlers of the event are collected before the first one runs, since a handler may call
    // On and change the map.
    std::vector<std::function<void()>> handlers;
    for (auto [it, end] = handlers_.equal_range(f.name); it != end; ++it) handlers.push_back(it->second);
    for (auto& h : handlers) h();
  }
}

// A trigger and an exit time must both be met when both are given. A transition with neither is
// ready at once.
bool Animator::Ready(const AnimatorTransition& t, double previousNormalized) const {
  if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) return false;
  if (!t.exitTime) return true;
  const AnimatorState* s = StateOf(current_);
  if (!s || ClipLength(*s) <= 0) return true;
  const double now = normalizedTime() + kTimeEpsilon;
  const double exit = *t.exitTime;
  // Exit times up to 1 come round once per loop. With exit 0.75, a frame from 1.6 to 1.8 compares
  // floor(1.05) = 1 with floor(0.85) = 0 and is met. A trigger set after that point waits for the
  // next pass.
  if (s->loop && exit <= 1) {
    // Met when the playhead passes exit + k for some whole k during this frame.
    return std::floor(now - exit) > std::floor(previousNormalized + kTimeEpsilon - exit) && now >= exit;
  }
  // Above 1 the exit time counts loops: 2.5 waits two and a half loops and stays met afterwards. A
  // clip that does not loop also stays met once it is past its exit time.
  return now >= exit;
}

void Animator::Begin(const AnimatorTransition& t) {
  if (!t.trigger.empty()) ResetTrigger(t.trigger);
  const int to = IndexOf(controller_->FindState(t.to));
  if (to < 0) return;
  // With a duration the target starts on the second playhead while the current state plays on
  // beneath it; without one it replaces the current state at once.
  if (t.duration > 0) {
    Enter(next_, to, 0);
    fadeTime_ = 0;
    fadeDuration_ = t.duration;
  } else {
    Enter(current_, to, 0);
  }
}

void Animator::TryTransitions(double previousNormalized) {
  const AnimatorState* s = StateOf(current_);
  if (!s) return;
  const std::string from = s->name;
  // Transitions with an empty `from` apply in any state and are tried first. Within each group the
  // controller's order decides, and at most one transition begins per frame.
  for (bool anyState : {true, false}) {
    for (const AnimatorTransition& t : controller_->transitions()) {
      if (t.from.empty() != anyState || (!anyState && t.from != from)) continue;
      if (Ready(t, previousNormalized)) return Begin(t);
    }
  }
  // The state's own `next` is a fallback, reached only when no transition was ready and the clip
  // has played to its end. It switches without a fade, from time 0.
  if (!s->loop && !s->next.empty() && normalizedTime() + kTimeEpsilon >= 1) {
    if (const AnimatorState* next = controller_->FindState(s->next)) Enter(current_, IndexOf(next), 0);
  }
}

void Animator::Evaluate(float dt) {
  if (!StateOf(current_)) return;
  const double step = std::max(0.0f, dt) * speed_;
  // Taken before the playhead moves, because Ready compares both ends of the frame to see whether
  // an exit time was passed.
  const double previousNormalized = normalizedTime();
  Advance(current_, step);
  // No transition is looked for during a fade. A trigger set meanwhile stays set and is considered
  // once the fade is over.
  if (StateOf(next_)) {
    Advance(next_, step);
    fadeTime_ += step;
    if (fadeTime_ >= fadeDuration_) {
      // The next playhead is taken over with its time, so its clip carries on from where the fade
      // brought it instead of restarting.
      current_ = next_;
      next_ = Playhead{};
    }
  } else {
    TryTransitions(previousNormalized);
  }
  WritePose();
  // Last, so handlers see this frame's pose and can change states without disturbing the steps
  // above.
  FlushEvents();
}

void Animator::LateUpdate() {
  Evaluate(Time::deltaTime());
}

// --- writing the pose ---

GameObject* Animator::Resolve(const std::string& path) {
  if (path.empty()) return &gameObject();
  auto it = targets_.find(path);
  // A cached entry that no longer holds an object is looked up again by path.
  if (it != targets_.end() && it->second) return it->second.get();
  Transform* t = transform().Find(path);
  if (!t) {
    // Only the warning is remembered, not the failure: the search is repeated on each call, so a
    // child added later is found.
    if (warnedPaths_.insert(path).second) {
      LogWarning("Animator on '", gameObject().name(), "': no child '", path, "' to animate");
    }
    return nullptr;
  }
  targets_[path] = &t->gameObject();
  return &t->gameObject();
}

void Animator::WritePose() {
  const AnimatorState* a = StateOf(current_);
  const AnimatorState* b = StateOf(next_);
  if (!a) return;
  const AnimationClip* clipA = a->clip.get();
  const AnimationClip* clipB = b ? b->clip.get() : nullptr;
  const float tA = LocalTime(*a, current_.time);
  const float tB = b ? LocalTime(*b, next_.time) : 0;
  // Weight of the next state: 0.1 seconds into a 0.4 second fade gives 0.25. Without a fade it is
  // 0 and the current clip counts alone.
  const float w =
      b && fadeDuration_ > 0 ? static_cast<float>(std::clamp(fadeTime_ / fadeDuration_, 0.0, 1.0)) : 0;

  auto write = [&](const CurveBinding& binding, std::optional<float> va, std::optional<float> vb) {
    GameObject* go = Resolve(binding.path);
    if (!go) return;
    if (!va || !vb) {
      // A channel that only one of the two clips drives fades from or to its value before the fade.
      std::optional<float> held = ReadChannel(*go, binding.channel);
      if (!held) return;
      if (!va) va = held;
      if (!vb) vb = held;
    }
    // A linear mix: values 2 and 4 at weight 0.25 give 2.5.
    const float value = *va + (*vb - *va) * w;
    // The suffix keeps this warning apart from the missing-child and sprite ones, which share the
    // same set.
    if (!WriteChannel(*go, binding.channel, value) && warnedPaths_.insert(binding.path + "#color").second) {
      LogWarning("Animator on '", gameObject().name(), "': '", binding.path.empty() ? "(self)" : binding.path,
                 "' has no renderer colour to animate");
    }
  };
  if (clipA) {
    for (const CurveBinding& c : clipA->curves) {
      const CurveBinding* other = b ? FindCurve(clipB, c) : nullptr;
      std::optional<float> vb;
      if (other) vb = other->curve.Evaluate(tB);
      // Without a fade both ends get the same value, so the mix returns it unchanged and the
      // channel need not be read back.
      write(c, c.curve.Evaluate(tA), b ? vb : std::optional<float>(c.curve.Evaluate(tA)));
    }
  }
  if (clipB) {
    for (const CurveBinding& c : clipB->curves) {
      // Channels that both clips drive were already mixed in the loop above.
      if (!FindCurve(clipA, c)) write(c, std::nullopt, c.curve.Evaluate(tB));
    }
  }

  auto show = [&](const std::string& path, const std::string& sprite) {
    auto [it, inserted] = shownSprites_.try_emplace(path, sprite);
    // The renderer is touched only when the sprite changes. Enter clears this memory, so a new
    // state writes its sprite even if the name is the same.
    if (!inserted && it->second == sprite) return;
    it->second = sprite;
    GameObject* go = Resolve(path);
    if (go && !WriteSprite(*go, sprite) && warnedPaths_.insert(path + "#sprite").second) {
      LogWarning("Animator on '", gameObject().name(), "': '", path.empty() ? "(self)" : path,
                 "' has no renderer to swap sprites on");
    }
  };
  if (clipA) {
    for (const SpriteTrack& track : clipA->sprites) {
      // Sprites are not mixed: during a fade the next clip's sprite wins as soon as one of its
      // keys is reached, and until then the current clip's stays.
      const std::string* sprite = SpriteAt(clipB, track.path, tB);
      if (!sprite) sprite = SpriteAt(clipA, track.path, tA);
      if (sprite) show(track.path, *sprite);
    }
  }
  if (clipB) {
    // Adds the paths that only the next clip has; for shared paths `show` finds the same sprite
    // and returns early.
    for (const SpriteTrack& track : clipB->sprites) {
      if (const std::string* sprite = SpriteAt(clipB, track.path, tB)) show(track.path, *sprite);
    }
  }
}

}  // namespace engine
