// A small seedable random generator (splitmix64) whose sequence is the same on every platform and
// standard library, so seeded effects replay exactly.
#pragma once
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}
  void Seed(uint64_t seed) { state_ = seed; }

  uint64_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float Value() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
  // Uniform between a and b (either order).
  float Range(float a, float b) { return a + (b - a) * Value(); }

 private:
  uint64_t state_;
};

}  // namespace engine
