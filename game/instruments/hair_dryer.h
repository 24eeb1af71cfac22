// C_Hairbray: The hair dryer (E_Instrument::hairdryer): follows the finger, turned so its nozzle faces the
// head, and blows on every strand while the finger is down (C_HairsController::f_UsedHairdryer: strands point
// at the dryer, flip about and dry) and blows every placed bubble off, away from the dryer. The air particles
// double as the stroke flag: a new down while they are on is ignored.
//
//   C_Hairbray& dryer = BuildHairDryer(scene, data).dryer;   // styling_scene.h
//   dryer.f_Activ(true);                                     // the instrument controller selects it
#pragma once
#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/instruments/a_instrument.h"

class C_Hairbray : public A_Instrument {
 public:
  engine::Ref<engine::Transform> mt_trans;                  // the dryer (moves with the finger)
  engine::Ref<engine::ParticleSystem> mp_particleHairbray;  // the hot air, emitted toward the head
  engine::Ref<engine::SpriteRenderer> ms_air;               // the air stream, shown while blowing
  engine::Vec2 m_headPoint{0, 0.1f};                        // the dryer turns away from this world point

  void f_Activ(bool _activ) override;
  void f_DownInstrument(engine::Vec3 _pos) override;
  void f_DragInstrument(engine::Vec3 _pos) override;
  void f_UpInstrument() override;
  // Moves the dryer to `_pos`, turns it, blows on the hair.
  void f_WorkHairbray(engine::Vec3 _pos);

  // The air is on: a stroke is in progress.
  bool f_Blowing() const;

 private:
  void f_SetAir(bool _on);
};
