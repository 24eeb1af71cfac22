/*
 * Readies a placed piece for touch and keeps its look, depth and owner in step. Initialising
 * stores the owner and the starting depth, which later layer switches are measured from; record
 * changes go through the owner.
 */
#include "game/items/items_muve.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/items/clothing_and_decor.h"

C_ItemsMuve& C_ItemsMuve::f_InitItems(A_ClothingAndDecor& _owner, bool _glass) {
  a_usedClother = &_owner;
  mt_trans = &transform();
  mc_collider = GetComponent<engine::BoxCollider3D>();
  f_OffOnCollider(true);
  ms_sr = GetComponent<engine::SpriteRenderer>();
  f_SetColor(true);
  m_z = transform().localPosition().z;
  if (m_z >= 0 && m_z < 1) {
    m_idLayer = 1;
  } else {
    m_idLayer = 0;
  }
  // f_SetLayer flips the index before it applies it, so starting from 1 lands on 0: a pair of
  // glasses at depth 0 ends at m_layer[0], in front.
  if (_glass) {
    m_idLayer = 1;
    f_SetLayer();
  }
  return *this;
}

void C_ItemsMuve::f_OffOnCollider(bool _activ) {
  C_Touch::f_OffOnCollider(_activ);
  if (!mc_collider) return;
  engine::Vec2 size{0, 0};
  if (ms_sr) size = ms_sr->drawnSize();
  mc_collider->SetSize({std::max(size.x, 0.2f), size.y, 0.1f});
}

void C_ItemsMuve::f_SetLayer() {
  m_idLayer = (m_idLayer + 1) % 2;
  engine::Vec3 p = transform().localPosition();
  p.z = m_z + static_cast<float>(m_layer[static_cast<size_t>(m_idLayer)]);
  transform().SetLocalPosition(p);
}

void C_ItemsMuve::f_SetColor(bool _normal) {
  if (ms_sr) ms_sr->SetColor({1, 1, 1, _normal ? 1.0f : 0.5f});
}

void C_ItemsMuve::f_ChangeItemsInfo() {
  if (A_ClothingAndDecor* owner = a_usedClother.get()) owner->f_ChangeItems(*this);
}
