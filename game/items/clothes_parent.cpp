/*
 * Hangs its object on the figure anchor chosen by the roster's current client id and resets its
 * local placement there.
 */
#include "game/items/clothes_parent.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/characters/character_controller.h"

void C_ClothersParent::f_SetUsed() {
  const C_CharcaterController* roster = C_CharcaterController::mc_this.get();
  // Without a roster the first anchor, id 0, is used.
  const int id = roster ? roster->m_idCharacter : 0;
  engine::GameObject* anchor = id >= 0 && static_cast<size_t>(id) < mt_parent.size()
                                   ? mt_parent[static_cast<size_t>(id)].get()
                                   : nullptr;
  // A negative id, one past the list and an empty entry all end here.
  if (!anchor) {
    engine::LogWarning("C_ClothersParent ", gameObject().name(), ": no anchor for client ", id);
    return;
  }
  transform().SetParent(&anchor->transform(), false);
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalEulerAngles({0, 0, 0});
  transform().SetLocalScale({1, 1, 1});
}
