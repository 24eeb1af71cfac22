/*
 * Shows the present button either with a countdown or pulsing, according to the gift controller.
 * f_Activ picks the state when the button is shown, and Update switches from countdown to pulse
 * once the wait is over. The pulse starts after the pop-in, since both change the button's scale.
 */
#include "game/gifts/gift_button_timer.h"

#include "engine/core/time.h"
#include "game/gifts/gift_controller.h"
#include "game/shell/curve.h"

void C_GiftButtonTimer::f_Init() {
  StopRoutine("IEActiv");
  StopRoutine("IEDone");
  StopRoutine("IEClik");
  if (mg_progress) mg_progress->SetActive(true);
  m_done = false;
  C_Button::f_Init();
}

void C_GiftButtonTimer::f_Activ(bool _activ) {
  C_GiftController* gifts = C_GiftController::_get;
  if (!_activ) {
    // The pulse has no end of its own, so it is stopped before the button is put away.
    StopRoutine("IEDone");
    C_Button::f_Activ(false);
    return;
  }
  // Without a controller, or with the last gift collected, the button is left as it was and not
  // shown.
  if (!gifts || !gifts->f_CheckDone()) return;
  m_done = gifts->c_gift.f_GetWorkGift().m_activ;
  if (mg_progress) mg_progress->SetActive(!m_done);
  if (!m_done && mt_text) mt_text->SetText(gifts->f_GetTime());
  C_Button::f_Activ(true);
}

void C_GiftButtonTimer::f_DoneActiv() {
  if (m_done) StartRoutine("IEDone", IEDone());
}

void C_GiftButtonTimer::Update() {
  C_GiftController* gifts = C_GiftController::_get;
  if (m_done || !gifts) return;
  if (gifts->f_CheckTimer()) {
    m_done = true;
    if (mg_progress) mg_progress->SetActive(false);
    // During the pop-in its end starts the pulse.
    if (!IsRoutineRunning("IEActiv")) StartRoutine("IEDone", IEDone());
  }
  if (mt_text) mt_text->SetText(gifts->f_GetTime());
}

engine::Routine C_GiftButtonTimer::IEDone() {
  f_OffOnCollider(true);
  for (;;) {
    // The curve is rebuilt each round from the current scale, so the first pulse carries on from
    // the size the pop-in left, without a jump.
    const engine::AnimationCurve s = C_Curve::f_GetCurve(mt_trans->localScale().x, 1.2f, 1, 0.5f);
    for (float t = 0; t < 1;) {
      t += 2 * engine::Time::deltaTime();
      const float v = s.Evaluate(t);
      mt_trans->SetLocalScale({v, v, 1});
      co_await engine::NextFrame();
    }
  }
}
