// The parental gate's addition puzzle: a sum from 5 to 9, two different addends, and the digits of the
// answer buttons, the sum on exactly one of them and no digit twice. Drawn from a seedable source, so a
// test can pose the same puzzle every time.
//
//   ParentGateRandom::Seed(7);
//   ParentGatePuzzle p = ParentGatePuzzle::Draw(ParentGateRandom::Source(), 10);
//   p.m_first + p.m_second == p.m_sum;   // never p.m_first == p.m_second
#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace Zelk::SDK::UI {

class ParentGateRandom {
 public:
  // The gate's source: seeded from the device at first use unless a seed was set.
  static std::mt19937& Source();
  static void Seed(uint32_t seed);
  // A whole number from lo to hi, both included.
  static int Range(std::mt19937& rng, int lo, int hi);
};

struct ParentGatePuzzle {
  static constexpr int kSumMin = 5;
  static constexpr int kSumMax = 9;
  static constexpr size_t kMaxButtons = 10;

  int m_sum = 0;
  int m_first = 0;
  int m_second = 0;
  std::vector<int> m_digits;  // one per button, in order

  // `buttons` is clamped to 1..10.
  static ParentGatePuzzle Draw(std::mt19937& rng, size_t buttons);
};

}  // namespace Zelk::SDK::UI
