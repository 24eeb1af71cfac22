// The shower: a head on a hose hanging from the top of the screen. While the finger is down water runs
// from the outlet; strands the water reaches are rinsed (they hang straight at their natural length and
// look wet), bubbles it reaches are washed off. C_ShowerMuve is the instrument object that feeds it.
//
//   C_Shower& shower = BuildShower(scene, data);    // washing_scene.h; calls f_Init (away, water off)
//   shower.f_Activ();            // chosen: the head flies in to its start target and bounces
//   shower.f_ShowerDiactiv();    // another instrument chosen: the head flies off screen, reset there
//
// The rig: the head (this object, with the bouncing part mt_showerScale under it), the hose's upper end
// with its stretched sprite, the water outlet 0.2 below the head carrying the water's trigger box (with
// C_ShowerDetect), the water and steam particles, and the two targets. m_used means the shower is out.
#pragma once
#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/instruments/a_instrument.h"
#include "game/shell/touch.h"

class C_Shower : public C_Touch {
 public:
  static constexpr int kSound = 0;
  static constexpr float kHoseTop = 1.0f;          // world height of the hose's upper end
  static constexpr float kOutletDrop = 0.2f;       // the outlet below the head
  static constexpr float kHoseHideHeight = 1.65f;  // above this local height the hose is not drawn
  static constexpr float kHoseWidth = 0.05f;

  engine::Ref<engine::Transform> mt_shower;             // the water outlet
  engine::Ref<engine::Transform> mt_showerHose;         // the hose's upper end
  engine::Ref<engine::Transform> mt_targetStart;        // where the head waits while out
  engine::Ref<engine::Transform> mt_targetOff;          // where it rests while away (off screen)
  engine::Ref<engine::Transform> mt_showerScale;        // the part of the head that bounces
  engine::BoxCollider2D* mc_collider2D = nullptr;       // the water's trigger
  engine::SpriteRenderer* ms_spriteRenderer = nullptr;  // the hose, stretched in height, pivot on top
  engine::ParticleSystem* mp_particle = nullptr;        // water
  engine::ParticleSystem* mp_particleSteam = nullptr;   // steam
  bool m_used = false;                                  // the shower is out

  // Away: at the off target, water off, no bounce.
  void f_Init() override;
  // Water on; the head stays where the finger has it.
  void f_Down(engine::Vec2 _pos) override;
  // The head 0.1 above the finger.
  void f_Drag(engine::Vec2 _pos) override;
  // Water off, the hair saved, the head back to its start target.
  void f_Up(engine::Vec2 _pos) override;
  // Comes in (or back) to the start target.
  void f_Activ();
  // Goes away when it is out.
  void f_ShowerDiactiv();
  // Places the rig: the head at (x, y), the hose's end above it, the outlet below it, the hose's length
  // the head's distance to its end plus `_distanceOffset`.
  void f_SetMuve(float _x, float _y, float _distanceOffset);
  // Water, steam and the water's trigger on or off together.
  void f_OnOffParticle(bool _activ);

  engine::Routine IEWork(bool _work);
  engine::Routine IEDiactiv();

 protected:
  void Awake() override;

 private:
  engine::Transform& f_Head();
};

// The shower's instrument object: hands the finger to the shower.
class C_ShowerMuve : public A_Instrument {
 public:
  engine::Ref<C_Shower> c_shower;

  void f_DownInstrument(engine::Vec3 _pos) override;
  void f_DragInstrument(engine::Vec3 _pos) override;
  void f_UpInstrument() override;
};

// On the water's trigger: rinses the strands and washes off the bubbles that the water starts touching;
// a strand kept under the water is rinsed again whenever its wet look has dried.
class C_ShowerDetect : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& _other) override;
  void OnTriggerStay2D(engine::Collider2D& _other) override;
};
