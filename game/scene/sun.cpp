/*
 * Turns and scales one transform along two random curves that share m_step. f_Init has to build
 * the curves before f_Work samples them.
 */
#include "game/scene/sun.h"

#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/game_random.h"

void C_Sun::Awake() {
  if (!mt_trans) mt_trans = &transform();
}

void C_Sun::BuildCurves() {
  const float a = static_cast<float>(GameRandom::Range(-50, 49));
  const float s = GameRandom::Range(1.1f, 1.2f);
  ac_sunRotate = C_Curve::f_GetCurve(0, a, 0, 0.5f);
  ac_sunScale = C_Curve::f_GetCurve(1, s, 1, 0.5f);
}

void C_Sun::f_Init() {
  BuildCurves();
}

void C_Sun::f_ReloadedCurve() {
  BuildCurves();
  m_step = 0;
}

void C_Sun::f_Work() {
  m_step += 0.1f * engine::Time::deltaTime();
  // The rebuild zeroes the step before the sampling below: a step of 1.02 becomes 0, so the
  // overshoot is dropped.
  if (m_step > 1) f_ReloadedCurve();
  engine::Transform& t = mt_trans ? *mt_trans : transform();
  t.SetLocalEulerAngles({0, 0, ac_sunRotate.Evaluate(m_step)});
  const float s = ac_sunScale.Evaluate(m_step);
  t.SetLocalScale({s, s, 1});
}
