/*
 * Places the bin on the screen edge and turns a state number into its alpha, which also decides
 * whether the object is active.
 */
#include "game/items/delete_zone.h"

#include "engine/core/game_object.h"
#include "game/shell/screen_shape.h"

C_DeleteZone::~C_DeleteZone() {
  if (_get == this) _get = nullptr;
}

void C_DeleteZone::f_Init() {
  if (!_get) _get = this;
  PlaceForScreen();
  f_SetWork(0);
}

void C_DeleteZone::PlaceForScreen() {
  const engine::Vec3 p = transform().position();
  const S_ScreenShape shape = f_ScreenShape();
  transform().SetPosition({shape.rightEdge, shape.portrait ? m_yPortrait : m_yLandscape, p.z});
}

void C_DeleteZone::f_SetWork(int _state) {
  // m_alpha still holds the previous state here, so this test must come before the assignment.
  // Going from 1 to 2 does not place the zone again.
  if (m_alpha == 0 && _state != 0) PlaceForScreen();
  m_alpha = AlphaFor(_state);
  gameObject().SetActive(m_alpha >= 0.5f);
  const engine::Color colour{1, 1, 1, m_alpha};
  if (ms_bg) ms_bg->SetColor(colour);
  if (ms_icon) ms_icon->SetColor(colour);
}
