// A hair iron (E_Instrument::hair_iron_0 .. hair_iron_4): follows the finger with steam, and every strand
// its stroke edge touches takes the iron's form `e_enum` (C_Hair::f_SetPlaice), and bubbles it touches
// are washed off. Every iron plays the same work animation on the client (hair_iron_0); only the form it
// gives differs.
//
// The iron's object stays where it is built; `mt_trans` (the picture and the steam) follows the finger.
#pragma once
#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"
#include "game/characters/e_instrument.h"
#include "game/instruments/a_instrument.h"
#include "game/instruments/stroke_edge.h"

class C_HairIron : public A_Instrument {
 public:
  engine::Ref<engine::Transform> mt_trans;          // the iron's picture and steam
  engine::Ref<engine::ParticleSystem> mp_particle;  // steam
  engine::Ref<engine::EdgeCollider2D> e_dge;        // on the iron's own object
  E_Instrument e_enum = E_Instrument::hair_iron_0;  // the form it gives

  // Takes the edge (a new one on this object when there is none) and switches it off.
  void f_Init();
  void f_Activ(bool _activ) override;
  void f_DownInstrument(engine::Vec3 _pos) override;
  void f_DragInstrument(engine::Vec3 _pos) override;
  void f_UpInstrument() override;
  // Steam on, the iron to `_pos`, the point into the stroke edge.
  void f_WorkHairIron(engine::Vec3 _pos);

  // A strand is ironed on the step the edge first meets it and on every step after while it touches.
  void OnTriggerEnter2D(engine::Collider2D& _other) override { f_Touch(_other); }
  void OnTriggerStay2D(engine::Collider2D& _other) override { f_Touch(_other); }

  const StrokeEdge& f_Stroke() const { return m_stroke; }

 private:
  void f_Touch(engine::Collider2D& _other);
  void f_SetSteam(bool _on);

  StrokeEdge m_stroke;
};
