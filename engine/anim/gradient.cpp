/*
 * Sorts colour keys once at construction, so each lookup can clamp at both ends and binary-search
 * the two keys around t.
 */
#include "engine/anim/gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
  if (keys_.empty()) return Color::White();
  if (!(t > keys_.front().time)) return keys_.front().color;  // also NaN
  if (t >= keys_.back().time) return keys_.back().color;
  // The clamps above leave t strictly between the first and last key times, so next is never begin
  // or end and next - 1 is valid.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const GradientKey& k) { return v < k.time; });
  const GradientKey& b = *next;
  const GradientKey& a = *(next - 1);
  const float span = b.time - a.time;
  return span > 0 ? Lerp(a.color, b.color, (t - a.time) / span) : b.color;
}

}  // namespace engine
