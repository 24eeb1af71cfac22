// The client's chair in the salon. It slides between two places as the stations change: the middle of
// the screen for positions 0 and 1, to the left (x -1.2) for positions 2 and 3, and the client in use
// walks with it (C_Character::f_Muve).
//
//   chair.f_Init();      // position 0, at (0, -0.3, -5)
//   chair.f_Muve(2);     // slides left over 1/3 s; nothing when already at 2
#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"

class C_Chair : public engine::Component {
 public:
  static constexpr float kRestY = -0.3f;
  static constexpr float kDepth = -5;
  static constexpr float kLeftX = -1.2f;

  engine::Transform* mt_trans = nullptr;  // the chair's own transform when not set
  int m_activ = 0;                        // the position now, 0 to 3

  void f_Init();
  // Nothing when `_activ` is the position now; else the client walks there and the chair slides.
  void f_Muve(int _activ);

 protected:
  void Awake() override;

 private:
  engine::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  engine::Routine IEMuve(int _activ);
};
