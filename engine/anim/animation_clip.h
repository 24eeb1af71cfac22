// An animation clip: named curves over time for transform and colour channels of the animated object or
// of a child found by path ("Head/EyeL"), sprite swaps at key times, and events at times.
//
//   auto blink = std::make_shared<AnimationClip>();
//   blink->name = "Blink";
//   blink->curves.push_back({"Head/EyeL", AnimChannel::ScaleY, AnimationCurve({{0, 1}, {0.1f, 0.1f}, {0.2f,
//   1}})}); blink->events.push_back({0.2f, "blinkDone"});
//
// Transform channels are local values (position x/y/z, euler z in degrees, scale x/y); colour channels
// are the r, g, b, a of the object's renderer (see anim_target.h).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"

namespace engine {

enum class AnimChannel {
  PositionX,
  PositionY,
  PositionZ,
  EulerZ,
  ScaleX,
  ScaleY,
  ColorR,
  ColorG,
  ColorB,
  ColorA
};

// "positionX", "eulerZ", "scaleY", "colorA"...; empty when the name is unknown.
std::optional<AnimChannel> AnimChannelFromName(std::string_view name);
bool IsColorChannel(AnimChannel channel);

struct CurveBinding {
  std::string path;  // child path from the animated object; "" is the object itself
  AnimChannel channel = AnimChannel::PositionX;
  AnimationCurve curve;
};

struct SpriteKey {
  float time = 0;
  std::string sprite;  // resource path
};

struct SpriteTrack {
  std::string path;
  std::vector<SpriteKey> keys;  // sorted by time
};

struct AnimationEvent {
  float time = 0;
  std::string name;
  std::function<void()> callback;  // optional; the animator's handlers for `name` run as well
};

struct AnimationClip {
  std::string name;
  std::vector<CurveBinding> curves;
  std::vector<SpriteTrack> sprites;
  std::vector<AnimationEvent> events;
  // Explicit length in seconds; when unset the clip lasts until its last key or event.
  std::optional<float> lengthOverride;

  float length() const;
};

}  // namespace engine
