// Base of every tappable object of the game. The touch controller finds a target under a new finger
// and feeds it down, drag and up with the finger's world position.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/raycast.h"

class C_Touch : public engine::Component {
 public:
  engine::Ref<engine::Transform> mt_trans;       // for the subclasses' press animations
  engine::BoxCollider3D* mc_collider = nullptr;  // may be absent

  // Deactivates the target's object.
  virtual void f_Init() { gameObject().SetActive(false); }
  virtual void f_Down(engine::Vec2 /*_pos*/) {}
  virtual void f_Drag(engine::Vec2 /*_pos*/) {}
  virtual void f_Up(engine::Vec2 /*_pos*/) {}
  virtual void f_OffOnCollider(bool _activ) {
    if (mc_collider) mc_collider->SetEnabled(_activ);
  }

 protected:
  void Awake() override {
    if (!mt_trans) mt_trans = &transform();
    if (!mc_collider) mc_collider = GetComponent<engine::BoxCollider3D>();
  }
};
