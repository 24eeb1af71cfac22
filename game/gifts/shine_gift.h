// The slowly turning shine behind the gift's pictures. The class name starts with the Cyrillic capital
// letter Es (U+0421), the name the scene data knows it by.
#pragma once
#include "engine/core/component.h"

class С_ShineGift : public engine::Component {
 public:
  float m_speed = 20;  // degrees a second, clockwise

 protected:
  void Update() override;
};
