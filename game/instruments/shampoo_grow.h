// The hair-growing shampoo (E_Instrument::shampoo_grow): sparkles follow the finger, and every strand its
// short stroke edge (the last 5 points) touches grows on every physics step of contact
// (C_Hair::f_HairExtensions: 0.5 per second up to 2). Bubbles the edge touches are washed off.
//
// The shampoo's object stays where it is built; `mt_transParticle` (the bottle and sparkles) moves.
#pragma once
#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"
#include "game/instruments/a_instrument.h"
#include "game/instruments/stroke_edge.h"

class C_ShampooGrow : public A_Instrument {
 public:
  static constexpr size_t kMemory = 5;

  engine::Ref<engine::ParticleSystem> mp_particle;  // the growing sparkles
  engine::Ref<engine::Transform> mt_transParticle;  // follows the finger
  engine::Ref<engine::EdgeCollider2D> e_dge;        // on the shampoo's own object
  float m_emitterDepth = -1;                        // the emitter's world depth while working

  // Takes the edge (a new one on this object when there is none) and switches it off.
  void f_Init();
  void f_Activ(bool _activ) override;
  void f_DownInstrument(engine::Vec3 _pos) override;
  void f_DragInstrument(engine::Vec3 _pos) override;
  void f_UpInstrument() override;
  void f_WorkShampooGrow(engine::Vec3 _pos);

  void OnTriggerStay2D(engine::Collider2D& _other) override;

  const StrokeEdge& f_Stroke() const { return m_stroke; }

 private:
  void f_SetSparkles(bool _on);

  StrokeEdge m_stroke{nullptr, kMemory};
};
