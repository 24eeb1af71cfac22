// A key curve: a value over time through a list of keys, for animation clips, particle sizes and the
// game's tweens.
//
//   AnimationCurve pop({{0, 0}, {0.7f, 1.1f}, {1, 1}});   // smooth through every key
//   pop.Evaluate(0.35f);
//
// Each key says how the segment that starts at it is drawn: Smooth (cubic Hermite with tangents taken
// from the neighbouring keys, so a two-key curve is a straight line and a key between two equal neighbours
// is a flat peak), Linear, or Constant (holds the key's value until the next key). Before the first key the
// curve reads the first value, after the last key the last value; an empty curve reads 0.
#pragma once
#include <cstddef>
#include <vector>

namespace engine {

enum class Interpolation { Smooth, Linear, Constant };

struct Keyframe {
  float time = 0;
  float value = 0;
  Interpolation mode = Interpolation::Smooth;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time (keys of equal time keep their order: a jump).
  AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Constant(float value) { return AnimationCurve({{0, value}}); }
  static AnimationCurve Line(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, Interpolation::Linear}, {t1, v1, Interpolation::Linear}});
  }

  void AddKey(float time, float value, Interpolation mode = Interpolation::Smooth);
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  // Time of the last key (0 when empty).
  float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  float Tangent(std::size_t i) const;

  std::vector<Keyframe> keys_;
};

}  // namespace engine
