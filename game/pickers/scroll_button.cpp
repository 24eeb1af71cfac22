/*
 * Casts a single ray and looks only at its nearest hit, so an untagged collider in front of a
 * button blocks it.
 */
#include "game/pickers/scroll_button.h"

#include "engine/physics/raycast.h"

C_ScrollButton* f_ScrollButtonUnder(engine::Vec2 pos, engine::Collider3D* strip) {
  if (strip) strip->SetEnabled(false);
  auto hit = engine::Physics3D::Raycast({pos.x, pos.y, -10}, {0, 0, 1}, 20);
  if (strip) strip->SetEnabled(true);
  if (!hit || !hit->collider || !hit->collider->CompareTag(C_ScrollButton::kTag)) return nullptr;
  return hit->collider->gameObject().GetComponent<C_ScrollButton>();
}
