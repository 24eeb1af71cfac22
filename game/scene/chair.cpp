#include "game/scene/chair.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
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
  if (_activ == m_activ) return;
  if (C_Character* client = C_InstrumentController::f_UsedCharacter()) client->f_Muve(_activ);
  m_activ = _activ;
  StopRoutine("IEMuve");
  if (gameObject().activeInHierarchy()) {
    StartRoutine("IEMuve", IEMuve(_activ));
  } else {
    Trans().SetLocalPosition({f_X(_activ), kRestY, kDepth});
  }
}

float C_Chair::f_X(int _activ) {
  if (_activ < 2) return 0;
  const engine::Camera* cam = engine::Camera::main();
  const engine::Transform* parent = Trans().parent();
  if (_activ != 2 || !cam || !parent) return kLeftX;
  const float left = cam->VisibleWorldRect().x + kClientHalfWidth;
  const float leftLocal = parent->InverseTransformPoint({left, parent->position().y, 0}).x;
  return std::min(0.0f, std::max(kLeftX, leftLocal));
}

engine::Routine C_Chair::IEMuve(int _activ) {
  engine::Transform& t = Trans();
  const engine::AnimationCurve x = C_Curve::f_GetCurve(t.localPosition().x, f_X(_activ));
  const engine::AnimationCurve y = C_Curve::f_GetCurve(t.localPosition().y, kRestY);
  for (float step = 0; step < 1;) {
    step += 3 * engine::Time::deltaTime();
    t.SetLocalPosition({x.Evaluate(step), y.Evaluate(step), kDepth});
    co_await engine::NextFrame();
  }
  t.SetLocalPosition({x.Evaluate(1), y.Evaluate(1), kDepth});
}
