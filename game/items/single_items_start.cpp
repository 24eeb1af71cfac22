/*
 * Shows one catalogue item on a standing figure as plain child sprites, and reports the record
 * shown, or the empty one when m_usedId names no item.
 */
#include "game/items/single_items_start.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/items/items_controller.h"

void C_SingleItemsStart::f_SetUsedStart(int _id) {
  // Cleared and hidden first, so a negative or unknown id needs no further work to leave the
  // holder empty.
  f_ClearChild();
  gameObject().SetActive(false);
  m_usedId = _id;
  if (_id < 0) return;
  if (static_cast<size_t>(_id) >= l_itemsInfo.size()) {
    engine::LogWarning("start holder ", gameObject().name(), ": no item ", _id, " in its catalogue of ",
                       l_itemsInfo.size(), "; it stays hidden");
    // Back to -1, so f_GetInfo answers with the empty record.
    m_usedId = -1;
    return;
  }
  gameObject().SetActive(true);
  const S_ClothingAndDress& item = l_itemsInfo[static_cast<size_t>(_id)];
  for (size_t k = 0; k < item.l_path.size(); ++k) {
    if (item.l_path[k] == kEmptyPath) continue;
    const engine::Vec3 pos = k < item.l_usedPos.size() ? item.l_usedPos[k] : engine::Vec3{0, 0, 0};
    A_ClothingAndDecor::f_CreateChild(item.l_path[k], pos, 0, 1, false);
  }
  // Comes after the loop, when the item's sprites exist.
  f_SetMask(true);
}

S_ClothingAndDress C_SingleItemsStart::f_GetInfo() {
  if (m_usedId < 0 || static_cast<size_t>(m_usedId) >= l_itemsInfo.size())
    return C_ItemsController::f_GetEmpty();
  return l_itemsInfo[static_cast<size_t>(m_usedId)];
}
