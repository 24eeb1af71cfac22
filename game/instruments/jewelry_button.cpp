/*
 * Drives the button's scale from one routine, with m_used as both the state and the stop signal.
 * Raising grows it, plays the click to its end and then loops the pulse. Lowering clears m_used,
 * which ends that loop at its next test.
 */
#include "game/instruments/jewelry_button.h"

#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/touch_controller.h"

void C_JewelryButton::f_Init() {
  StopRoutine("IEWork");
  StopRoutine("IEAnimationWork");
  if (c_scroll) c_scroll->f_Init();
  m_used = false;
  Trans().SetLocalScale({1, 1, 1});
}

engine::Routine C_JewelryButton::IEWork(bool _work) {
  if (m_used == _work) co_return;
  m_used = _work;
  if (c_scroll) c_scroll->f_Activ(m_used);
  engine::Transform& t = Trans();
  // Starts from the present scale, so lowering in mid-pulse, say at 1.05, shrinks from there
  // without a jump.
  const engine::AnimationCurve grow = C_Curve::f_GetCurve(t.localScale().x, m_used ? 1.1f : 1.0f);
  const float speed = m_used ? 2.0f : 5.0f;
  for (float step = 0;;) {
    step += speed * engine::Time::deltaTime();
    const float s = grow.Evaluate(step);
    t.SetLocalScale({s, s, 1});
    if (step >= 1) break;
    co_await engine::NextFrame();
  }
  if (!_work) co_return;

  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, true);
  co_await StartRoutine("IEAnimationWork", IEAnimationWork());
  const engine::AnimationCurve pulse = C_Curve::f_GetCurve(1.1f, 1, 1.1f, 0.5f);
  for (float step = 0; m_used;) {
    step += 0.5f * engine::Time::deltaTime();
    // Both ends of the pulse are 1.1, so starting over does not show.
    if (step > 1) step = 0;
    const float s = pulse.Evaluate(step);
    t.SetLocalScale({s, s, 1});
    co_await engine::NextFrame();
  }
}
