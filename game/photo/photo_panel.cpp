/*
 * Changes the board's height and scale to unroll it, roll it up or swap its picture. m_rolledUp
 * records the intended state at once, while the two routines animate towards it, so later calls
 * decide by the flag and not by the height. Both routines write the height, and a new request
 * stops what would compete with it.
 */
#include "game/photo/photo_panel.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/sound.h"

void C_PhotoPanel::f_Init() {
  StopRoutine("IEActiv");
  StopRoutine("IERollUp");
  m_idBG = -1;
  m_rolledUp = true;
  f_SetHeight(0);
}

void C_PhotoPanel::f_SetHeight(float _height) {
  if (!ms_spriteRenderer) return;
  ms_spriteRenderer->SetSize({ms_spriteRenderer->size().x, _height});
}

void C_PhotoPanel::f_SetBG(int _id) {
  // A repeated number is ignored only while the board is unrolled; after f_RollUp the same number
  // has to unroll it again.
  if (_id != -1 && _id == m_idBG && !m_rolledUp) return;
  m_idBG = _id < 0 ? 0 : _id;
  m_rolledUp = false;
  StopRoutine("IEActiv");
  StopRoutine("IERollUp");
  f_SetHeight(0);
  if (mt_trans) mt_trans->SetLocalScale({kScale, kScale, 1});
  if (c_items) c_items->f_AddItems(m_idBG);
  // A hidden board runs no routines: it is shown unrolled when the salon opens on it.
  if (!gameObject().activeInHierarchy()) {
    f_SetHeight(kHeight);
    return;
  }
  StartRoutine("IEActiv", IEActiv());
}

void C_PhotoPanel::f_RollUp() {
  if (m_rolledUp) return;
  m_rolledUp = true;
  StopRoutine("IEActiv");
  // The stopped routine may have been midway through its bounce, so the scale is put back by hand.
  if (mt_trans) mt_trans->SetLocalScale({kScale, kScale, 1});
  if (!gameObject().activeInHierarchy()) {
    f_SetHeight(0);
    return;
  }
  StartRoutine("IERollUp", IERollUp());
}

engine::Routine C_PhotoPanel::IERollUp() {
  // Quicker than the half-second slide, so it is gone before the next station is in view.
  const float from = ms_spriteRenderer ? ms_spriteRenderer->size().y : 0;
  for (float t = 0; t < 1;) {
    t += 4 * engine::Time::deltaTime();
    // The last step can overshoot: t = 1.1 would make the height negative without the clamp.
    f_SetHeight(from * std::max(0.0f, 1 - t));
    co_await engine::NextFrame();
  }
  f_SetHeight(0);
}

engine::Routine C_PhotoPanel::IEActiv() {
  C_Sound::mc_this.Call(&C_Sound::f_Clik, 0, true);
  engine::AnimationCurve grow = C_Curve::f_GetCurve(0, kHeight);
  for (float t = 0; t < 1;) {
    t += 3 * engine::Time::deltaTime();
    f_SetHeight(grow.Evaluate(t));
    co_await engine::NextFrame();
  }
  f_SetHeight(kHeight);
  engine::AnimationCurve bounce = C_Curve::f_GetCurve(kScale, 1.25f, kScale, 0.5f);
  for (float t = 0; t < 1;) {
    t += 5 * engine::Time::deltaTime();
    if (mt_trans) mt_trans->SetLocalScale({kScale, bounce.Evaluate(t), 1});
    co_await engine::NextFrame();
  }
  if (mt_trans) mt_trans->SetLocalScale({kScale, kScale, 1});
}
