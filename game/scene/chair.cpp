/*
 * Starts each slide from wherever the chair stands, so a change of position midway goes on without
 * a jump. A chair that is not active in the scene is put at its place at once instead. m_activ
 * holds the position asked for, even while the chair is still on its way.
 */
#include "game/scene/chair.h"

#include "engine/core/time.h"
#include "game/characters/character.h"
#include "game/instruments/instrument_controller.h"
#include "game/shell/curve.h"

void C_Chair::Awake() {
  if (!mt_trans) mt_trans = &transform();
}

void C_Chair::f_Init() {
  StopRoutine("IEMuve");
  m_activ = 0;
  Trans().SetLocalPosition({0, kRestY, kDepth});
}

void C_Chair::f_Muve(int _activ) {
  // A change from 2 to 3 still passes and reaches the client, though the chair's target stays at
  // -1.2.
  if (_activ == m_activ) return;
  if (C_Character* client = C_InstrumentController::f_UsedCharacter()) client->f_Muve(_activ);
  m_activ = _activ;
  StopRoutine("IEMuve");
  if (gameObject().activeInHierarchy()) {
    StartRoutine("IEMuve", IEMuve(_activ));
  } else {
    Trans().SetLocalPosition({_activ >= 2 ? kLeftX : 0.0f, kRestY, kDepth});
  }
}

engine::Routine C_Chair::IEMuve(int _activ) {
  engine::Transform& t = Trans();
  const engine::AnimationCurve x = C_Curve::f_GetCurve(t.localPosition().x, _activ >= 2 ? kLeftX : 0.0f);
  const engine::AnimationCurve y = C_Curve::f_GetCurve(t.localPosition().y, kRestY);
  for (float step = 0; step < 1;) {
    step += 3 * engine::Time::deltaTime();
    t.SetLocalPosition({x.Evaluate(step), y.Evaluate(step), kDepth});
    co_await engine::NextFrame();
  }
  t.SetLocalPosition({x.Evaluate(1), y.Evaluate(1), kDepth});
}
