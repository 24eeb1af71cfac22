// C_ClothersParent: An object that rides on the figure of the client in use: f_SetUsed moves it under her
// anchor.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class C_ClothersParent : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> mt_parent;  // by client id

  // Under the anchor of the client in use, at local (0, 0, 0), no turn, scale 1. Stays where it is
  // (logged) when she has none.
  void f_SetUsed();
};
