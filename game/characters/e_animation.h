// The animation triggers of the client figures. Each value's name is also the name of the animator
// trigger that plays it (and of the state it leads to).
#pragma once
#include <string_view>

enum class E_Animation : int {
  Idle = 0,
  Happy = 1,
  Kissing = 2,
  Wondering = 3,
  Wearing = 4,
  Waving = 5,
  WorkInstrument_0 = 6,
  WorkInstrument_1 = 7,
  MuveLeft = 8,
  MuveRight = 9,
  Photo_0 = 10,
  Photo_1 = 11,
  Photo_2 = 12,
  Photo_3 = 13,
  Photo_4 = 14,
  Photo_5 = 15,
};

constexpr int kAnimationCount = 16;

// The trigger name of a value; "" for a number that is no E_Animation.
std::string_view AnimationName(E_Animation _enum);
