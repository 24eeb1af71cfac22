// The spray that follows the finger at the colour station: one object for the plain colour (instrument
// entry 11) and one for the gradient (entry 12). While the finger is down it sprays particles of the
// spray colour at the nozzle, and on every physics step each strand in its circle takes the colour (or
// the gradient) and each foam bubble there is rinsed away. The lift commits the hair.
//
//   detect.f_Activ(true);          // the instrument controller chose this spray
//   ... finger down / drags: f_DownInstrument, f_DragInstrument ...
//   detect.f_UpInstrument();       // the hair is saved into her look
//
// The object is the nozzle: its circle collider (a trigger) and its particles move with it.
#pragma once
#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/instruments/a_instrument.h"

class C_Spray;

class C_SprayDetect : public A_Instrument {
 public:
  static constexpr int kSound = 6;

  engine::Ref<engine::Transform> mt_trans;  // the nozzle (this object's transform when not set)
  engine::ParticleSystem* mp_particle = nullptr;
  engine::CircleCollider2D* mc_colliderCircle = nullptr;
  C_Spray* c_spray = nullptr;                 // the can it belongs to
  bool m_gradient = false;                    // the gradient spray
  engine::SpriteRenderer* ms_band = nullptr;  // the held can's band: shows what the can shows

  void f_Activ(bool _activ) override;
  // The working band, except on a frame or button: a finger picking a colour does not spray.
  bool f_CheckClik(engine::Vec2 _pos) override;
  void f_DownInstrument(engine::Vec3 _pos) override;
  void f_DragInstrument(engine::Vec3 _pos) override;
  void f_UpInstrument() override;
  // The nozzle to the finger, spraying the current colour.
  void f_WorkSpray(engine::Vec3 _pos);

 protected:
  void Awake() override;
  void OnTriggerStay2D(engine::Collider2D& _other) override;
  // The held can shows a colour picked while it waits.
  void LateUpdate() override { f_ShowCan(); }

 private:
  void f_Emission(bool _on);
  void f_ShowCan();
};
