/*
 * Grows hair under the finger: the finger's points go into a short stroke edge, and each physics
 * step in which that edge touches a strand lengthens it. Sparkles run from the press to the lift.
 * f_Init comes first, because it gives the stroke its edge.
 */
#include "game/instruments/shampoo_grow.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/characters/hair.h"
#include "game/instruments/styling_work.h"

using engine::Vec3;

void C_ShampooGrow::f_Init() {
  m_stroke.f_SetEdge(StylingWork::f_TakeEdge(*this, e_dge));
  m_stroke.End();
}

void C_ShampooGrow::f_SetSparkles(bool _on) {
  if (engine::ParticleSystem* p = mp_particle.get()) p->settings().emission = _on;
}

void C_ShampooGrow::f_Activ(bool _activ) {
  A_Instrument::f_Activ(_activ);
  f_SetSparkles(false);
  // Runs on choosing and on putting away alike, so no stroke outlives a change of instrument.
  m_stroke.End();
}

void C_ShampooGrow::f_DownInstrument(Vec3 _pos) {
  // Begin and the matching f_End in f_UpInstrument both name `shampoo`; keep the two the same when
  // changing either.
  StylingWork::f_Begin(kSoundShampooGrow, E_Instrument::shampoo);
  m_stroke.Begin({_pos.x, _pos.y});
  m_stroke.Step(StylingWork::f_Nudge({_pos.x, _pos.y}));  // a tap already grows
  f_WorkShampooGrow(_pos);
}

void C_ShampooGrow::f_WorkShampooGrow(Vec3 _pos) {
  f_SetSparkles(true);
  // The depth is the fixed m_emitterDepth, not the z of this object or of the finger.
  if (mt_transParticle) mt_transParticle->SetPosition({_pos.x, _pos.y, m_emitterDepth});
  m_stroke.Step({_pos.x, _pos.y});
}

void C_ShampooGrow::f_DragInstrument(Vec3 _pos) {
  StylingWork::f_Work();
  f_WorkShampooGrow(_pos);
}

void C_ShampooGrow::f_UpInstrument() {
  f_SetSparkles(false);
  m_stroke.End();
  StylingWork::f_End(E_Instrument::shampoo);
}

void C_ShampooGrow::OnTriggerStay2D(engine::Collider2D& _other) {
  if (StylingWork::f_WashBubble(_other) || !_other.CompareTag("Hair")) return;
  if (C_Hair* s = _other.GetComponent<C_Hair>()) s->f_HairExtensions();
}
