#include "game/items/hat_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "game/characters/hair.h"
#include "game/characters/hairs_controller.h"

void C_HatFit::Awake() {
  m_baseY = transform().localPosition().y;
  if (!mt_head) mt_head = transform().parent();
}

float C_HatFit::f_TargetY() const {
  const C_HairsController* hair = C_HairsController::mc_this;
  if (!hair || !mt_head || hair->f_Client() != m_idClient) return m_baseY;
  float top = m_baseY + kSink;
  for (size_t i = 0; i < hair->f_StrandCount() && i < hair->c_hair.size(); ++i) {
    const C_Hair* s = hair->c_hair[i];
    if (!s || !s->mt_trans || !s->gameObject().activeInHierarchy()) continue;
    // A strand's picture runs from its root down its own y axis.
    for (const engine::Vec3 local : {engine::Vec3{0, 0, 0}, engine::Vec3{0, -C_Hair::kDrawSize.y, 0}}) {
      const engine::Vec3 p = mt_head->InverseTransformPoint(s->mt_trans->TransformPoint(local));
      if (std::abs(p.x) <= kBand) top = std::max(top, p.y);
    }
  }
  return top - kSink;
}

void C_HatFit::LateUpdate() {
  const engine::Vec3 p = transform().localPosition();
  const float y = f_TargetY();
  if (p.y != y) transform().SetLocalPosition({p.x, y, p.z});
}
