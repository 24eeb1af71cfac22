// The sun in the salon's sky window: it sways (a turn of up to 50 degrees either way) and breathes
// (scale up to 1.2) in ten-second cycles, each cycle with new random values. Driven by C_Sky each frame.
#pragma once
#include "engine/anim/curve.h"
#include "engine/core/component.h"

class C_Sun : public engine::Component {
 public:
  engine::Ref<engine::Transform> mt_trans;  // the sun's own transform when not set
  engine::AnimationCurve ac_sunRotate;      // degrees over the cycle
  engine::AnimationCurve ac_sunScale;
  float m_step = 0;

  // New curves (the step is kept).
  void f_Init();
  // One frame: the step grows by a tenth of the frame time; past 1 the curves are rebuilt.
  void f_Work();
  // New curves and the step back to 0.
  void f_ReloadedCurve();
  void f_Activ() { m_step = 0; }

 protected:
  void Awake() override;

 private:
  void BuildCurves();
};
