// A small gift picture on a day tile that pops in and then breathes slowly, each breath with a fresh
// random depth and speed.
#pragma once
#include "engine/anim/curve.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

class C_GiftsWait : public engine::Component {
 public:
  // Not breathing, hidden, scale 0.
  void f_Init();
  // Shown with the pop-in, then breathing.
  void f_Activ();
  // A new breath: depth 0.95..1.05, speed 0.2..0.4 cycles a second.
  void f_Reset();

  bool working() const { return m_work; }

 protected:
  void Update() override;

 private:
  engine::Routine IEActiv();

  engine::AnimationCurve ac_work;
  float m_time = 1;
  float m_speed = 0.3f;
  bool m_work = false;
};
