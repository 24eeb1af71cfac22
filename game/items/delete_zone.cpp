/*
 * Shows, places and animates the drop bin. f_SetWork maps the drag state to one alpha, and that
 * alpha decides whether the object is active, how strong the background is and whether the lid is
 * forced shut. f_Near maps the held piece's distance to a lid opening, and SetOpen applies it to
 * the hinge.
 */
#include "game/items/delete_zone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "game/shell/screen_shape.h"

C_DeleteZone::~C_DeleteZone() {
  // A second zone never took the slot, so its destruction leaves the registered one reachable.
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
  // m_alpha still holds the previous state here, so this test has to precede the assignment; going
  // from 1 to 2 does not move the zone.
  if (m_alpha == 0 && _state != 0) PlaceForScreen();
  m_alpha = AlphaFor(_state);
  const bool shown = m_alpha >= 0.5f;
  gameObject().SetActive(shown);
  if (mg_hideWhileShown) mg_hideWhileShown->SetActive(!shown);
  if (ms_bg) ms_bg->SetColor({1, 1, 1, m_alpha});
  // The bin itself is drawn whole: a half-seen bin over the tabs is not a bin a child sees.
  const engine::Color whole = engine::Color::White();
  if (ms_icon) ms_icon->SetColor(whole);
  if (ms_lid) ms_lid->SetColor(whole);
  if (!shown) SetOpen(0);
}

void C_DeleteZone::f_Near(engine::Vec2 _held) {
  const engine::Vec3 bin = ms_icon ? ms_icon->transform().position() : transform().position();
  const float distance = std::hypot(_held.x - bin.x, _held.y - bin.y);
  // At 0.575 from the bin this gives (0.9 - 0.575) / 0.65 = 0.5, so the lid turns 27.5 degrees.
  SetOpen(std::clamp((kNear - distance) / (kNear - kOver), 0.0f, 1.0f));
}

void C_DeleteZone::SetOpen(float _open) {
  m_open = _open;
  // The lid hangs from its hinge, which turns.
  engine::Transform* hinge = ms_lid ? ms_lid->transform().parent() : nullptr;
  if (hinge) hinge->SetLocalEulerAngles({0, 0, kLidOpen * _open});
}
