// A row mover for strips whose buttons can be pulled out upwards: a press remembers the button under the
// finger, and once the finger has moved more than 0.1 up or down from where it went down, that button's
// f_Clik is called (once per press) and the press no longer counts as a tap. Sideways the strip scrolls
// as any row does.
#pragma once
#include "engine/core/ref.h"
#include "engine/physics/raycast.h"
#include "game/pickers/scroll_axis_mover.h"
#include "game/pickers/scroll_button.h"

class C_ScrollDragItems : public C_ScrollHorizontalMuve {
 public:
  // How far the finger must leave its press height to pull the button out.
  static constexpr float kPullDistance = 0.1f;

  engine::Ref<engine::BoxCollider3D> mc_parentCollider;  // the strip's touch collider; this object's if unset
  engine::Ref<C_ScrollButton> c_button;                  // the button under the press, until it is pulled

  void f_Down(engine::Vec2 pos) override;
  void f_Drag(engine::Vec2 pos) override;
  void f_Up(engine::Vec2 pos) override;
  // Finds the scroll button under `pos` (the strip's collider is off meanwhile) and keeps it in c_button.
  void f_Ray(engine::Vec2 pos);

 protected:
  void Awake() override;
};
