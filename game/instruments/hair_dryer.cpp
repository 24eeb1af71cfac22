#include "game/instruments/hair_dryer.h"

#include <cmath>

#include "engine/core/transform.h"
#include "game/characters/hairs_controller.h"
#include "game/instruments/bubbles.h"
#include "game/instruments/styling_work.h"

using engine::Vec3;

bool C_Hairbray::f_Blowing() const {
  engine::ParticleSystem* air = mp_particleHairbray.get();
  return air && air->settings().emission;
}

void C_Hairbray::f_SetAir(bool _on) {
  if (engine::ParticleSystem* air = mp_particleHairbray.get()) air->settings().emission = _on;
  if (engine::SpriteRenderer* stream = ms_air.get()) stream->SetEnabled(_on);
}

void C_Hairbray::f_Activ(bool _activ) {
  A_Instrument::f_Activ(_activ);  // ends a stroke in progress first, which switches the air off
  f_SetAir(false);
}

void C_Hairbray::f_DownInstrument(Vec3 _pos) {
  if (f_Blowing()) return;
  StylingWork::f_Begin(kSoundHairdryer, E_Instrument::hairdryer);
  f_WorkHairbray(_pos);
}

void C_Hairbray::f_DragInstrument(Vec3 _pos) {
  StylingWork::f_Work();
  f_WorkHairbray(_pos);
}

void C_Hairbray::f_WorkHairbray(Vec3 _pos) {
  engine::Transform& t = mt_trans ? *mt_trans : transform();
  t.SetPosition({_pos.x, _pos.y, t.position().z});
  f_SetAir(true);
  // Its up points from the head to the dryer, so the nozzle (drawn pointing down) faces the head.
  Vec3 p = t.position();
  Vec3 v(p.x - m_headPoint.x, p.y - m_headPoint.y, 0);
  float angle = glm::length(v) < 0.00001f ? 0 : std::atan2(-v.x, v.y) * engine::kRadToDeg;
  t.SetRotation(engine::Transform::EulerToQuat({0, 0, angle}));
  C_HairsController::mc_this.Call(&C_HairsController::f_UsedHairdryer, p);
  // The bubbles fly off away from the dryer itself, wherever it is.
  C_BubleController::mc_this.Call(&C_BubleController::f_Hairbray, p);
}

void C_Hairbray::f_UpInstrument() {
  f_SetAir(false);
  StylingWork::f_End(E_Instrument::hairdryer);
}
