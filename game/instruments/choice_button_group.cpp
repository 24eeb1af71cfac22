/*
 * Shows a station tab's idle or chosen picture and turns a tap into a move of the salon. The tap
 * itself does not change the picture: f_Up only asks for the move, and the look changes when
 * f_SetUsed is called.
 */
#include "game/instruments/choice_button_group.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/scene/bg_mover.h"
#include "game/shell/curve.h"
#include "game/shell/touch_controller.h"

void C_ChoiseButtonGroup::f_Up(engine::Vec2 /*_pos*/) {
  if (C_TouchController* touch = C_TouchController::mc_this.get()) touch->c_touch = nullptr;
  C_BGMuver::mc_this.Call(&C_BGMuver::f_MuveBG, m_id);
}

void C_ChoiseButtonGroup::f_SetUsed(bool _used) {
  used_ = _used;
  if (ms_sr && ms_sprite[_used ? 1 : 0]) ms_sr->SetSprite(ms_sprite[_used ? 1 : 0]);
  if (!_used) return;
  if (ma_anim) {
    ma_anim->SetTrigger("Pressed");
  } else if (gameObject().activeInHierarchy()) {
    // A bounce still running is stopped first, since two would write the same scale in turn.
    StopRoutine("IEPop");
    StartRoutine("IEPop", IEPop());
  }
}

engine::Routine C_ChoiseButtonGroup::IEPop() {
  engine::Transform& t = mt_trans ? *mt_trans : transform();
  const engine::AnimationCurve pop = C_Curve::f_GetCurve(1, kPopScale, 1, 0.4f);
  for (float step = 0; step < 1;) {
    step += 4 * engine::Time::deltaTime();
    const float s = pop.Evaluate(step);
    t.SetLocalScale({s, s, 1});
    co_await engine::NextFrame();
  }
  // The last step can overshoot 1, so the exact rest scale is set here.
  t.SetLocalScale({1, 1, 1});
}
