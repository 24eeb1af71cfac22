// Start values of particles: a constant, or a random pick between two values (drawn per particle).
#pragma once
#include "engine/anim/random.h"
#include "engine/core/math.h"

namespace engine {

struct MinMaxFloat {
  float min = 0;
  float max = 0;

  MinMaxFloat() = default;
  MinMaxFloat(float constant) : min(constant), max(constant) {}  // a bare value reads as a constant
  MinMaxFloat(float a, float b) : min(a), max(b) {}

  bool constant() const { return min == max; }
  // A constant draws nothing, so adding a constant setting does not shift the other random values.
  float Pick(Random& rng) const { return constant() ? min : rng.Range(min, max); }
};

struct MinMaxColor {
  Color min = Color::White();
  Color max = Color::White();

  MinMaxColor() = default;
  MinMaxColor(const Color& constant) : min(constant), max(constant) {}  // a bare value reads as a constant
  MinMaxColor(const Color& a, const Color& b) : min(a), max(b) {}

  bool constant() const { return min == max; }
  // One draw blends the two colours (as a gradient between them would).
  Color Pick(Random& rng) const { return constant() ? min : Lerp(min, max, rng.Value()); }
};

}  // namespace engine
