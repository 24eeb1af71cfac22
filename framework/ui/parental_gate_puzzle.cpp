/*
 * Draws the gate's addition puzzle from one process-wide generator. Draw picks the sum, then the
 * addends, then the slot of the right answer, then the other digits. A given seed repeats a puzzle
 * only while the order and number of these draws stay the same.
 */
#include "framework/ui/parental_gate_puzzle.h"

#include <algorithm>

namespace Zelk::SDK::UI {
namespace {

std::mt19937& Rng() {
  // Built on the first call. Seed also comes through here, so a seed set first simply replaces the
  // device seed.
  static std::mt19937 rng{std::random_device{}()};
  return rng;
}

}  // namespace

std::mt19937& ParentGateRandom::Source() {
  return Rng();
}

void ParentGateRandom::Seed(uint32_t seed) {
  Rng().seed(seed);
}

int ParentGateRandom::Range(std::mt19937& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}

ParentGatePuzzle ParentGatePuzzle::Draw(std::mt19937& rng, size_t buttons) {
  buttons = std::clamp<size_t>(buttons, 1, kMaxButtons);
  ParentGatePuzzle p;
  p.m_sum = ParentGateRandom::Range(rng, kSumMin, kSumMax);
  do {
    // Equal addends are drawn again: a sum of 6 rejects 3 + 3, while an odd sum passes at once.
    // The first addend stops at sum - 1, so the second is at least 1.
    p.m_first = ParentGateRandom::Range(rng, 0, p.m_sum - 1);
  } while (p.m_first == p.m_sum - p.m_first);
  p.m_second = p.m_sum - p.m_first;

  // One slot gets the sum; every other slot, in order, a digit taken from the pool of the rest.
  const size_t right = static_cast<size_t>(ParentGateRandom::Range(rng, 0, static_cast<int>(buttons) - 1));
  // Holds nine digits, since the sum is a single digit and is left out. Ten buttons need nine
  // wrong digits, so the pool never runs short.
  std::vector<int> pool;
  for (int d = 0; d <= 9; ++d)
    if (d != p.m_sum) pool.push_back(d);
  p.m_digits.resize(buttons);
  for (size_t i = 0; i < buttons; ++i) {
    if (i == right) {
      p.m_digits[i] = p.m_sum;
      continue;
    }
    const int k = ParentGateRandom::Range(rng, 0, static_cast<int>(pool.size()) - 1);
    p.m_digits[i] = pool[static_cast<size_t>(k)];
    // Erasing the digit keeps it from appearing twice. With sum 7, four buttons and the right slot
    // 2, picks k = 7, 7, 0 give the digits 8, 9, 7, 0.
    pool.erase(pool.begin() + k);
  }
  return p;
}

}  // namespace Zelk::SDK::UI
