#include "game/items/delete_zone.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

C_DeleteZone::~C_DeleteZone() {
  if (_get == this) _get = nullptr;
}

void C_DeleteZone::f_Init() {
  if (!_get) _get = this;
  // Placed at every set-up, not only the first: the screen may have turned since the last visit.
  if (engine::Camera* cam = engine::Camera::main()) {
    const float right = cam->ScreenToWorld({cam->pixelSize().x, 0, 0}).x;
    const engine::Vec3 p = transform().position();
    transform().SetPosition({right, p.y, p.z});
  }
  f_SetWork(0);
}

void C_DeleteZone::f_SetWork(int _state) {
  m_alpha = AlphaFor(_state);
  gameObject().SetActive(m_alpha >= 0.5f);
  const engine::Color colour{1, 1, 1, m_alpha};
  if (ms_bg) ms_bg->SetColor(colour);
  if (ms_icon) ms_icon->SetColor(colour);
}
