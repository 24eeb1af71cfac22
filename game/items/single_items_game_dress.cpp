/*
 * Shows one item of a fixed catalogue on the current client's anchor, replacing the previous
 * sprites on each pick and storing nothing.
 */
#include "game/items/single_items_game_dress.h"

#include "engine/core/log.h"

void C_SingleItemsGameDress::f_InitGame(int _idCharacter, const S_ClothingAndDress& _info) {
  f_SetParent(_idCharacter);
  f_AddItems(_info.m_usedId);
}

// The old sprites go before the id is checked, so a negative or unknown id leaves the holder empty
// rather than showing the last item.
void C_SingleItemsGameDress::f_AddItems(int _id) {
  f_ClearChild();
  m_usedId = _id;
  if (_id < 0) return;
  if (static_cast<size_t>(_id) >= l_itemsInfo.size()) {
    engine::LogWarning("item holder ", gameObject().name(), ": no item ", _id, " in its catalogue of ",
                       l_itemsInfo.size(), "; nothing is shown");
    return;
  }
  const S_ClothingAndDress& item = l_itemsInfo[static_cast<size_t>(_id)];
  for (size_t k = 0; k < item.l_path.size(); ++k) {
    if (item.l_path[k] == kEmptyPath) continue;
    const engine::Vec3 pos = k < item.l_usedPos.size() ? item.l_usedPos[k] : engine::Vec3{0, 0, 0};
    f_CreateChild(item.l_path[k], pos, 0, 1, false);
  }
}
