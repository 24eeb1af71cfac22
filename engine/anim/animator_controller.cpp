/*
 * Stores and looks up an animator's states and transitions, and builds the whole set from JSON
 * text. FromJson parses the text, then reads clips, states and transitions in that order, because
 * states look up their clips by name and transitions are checked against the states already added.
 * Reader does the field-level work: it logs a bad value with the source and the field's path, then
 * hands back a fallback, an empty value or nothing, so that loading can go on. The results enter
 * the controller through the same AddState and AddTransition that code calls directly.
 */
#include "engine/anim/animator_controller.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

using nlohmann::json;

// A replaced state keeps its position, so indices held by an Animator and the first-state fallback
// of defaultState() still fit. Appending may reallocate the list, after which pointers got earlier
// from FindState must not be used.
void AnimatorController::AddState(AnimatorState state) {
  for (AnimatorState& s : states_) {
    if (s.name == state.name) {
      s = std::move(state);
      return;
    }
  }
  states_.push_back(std::move(state));
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
  if (transition.trigger.empty() && !transition.exitTime) transition.exitTime = 1;
  // Both spellings of "any state" are stored as the empty string, so readers of the list have one
  // form to test.
  if (transition.from == "*") transition.from.clear();
  transitions_.push_back(std::move(transition));
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const AnimatorState& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const AnimatorState* AnimatorController::defaultState() const {
  // A name that matches no state falls back to the first one: with states Idle and Blink and the
  // default "Idel", Idle is returned.
  if (const AnimatorState* s = FindState(defaultState_)) return s;
  return states_.empty() ? nullptr : &states_.front();
}

bool AnimatorController::UsesTrigger(std::string_view trigger) const {
  for (const AnimatorTransition& t : transitions_) {
    if (t.trigger == trigger) return true;
  }
  return false;
}

// --- JSON ---

namespace {

class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) {}

  void Bad(const std::string& where, std::string_view why) const {
    LogWarning("animator data ", source_, ": ", where, ": ", why, "; skipped");
  }

  // A missing key gives the fallback silently; a value of the wrong type gives it too, but with a
  // log line. Flag works the same way, and Text does so with an empty string as its fallback.
  float Number(const json& j, const char* key, float fallback, const std::string& where) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) {
      Bad(where + "." + key, "not a number");
      return fallback;
    }
    return it->get<float>();
  }
  std::string Text(const json& j, const char* key, const std::string& where) const {
    auto it = j.find(key);
    if (it == j.end()) return {};
    if (!it->is_string()) {
      Bad(where + "." + key, "not a string");
      return {};
    }
    return it->get<std::string>();
  }
  bool Flag(const json& j, const char* key, bool fallback, const std::string& where) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) {
      Bad(where + "." + key, "not true or false");
      return fallback;
    }
    return it->get<bool>();
  }

  std::optional<CurveBinding> Curve(const json& j, const std::string& where) const {
    // The comma operator logs first and then yields the empty result; the other early returns here
    // use the same form.
    if (!j.is_object()) return Bad(where, "not an object"), std::nullopt;
    CurveBinding binding;
    binding.path = Text(j, "path", where);
    auto channel = AnimChannelFromName(Text(j, "channel", where));
    if (!channel) return Bad(where + ".channel", "unknown channel"), std::nullopt;
    binding.channel = *channel;
    const std::string mode = Text(j, "interpolation", where);
    // The mode is given once per curve and copied into each of its keyframes. A missing mode means
    // smooth, and an unknown one is logged but does not cost the curve.
    Interpolation interp = Interpolation::Smooth;
    if (mode == "linear") {
      interp = Interpolation::Linear;
    } else if (mode == "constant") {
      interp = Interpolation::Constant;
    } else if (!mode.empty() && mode != "smooth") {
      Bad(where + ".interpolation", "not smooth, linear or constant (smooth is used)");
    }
    auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array())
      return Bad(where + ".keys", "missing or not a list"), std::nullopt;
    std::vector<Keyframe> frames;
    for (size_t i = 0; i < keys->size(); ++i) {
      const json& k = (*keys)[i];
      if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
        // Only this key is dropped. The index in the log line is the position in the JSON list,
        // which can differ from the position in `frames` once a key has been skipped.
        Bad(where + ".keys[" + std::to_string(i) + "]", "not a [time, value] pair");
        continue;
      }
      frames.push_back({k[0].get<float>(), k[1].get<float>(), interp});
    }
    // Keys may be listed in any order, since the curve's constructor sorts them by time.
    binding.curve = AnimationCurve(std::move(frames));
    return binding;
  }

  std::optional<SpriteTrack> Sprites(const json& j, const std::string& where) const {
    if (!j.is_object()) return Bad(where, "not an object"), std::nullopt;
    SpriteTrack track;
    track.path = Text(j, "path", where);
    auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array())
      return Bad(where + ".keys", "missing or not a list"), std::nullopt;
    for (size_t i = 0; i < keys->size(); ++i) {
      const json& k = (*keys)[i];
      if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_string()) {
        Bad(where + ".keys[" + std::to_string(i) + "]", "not a [time, \"sprite path\"] pair");
        continue;
      }
      track.keys.push_back({k[0].get<float>(), k[1].get<std::string>()});
    }
    // The sort is stable, so sprites given for the same time keep their order in the file.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    return track;
  }

  // Null only when the value is not an object. Otherwise bad curves, sprites and events are left
  // out one by one, and the clip is returned even if nothing remains in it.
  std::shared_ptr<AnimationClip> Clip(const std::string& name, const json& j) const {
    const std::string where = "clips." + name;
    if (!j.is_object()) return Bad(where, "not an object"), nullptr;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    if (j.contains("length")) clip->lengthOverride = Number(j, "length", 0, where);
    ForEach(j, "curves", where, [&](const json& e, const std::string& w) {
      if (auto c = Curve(e, w)) clip->curves.push_back(std::move(*c));
    });
    ForEach(j, "sprites", where, [&](const json& e, const std::string& w) {
      if (auto s = Sprites(e, w)) clip->sprites.push_back(std::move(*s));
    });
    ForEach(j, "events", where, [&](const json& e, const std::string& w) {
      if (!e.is_object()) return Bad(w, "not an object");
      std::string event = Text(e, "name", w);
      if (event.empty()) return Bad(w + ".name", "missing");
      // JSON can name an event but cannot carry code, so the last field stays null; handlers added
      // with Animator::On are matched by this name.
      clip->events.push_back({Number(e, "time", 0, w), std::move(event), nullptr});
    });
    return clip;
  }

  // Hands each element to `each` together with its path for log lines, such as
  // "clips.Blink.curves[1]" for the second curve. A missing list counts as an empty one, and
  // checking the elements is left to the callback.
  template <class F>
  void ForEach(const json& j, const char* key, const std::string& where, F&& each) const {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array()) return Bad(where + "." + key, "not a list");
    for (size_t i = 0; i < it->size(); ++i) each((*it)[i], where + "." + key + "[" + std::to_string(i) + "]");
  }

 private:
  std::string_view source_;
};

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                 std::string_view source) {
  auto controller = std::make_shared<AnimatorController>();
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // line tests.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    LogError("animator data ", source, ": not a JSON object; the animator stays empty");
    return controller;
  }
  Reader read(source);

  // Needed only while the states are read. States share ownership of their clips, so several can
  // use one clip, and a clip that no state names is freed on return.
  std::map<std::string, std::shared_ptr<AnimationClip>> clips;
  if (auto it = root.find("clips"); it != root.end()) {
    if (it->is_object()) {
      for (auto& [name, value] : it->items()) {
        if (auto clip = read.Clip(name, value)) clips[name] = std::move(clip);
      }
    } else {
      read.Bad("clips", "not an object of named clips");
    }
  }

  read.ForEach(root, "states", "", [&](const json& j, const std::string& w) {
    if (!j.is_object()) return read.Bad(w, "not an object");
    AnimatorState state;
    state.name = read.Text(j, "name", w);
    if (state.name.empty()) return read.Bad(w + ".name", "missing");
    const std::string clip = read.Text(j, "clip", w);
    if (!clip.empty()) {
      auto found = clips.find(clip);
      if (found == clips.end()) {
        // The state is still added, with a null clip, so transitions that name it remain valid.
        read.Bad(w + ".clip", "no clip '" + clip + "' (the state keeps an empty pose)");
      } else {
        state.clip = found->second;
      }
    }
    state.loop = read.Flag(j, "loop", false, w);
    state.speed = read.Number(j, "speed", 1, w);
    state.next = read.Text(j, "next", w);
    controller->AddState(std::move(state));
  });

  read.ForEach(root, "transitions", "", [&](const json& j, const std::string& w) {
    if (!j.is_object()) return read.Bad(w, "not an object");
    AnimatorTransition t;
    t.from = read.Text(j, "from", w);
    t.to = read.Text(j, "to", w);
    t.trigger = read.Text(j, "trigger", w);
    // Stays unset when the key is absent, so that a triggered transition need not wait;
    // AddTransition fills in 1 if there is no trigger either.
    if (j.contains("exitTime")) t.exitTime = read.Number(j, "exitTime", 1, w);
    // A negative duration becomes 0, which switches at once.
    t.duration = std::max(0.0f, read.Number(j, "duration", 0, w));
    if (!controller->FindState(t.to)) return read.Bad(w + ".to", "no state '" + t.to + "'");
    if (!t.from.empty() && t.from != "*" && !controller->FindState(t.from)) {
      return read.Bad(w + ".from", "no state '" + t.from + "'");
    }
    controller->AddTransition(std::move(t));
  });

  // Done after all states are added, because a state may name one that comes later in the list. An
  // unknown name is logged but stays in the state.
  for (const AnimatorState& s : controller->states()) {
    if (!s.next.empty() && !controller->FindState(s.next)) {
      read.Bad("states." + s.name + ".next", "no state '" + s.next + "' (the state holds its last pose)");
    }
  }
  const std::string def = read.Text(root, "defaultState", "");
  if (!def.empty() && !controller->FindState(def)) read.Bad("defaultState", "no state '" + def + "'");
  // Stored even when no state matches, because defaultState() looks the name up on each call and
  // falls back to the first state.
  controller->SetDefaultState(def);
  return controller;
}

}  // namespace engine
