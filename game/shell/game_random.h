// The game's one source of random numbers. Ranges include both ends. Seeded for tests and for the
// monkey and demo runs, so a run can be repeated exactly.
#pragma once
#include <cstdint>
#include <random>

class GameRandom {
 public:
  // A whole number from `min` to `max`, both included (min when max < min).
  static int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max)(Engine());
  }
  // A float from `min` to `max`.
  static float Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Engine());
  }
  static void Seed(uint64_t seed) { Engine().seed(static_cast<std::mt19937::result_type>(seed)); }

 private:
  static std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
  }
};
