#include "game/pickers/react_click_scroll.h"

#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "game/shell/touch_controller.h"

void C_ReactClikScroll::Update() {
  if (!c_button || !engine::Input::pointerPressed()) return;
  // The press belongs to this object when its collider is the nearest one under the pointer.
  engine::Vec3 w = C_TouchController::ScreenToWorld(engine::Input::pointerPosition());
  auto hit = engine::Physics3D::Raycast(w, {0, 0, 1}, C_TouchController::kRayLength);
  if (hit && hit->collider && &hit->collider->gameObject() == &gameObject()) c_button->f_ActivButton(false);
}
