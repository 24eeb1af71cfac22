#include "game/scene/chair.h"

#include "engine/core/time.h"
#include "game/characters/character.h"
#include "game/instruments/instrument_controller.h"
#include "game/shell/curve.h"
#include "game/shell/screen_shape.h"

void C_Chair::Awake() {
  if (!mt_trans) mt_trans = &transform();
  engine::Ref<C_Chair> ref = this;
  C_ScreenFollower::f_Follow(*this, [ref](const S_ScreenShape&) {
    C_Chair* c = ref.get();
    if (!c || c->IsRoutineRunning("IEMuve")) return;
    engine::Transform& t = c->Trans();
    const engine::Vec3 p = t.localPosition();
    t.SetLocalPosition({c->TargetX(c->m_activ), p.y, p.z});
  });
}

float C_Chair::f_LeftX() const {
  return f_ScreenShape().portrait ? m_leftXPortrait : kLeftX;
}

void C_Chair::f_Init() {
  StopRoutine("IEMuve");
  m_activ = 0;
  Trans().SetLocalPosition({0, kRestY, kDepth});
}

void C_Chair::f_Muve(int _activ) {
  if (_activ == m_activ) return;
  if (C_Character* client = C_InstrumentController::f_UsedCharacter()) client->f_Muve(_activ);
  m_activ = _activ;
  StopRoutine("IEMuve");
  if (gameObject().activeInHierarchy()) {
    StartRoutine("IEMuve", IEMuve(_activ));
  } else {
    Trans().SetLocalPosition({TargetX(_activ), kRestY, kDepth});
  }
}

engine::Routine C_Chair::IEMuve(int _activ) {
  engine::Transform& t = Trans();
  const engine::AnimationCurve x = C_Curve::f_GetCurve(t.localPosition().x, TargetX(_activ));
  const engine::AnimationCurve y = C_Curve::f_GetCurve(t.localPosition().y, kRestY);
  for (float step = 0; step < 1;) {
    step += 3 * engine::Time::deltaTime();
    t.SetLocalPosition({x.Evaluate(step), y.Evaluate(step), kDepth});
    co_await engine::NextFrame();
  }
  t.SetLocalPosition({x.Evaluate(1), y.Evaluate(1), kDepth});
}
