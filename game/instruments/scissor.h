// The scissors (E_Instrument::scissors): a cut line (trail) and the snippet emitter follow the finger,
// and every strand the stroke edge touches is cut to 4.2 x its distance from the blades, on the first
// physics step of contact and on every step after (C_Hair::f_Scissors). Snippets fly while the last
// contact cut something, in the colour of the strand cut last. Bubbles the edge touches are washed off.
//
// The scissors' object stays where it is built; `mt_transParticle` (picture, trail, snippets) moves.
#pragma once
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"
#include "game/instruments/a_instrument.h"
#include "game/instruments/stroke_edge.h"

class C_Scissor : public A_Instrument {
 public:
  engine::Ref<engine::TrailRenderer> mt_trail;      // the cut line
  engine::Ref<engine::ParticleSystem> mp_particle;  // the snipped locks
  engine::Ref<engine::Transform> mt_transParticle;  // follows the finger: the blades' point
  engine::Ref<engine::EdgeCollider2D> e_dge;        // on the scissors' own object

  // Takes the edge (a new one on this object when there is none) and switches it off.
  void f_Init();
  void f_Activ(bool _activ) override;
  void f_DownInstrument(engine::Vec3 _pos) override;
  void f_DragInstrument(engine::Vec3 _pos) override;
  void f_UpInstrument() override;
  // The blades to `_pos`, the point into the stroke edge.
  void f_WorkScissor(engine::Vec3 _pos);

  void OnTriggerEnter2D(engine::Collider2D& _other) override { f_Touch(_other); }
  void OnTriggerStay2D(engine::Collider2D& _other) override { f_Touch(_other); }

  const StrokeEdge& f_Stroke() const { return m_stroke; }

 private:
  void f_Touch(engine::Collider2D& _other);
  void f_SetSnippets(bool _on);
  void f_ShowTrail(bool _show);

  StrokeEdge m_stroke;
};
