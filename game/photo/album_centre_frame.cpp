/*
 * Swaps the album's large photo and pops it in from nothing to kScale, leaving the frame style to
 * f_SetFrame.
 */
#include "game/photo/album_centre_frame.h"

#include "engine/core/time.h"
#include "game/shell/curve.h"

void C_FrameCentr::f_Init() {
  // Stopped first, so no pop goes on scaling a frame that is being emptied.
  StopRoutine("IEActiv");
  if (ms_sr) ms_sr->SetSprite(nullptr);
  gameObject().SetActive(false);
}

void C_FrameCentr::f_Activ(engine::SpritePtr _sprite) {
  if (!ms_sr || (f_Shown() && ms_sr->sprite() == _sprite)) return;
  ms_sr->SetSprite(std::move(_sprite));
  // Filled in here too, because the next step needs it whether or not Awake has run.
  if (!mt_trans) mt_trans = &transform();
  mt_trans->SetLocalScale({0, 0, 1});
  gameObject().SetActive(true);
  StartRoutine("IEActiv", IEActiv());
}

void C_FrameCentr::f_SetFrame(engine::SpritePtr _frame) {
  if (ms_srFrame) ms_srFrame->SetSprite(std::move(_frame));
}

engine::Routine C_FrameCentr::IEActiv() {
  engine::AnimationCurve pop = C_Curve::f_GetCurve(0, 0.8f, kScale, 0.7f);
  for (float t = 0; t < 1;) {
    t += 4 * engine::Time::deltaTime();
    const float s = pop.Evaluate(t);
    mt_trans->SetLocalScale({s, s, 1});
    co_await engine::NextFrame();
  }
  mt_trans->SetLocalScale({kScale, kScale, 1});
}
