/*
 * Runs the pop-in and the press bounce shared by the gift window's buttons, each as a routine that
 * scales the button along a curve and ends in a virtual hook. Subclasses change what follows
 * through f_DoneActiv and f_DoneClik; the press leaves input off, so whatever f_DoneClik leads to
 * must see that it comes back on.
 */
#include "game/gifts/button_gift.h"

#include "engine/core/time.h"
#include "game/gifts/gift_controller.h"
#include "game/shell/curve.h"
#include "game/shell/sound.h"
#include "game/shell/touch_controller.h"

void C_ButtonGift::f_Init() {
  StopRoutine("IEActiv");
  StopRoutine("IEClik");
  mt_trans->SetLocalScale({0, 0, 1});
  C_Touch::f_Init();
}

void C_ButtonGift::f_Activ() {
  gameObject().SetActive(true);
  StopRoutine("IEActiv");
  StartRoutine("IEActiv", IEActiv());
}

void C_ButtonGift::f_Activ(const S_GiftsInfoBlock& _block) {
  // The state is set while the button is still to be shown, so it pops in with the right look.
  f_SetWork(_block.m_activ, _block.m_giftsDone);
  f_Activ();
}

engine::Routine C_ButtonGift::IEActiv() {
  C_Sound::mc_this.Call(&C_Sound::f_Clik, 0, false);
  const engine::AnimationCurve s = C_Curve::f_GetActivScale();
  for (float t = 0; t < 1;) {
    // At 4 per second the pop-in lasts about a quarter of a second, whatever the frame rate: at
    // 0.05 s a frame, t grows by 0.2 and five steps finish it.
    t += 4 * engine::Time::deltaTime();
    const float v = s.Evaluate(t);
    mt_trans->SetLocalScale({v, v, 1});
    co_await engine::NextFrame();
  }
  f_DoneActiv();
}

void C_ButtonGift::f_Down(engine::Vec2) {
  // A second press during the bounce is dropped, so one tap cannot reach f_DoneClik twice.
  if (IsRoutineRunning("IEClik")) return;
  StartRoutine("IEClik", IEClik());
}

engine::Routine C_ButtonGift::IEClik() {
  C_Sound::mc_this.Call(&C_Sound::f_Clik, 2, false);
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, false);
  const engine::AnimationCurve s = C_Curve::f_GetCurve(0.9f, 1.1f, 1, 0.5f);
  for (float t = 0; t < 1;) {
    t += 4 * engine::Time::deltaTime();
    const float v = s.Evaluate(t);
    mt_trans->SetLocalScale({v, v, 1});
    co_await engine::NextFrame();
  }
  f_DoneClik();
}

void C_ButtonGift::f_DoneClik() {
  if (C_GiftController::_get) {
    C_GiftController::_get->f_ClikWindowClose();
  } else {
    C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, true);
  }
}
