/*
 * Irons strands for as long as a stroke lasts. Press and drag both go through f_WorkHairIron(),
 * which feeds the stroke edge, and the physics triggers call f_Touch() for what that edge meets.
 * Lifting the finger or switching the tool stops the steam and ends the stroke.
 */
#include "game/instruments/hair_iron.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/characters/hair.h"
#include "game/instruments/styling_work.h"

using engine::Vec3;

void C_HairIron::f_Init() {
  m_stroke.f_SetEdge(StylingWork::f_TakeEdge(*this, e_dge));
  m_stroke.End();
}

void C_HairIron::f_SetSteam(bool _on) {
  if (engine::ParticleSystem* steam = mp_particle.get()) steam->settings().emission = _on;
}

void C_HairIron::f_Activ(bool _activ) {
  A_Instrument::f_Activ(_activ);
  f_SetSteam(false);
  m_stroke.End();
}

void C_HairIron::f_DownInstrument(Vec3 _pos) {
  StylingWork::f_Begin(kSoundHairIron, E_Instrument::hair_iron_0);
  m_stroke.Begin({_pos.x, _pos.y});
  f_WorkHairIron(_pos);
}

void C_HairIron::f_WorkHairIron(Vec3 _pos) {
  f_SetSteam(true);
  // Only x and y follow the finger; the picture keeps its own z and so its depth.
  if (mt_trans) mt_trans->SetPosition({_pos.x, _pos.y, mt_trans->position().z});
  m_stroke.Step({_pos.x, _pos.y});
}

void C_HairIron::f_DragInstrument(Vec3 _pos) {
  StylingWork::f_Work();
  f_WorkHairIron(_pos);
}

void C_HairIron::f_UpInstrument() {
  f_SetSteam(false);
  m_stroke.End();
  StylingWork::f_End(E_Instrument::hair_iron_0);
}

void C_HairIron::f_Touch(engine::Collider2D& _other) {
  // Bubbles are tried first, so a collider that f_WashBubble() accepts is not looked at as a
  // strand.
  if (StylingWork::f_WashBubble(_other) || !_other.CompareTag("Hair")) return;
  if (C_Hair* s = _other.GetComponent<C_Hair>()) s->f_SetPlaice(e_enum);
}
