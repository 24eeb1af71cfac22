/*
 * Turns the finger's path into cuts. Down, drag and up feed points to one stroke edge, and the
 * contacts of that edge, which arrive through f_Touch, do the cutting. The picture, trail and
 * snippets move with mt_transParticle while the edge stays on this object. f_Init comes first,
 * because it gives the stroke its edge.
 */
#include "game/instruments/scissor.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/characters/hair.h"
#include "game/instruments/styling_work.h"

using engine::Vec3;

void C_Scissor::f_Init() {
  m_stroke.f_SetEdge(StylingWork::f_TakeEdge(*this, e_dge));
  m_stroke.End();
}

void C_Scissor::f_SetSnippets(bool _on) {
  if (engine::ParticleSystem* p = mp_particle.get()) p->settings().emission = _on;
}

void C_Scissor::f_ShowTrail(bool _show) {
  if (engine::TrailRenderer* trail = mt_trail.get()) {
    trail->Clear();  // a new cut line never starts from where the last one ended
    trail->SetEnabled(_show);
  }
}

void C_Scissor::f_Activ(bool _activ) {
  A_Instrument::f_Activ(_activ);
  f_ShowTrail(false);
  f_SetSnippets(false);
  m_stroke.End();
}

void C_Scissor::f_DownInstrument(Vec3 _pos) {
  StylingWork::f_Begin(kSoundScissors, E_Instrument::scissors);
  // Moved before the trail is cleared and shown, so the jump from the last stroke's end is not
  // drawn as a cut.
  if (mt_transParticle) mt_transParticle->SetPosition({_pos.x, _pos.y, transform().position().z});
  m_stroke.Begin({_pos.x, _pos.y});
  m_stroke.Step(StylingWork::f_Nudge({_pos.x, _pos.y}));  // a tap already cuts
  f_ShowTrail(true);
  f_WorkScissor(_pos);
}

void C_Scissor::f_WorkScissor(Vec3 _pos) {
  if (engine::EdgeCollider2D* edge = e_dge.get()) edge->SetEnabled(true);
  if (mt_transParticle) mt_transParticle->SetPosition({_pos.x, _pos.y, transform().position().z});
  m_stroke.Step({_pos.x, _pos.y});
}

void C_Scissor::f_DragInstrument(Vec3 _pos) {
  StylingWork::f_Work();
  f_WorkScissor(_pos);
}

void C_Scissor::f_UpInstrument() {
  f_ShowTrail(false);
  f_SetSnippets(false);
  m_stroke.End();
  StylingWork::f_End(E_Instrument::scissors);
}

void C_Scissor::f_Touch(engine::Collider2D& _other) {
  // A washed bubble ends the contact here; whatever else is not tagged as hair is ignored.
  if (StylingWork::f_WashBubble(_other) || !_other.CompareTag("Hair")) return;
  C_Hair* s = _other.GetComponent<C_Hair>();
  if (!s) return;
  Vec3 blades = mt_transParticle ? mt_transParticle->position() : transform().position();
  S_ScissorInfo info = s->f_Scissors(blades);
  // The latest contact decides: one that cuts nothing switches the snippets off again, even if
  // another strand was cut just before.
  f_SetSnippets(info.m_work);
  if (engine::ParticleSystem* p = mp_particle.get())
    p->settings().startColor = engine::MinMaxColor(info.mc_color);
}
