/*
 * Keeps keyframes in time order and works out the value at any time from them. The constructor and
 * AddKey maintain that order, which Evaluate needs for its binary search and Tangent for finding
 * neighbours.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Slope(const Keyframe& a, const Keyframe& b) {
  const float dt = b.time - a.time;
  // Two keys at the same time would divide by zero, so their slope counts as flat.
  return dt > 0 ? (b.value - a.value) / dt : 0;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(float time, float value, Interpolation mode) {
  auto pos = std::upper_bound(keys_.begin(), keys_.end(), time,
                              [](float t, const Keyframe& k) { return t < k.time; });
  // Lands after existing keys of the same time, just as the stable sort would place it.
  keys_.insert(pos, Keyframe{time, value, mode});
}

// Catmull-Rom style: the slope between the two neighbours; one-sided at the ends.
float AnimationCurve::Tangent(size_t i) const {
  if (keys_.size() < 2) return 0;
  if (i == 0) return Slope(keys_[0], keys_[1]);
  if (i + 1 == keys_.size()) return Slope(keys_[i - 1], keys_[i]);
  return Slope(keys_[i - 1], keys_[i + 1]);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (!(time > keys_.front().time)) return keys_.front().value;  // also NaN
  if (time >= keys_.back().time) return keys_.back().value;
  // The segment [i, i + 1] with keys_[i].time <= time < keys_[i + 1].time.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const size_t i = static_cast<size_t>(next - keys_.begin()) - 1;
  const Keyframe& a = keys_[i];
  const Keyframe& b = keys_[i + 1];
  const float span = b.time - a.time;
  // The earlier key's mode governs the whole segment.
  if (span <= 0 || a.mode == Interpolation::Constant) return a.value;
  const float s = (time - a.time) / span;
  if (a.mode == Interpolation::Linear) return a.value + (b.value - a.value) * s;
  // Tangents are per unit of time, so the span scales them to `s`, which runs from 0 to 1. With
  // smooth keys (0, 0), (1, 1), (2, 0), time 0.5 gives m0 = 1, m1 = 0 and the value 0.625, where
  // linear gives 0.5.
  const float m0 = Tangent(i) * span;
  const float m1 = Tangent(i + 1) * span;
  const float s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * m1;
}

}  // namespace engine
