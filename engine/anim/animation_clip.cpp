/*
 * Maps channel names to enum values through a fixed table and works out how long a clip lasts.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {
namespace {

struct ChannelName {
  const char* name;
  AnimChannel channel;
};
constexpr ChannelName kChannelNames[] = {
    {"positionX", AnimChannel::PositionX}, {"positionY", AnimChannel::PositionY},
    {"positionZ", AnimChannel::PositionZ}, {"eulerZ", AnimChannel::EulerZ},
    {"scaleX", AnimChannel::ScaleX},       {"scaleY", AnimChannel::ScaleY},
    {"colorR", AnimChannel::ColorR},       {"colorG", AnimChannel::ColorG},
    {"colorB", AnimChannel::ColorB},       {"colorA", AnimChannel::ColorA},
};

}  // namespace

std::optional<AnimChannel> AnimChannelFromName(std::string_view name) {
  for (const ChannelName& c : kChannelNames) {
    if (name == c.name) return c.channel;
  }
  return std::nullopt;
}

// Relies on the four colour values standing last in AnimChannel; a channel added after them would
// count as a colour.
bool IsColorChannel(AnimChannel channel) {
  return channel >= AnimChannel::ColorR;
}

// An override wins, with negatives raised to 0. Otherwise the latest end counts: curves to 0.2, a
// last sprite key at 0.5 and an event at 0.3 give 0.5.
float AnimationClip::length() const {
  if (lengthOverride) return std::max(0.0f, *lengthOverride);
  float end = 0;
  for (const CurveBinding& c : curves) end = std::max(end, c.curve.duration());
  for (const SpriteTrack& s : sprites) {
    if (!s.keys.empty()) end = std::max(end, s.keys.back().time);
  }
  for (const AnimationEvent& e : events) end = std::max(end, e.time);
  return end;
}

}  // namespace engine
