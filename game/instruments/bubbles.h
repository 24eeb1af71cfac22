// C_Buble and C_BubleController: The shampoo's foam bubbles: a fixed pool, placed on the strands by the
// shampoo, washed off by the shower and the towel, blown away by the hair dryer.
//
//   C_BubleController& pool = BuildBubbles(scene, data);   // washing_scene.h; calls f_Init
//   pool.f_ActivBuble(hair.f_Shampoo(), {x, y});          // the next pool entry onto a strand
//   bubble.f_Shower();                                    // shrinks away, then free again
//   C_BubleController::mc_this->f_Hairbray(dryerPos);     // every placed bubble flies off
//
// A bubble is free (hidden, under the controller, collider off), placed (on a strand, tag "Bubble",
// circle collider on, pulsing) or leaving (washed off or blown away, collider off) and then free again.
// Each bubble runs at most one routine: a new one stops the others first. When the pool is used up the
// oldest entry is taken again, wherever it sits.
#pragma once
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

class C_Buble : public engine::Component {
 public:
  static constexpr float kPulseLow = 0.95f;   // the pulse swings between this scale and 1
  static constexpr float kPulseSpeed = 0.2f;  // scale per second
  static constexpr float kClearSpeed = 1.5f;  // scale per second while washed off
  static constexpr float kBlowSpeed = 2.0f;   // scene units per second while blown away
  static constexpr float kBlowStep = 0.2f;    // a blown bubble is free again after 1 / this seconds

  engine::CircleCollider2D* mc_collider = nullptr;
  bool m_used = false;  // placed on the hair

  // Free: collider off, under `_parent` at its origin, hidden. Needs a CircleCollider2D on the object.
  void f_Init(engine::Transform& _parent);
  // Placed on the strand transform `_parent` at the world point `_pos` (own depth kept), pulsing. A strand
  // (or extension piece) under `_parent` is told through C_Hair::f_AddBubble.
  void f_Work(engine::Transform& _parent, engine::Vec2 _pos);
  // Washed off: back under the controller where it is, shrinking to nothing. Only a placed bubble.
  void f_Shower();
  // Blown away from `_pos`: turned so its up points away, flying that way for 5 s. Only a placed bubble.
  void f_Hairbray(engine::Vec3 _pos);

  engine::Routine IEWork();
  engine::Routine IEWorkClear();
  engine::Routine IEHairbray();

 private:
  void f_Show(bool _show);
  void f_Home();  // back under the controller, world placement kept
  engine::Ref<engine::Transform> mt_home;
};

class C_BubleController : public engine::Component {
 public:
  static inline engine::Service<C_BubleController> mc_this{"C_BubleController"};

  engine::ParticleSystem* mp_particle = nullptr;                // the foam
  std::vector<C_Buble*> c_buble;                                // the pool
  std::vector<engine::SpriteRenderer*> ms_bubleSpriteRenderer;  // by pool entry
  std::vector<engine::SpritePtr> ms_bubleSprite;                // the pictures to choose from
  int m_countBuble = 0;                                         // the entry the next bubble takes

  ~C_BubleController() override;

  // Registers mc_this (when none is); frees every bubble; the foam plays, looping, with emission off.
  void f_Init();
  // The next pool entry, with a random picture, onto `_parent` at `_pos`; the foam emits.
  void f_ActivBuble(engine::Transform& _parent, engine::Vec2 _pos);
  // Every placed bubble is blown away from `_pos`.
  void f_Hairbray(engine::Vec3 _pos);
  // Foam looping on (and playing) or off (it runs out).
  void f_SetLoopBubble(bool _loop);
  engine::Transform& f_GetTransform() { return transform(); }
  // How many bubbles sit on the hair now.
  int f_PlacedCount() const;
};
