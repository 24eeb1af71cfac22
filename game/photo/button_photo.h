// The keep and discard buttons under the photo frame: a press squashes the button, and half a second
// later the frame closes, keeping the photo or not.
#pragma once
#include "game/shell/button.h"

class C_ButtonPhoto : public C_Button {
 public:
  bool m_save = false;  // true on the keep button

  engine::Routine IEClik() override;
};
