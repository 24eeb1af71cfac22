/*
 * Creates, lists, masks and removes the child sprites of an item holder. The transform's own child
 * list is the only record of the pieces: f_ClearChild and f_SetMask both go through f_GetChildObj,
 * so whatever else is parented here is treated as a piece too.
 */
#include "game/items/clothing_and_decor.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"

void A_ClothingAndDecor::f_ClearChild() {
  // f_GetChildObj returns a separate vector, so detaching a child inside the loop does not disturb
  // the iteration.
  for (engine::GameObject* child : f_GetChildObj()) {
    child->SetActive(false);
    child->transform().SetParent(nullptr, false);
    child->scene().Destroy(*child);
  }
}

engine::GameObject* A_ClothingAndDecor::f_CreateChild(const std::string& _path, const engine::Vec3& _pos,
                                                      float _rotate, float _scale, bool /*_new*/) {
  engine::GameObject& child = gameObject().scene().CreateObject(kChildName, &transform());
  // A path without a sprite draws nothing, quietly: the piece is still there to be moved or removed.
  auto& sr = child.AddComponent<engine::SpriteRenderer>(engine::Resources::FindSprite(_path));
  sr.SetFlipX(m_flipX);
  sr.SetSortingLayer(m_sortingLayer);
  sr.SetSortingOrder(m_sortingOrder);
  // Picks up the state last set by f_SetMask, so a piece added while masking is on matches its
  // neighbours.
  if (m_mask && m_maskOn) sr.SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  child.transform().SetLocalPosition(_pos);
  child.transform().SetLocalEulerAngles({0, 0, _rotate});
  child.transform().SetLocalScale({_scale, _scale, 1});
  return &child;
}

std::vector<engine::GameObject*> A_ClothingAndDecor::f_GetChildObj() const {
  std::vector<engine::GameObject*> out;
  for (engine::Transform* t : transform().children()) out.push_back(&t->gameObject());
  return out;
}

void A_ClothingAndDecor::f_SetMask(bool _activ) {
  if (!m_mask) return;
  m_maskOn = _activ;
  const auto mode = _activ ? engine::MaskInteraction::VisibleInsideMask : engine::MaskInteraction::None;
  for (engine::GameObject* child : f_GetChildObj())
    for (engine::SpriteRenderer* sr : child->GetComponentsInChildren<engine::SpriteRenderer>(true))
      sr->SetMaskInteraction(mode);
}

// {"Empty", "Empty"} and an empty list give true, {"Empty", "Sprite/Hats/hat_4"} gives false.
bool A_ClothingAndDecor::f_NoSprite(const S_ClothingAndDress& _info) {
  for (const std::string& p : _info.l_path)
    if (p != kEmptyPath) return false;
  return true;
}
