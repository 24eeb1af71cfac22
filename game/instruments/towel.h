// The towel: a stroke edge through the finger's last points. Strands the edge touches join the stroke's
// list once; every later stroke point pulls each listed strand toward the towel and dries it. Bubbles
// the edge touches are wiped off. The towel's picture (mt_trans, a child) follows the finger; the edge
// sits on this object.
//
//   C_Towel& towel = BuildTowel(scene, data);   // washing_scene.h
//   towel.f_Activ(true);
//
// While the finger is down the towel sheds a soft trail of fluff (mp_trail, world space), so a stroke
// leaves a visible wipe. Lifting the finger clears the strands' marks and saves the hair.
#pragma once
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"
#include "game/characters/hair.h"
#include "game/instruments/a_instrument.h"
#include "game/instruments/stroke_edge.h"

class C_Towel : public A_Instrument {
 public:
  static constexpr int kSound = 3;

  engine::EdgeCollider2D* e_dge = nullptr;      // the stroke edge (on this object; found when not set)
  engine::Ref<engine::Transform> mt_trans;      // the towel's picture, or none
  engine::ParticleSystem* mp_trail = nullptr;   // the fluff shed while wiping, or none
  std::vector<engine::Ref<C_Hair>> l_hairList;  // strands touched in this stroke

  void f_Activ(bool _activ) override;
  void f_DownInstrument(engine::Vec3 _pos) override;
  void f_DragInstrument(engine::Vec3 _pos) override;
  void f_UpInstrument() override;
  // One stroke point: a new one moves the edge and pulls every listed strand.
  void f_WorkTowel(engine::Vec3 _pos);

  const StrokeEdge& f_Stroke() const { return m_stroke; }

  void OnTriggerEnter2D(engine::Collider2D& _other) override;
  void OnTriggerStay2D(engine::Collider2D& _other) override;

 protected:
  void Awake() override;

 private:
  void f_Muve(engine::Vec3 _pos);
  void f_Trail(bool _on);
  StrokeEdge m_stroke;
};
