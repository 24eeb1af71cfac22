// C_ImageGiftMuve: One picture of a gift's items in the box scene: it flies out of the box to its place,
// turns to its angle and then drifts gently round that place while the scene is shown.
#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

class C_ImageGiftMuve : public engine::Component {
 public:
  engine::Ref<engine::Transform> mt_trans;  // its own transform when unset
  engine::Vec2 m_posDone{0, 0};             // where it flies to
  float m_rotate = 0;                       // its final angle, degrees
  engine::SpriteRenderer* ms_sr = nullptr;

  // Still, hidden, in the box: scale 0 at (0, -1).
  void f_Init();
  // Shows `_sprite` and flies out.
  void f_Activ(engine::SpritePtr _sprite);

 protected:
  void Awake() override {
    if (!mt_trans) mt_trans = &transform();
  }

 private:
  engine::Routine IEWork();
};
