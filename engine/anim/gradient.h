// A colour over a step t in [0, 1]: colour keys blended linearly, clamped outside the keys. Used for
// particle colour over lifetime and trail colours.
//
//   Gradient fade({{0, Color::White()}, {1, Color(1, 1, 1, 0)}});
//   fade.Evaluate(0.5f);   // half transparent white
#pragma once
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct GradientKey {
  float time = 0;
  Color color;
};

class Gradient {
 public:
  Gradient() = default;
  // Keys are sorted by time. An empty gradient reads white.
  Gradient(std::vector<GradientKey> keys);
  static Gradient Between(const Color& start, const Color& end) { return Gradient({{0, start}, {1, end}}); }

  Color Evaluate(float t) const;
  const std::vector<GradientKey>& keys() const { return keys_; }

 private:
  std::vector<GradientKey> keys_;
};

}  // namespace engine
