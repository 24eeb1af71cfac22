/*
 * Turns an animation value into its trigger text through one bounds-checked table lookup.
 */
#include "game/characters/e_animation.h"

#include <array>

namespace {
// Order must match the enum, since the value is the index: 8 gives "MuveLeft".
constexpr std::array<std::string_view, kAnimationCount> kNames = {
    "Idle",     "Happy",     "Kissing",          "Wondering",
    "Wearing",  "Waving",    "WorkInstrument_0", "WorkInstrument_1",
    "MuveLeft", "MuveRight", "Photo_0",          "Photo_1",
    "Photo_2",  "Photo_3",   "Photo_4",          "Photo_5"};
}  // namespace

std::string_view AnimationName(E_Animation _enum) {
  const int i = static_cast<int>(_enum);
  return i >= 0 && i < kAnimationCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}
