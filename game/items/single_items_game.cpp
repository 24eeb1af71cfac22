/*
 * Keeps a client's movable items as two lists, the records in l_itemsInfo and the pieces in
 * l_muve, and finds a piece's record by its position in l_muve. f_InitGame moves the holder to a
 * client's anchor and rebuilds both lists from her saved records without reporting a change.
 * Adding, changing and removing edit the lists first and call f_Store last, so mDL_OnChange
 * receives the finished list. m_z runs through loading and editing alike and gives each new sprite
 * its depth.
 */
#include "game/items/single_items_game.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/raycast.h"
#include "game/characters/s_clothes_and_dress_used.h"
#include "game/items/items_controller.h"

namespace {
constexpr float kDepthStep = 0.001f;

// Accepted for a movable owner: an id of 0 or more and at least one sprite. A record whose slots are all
// "Empty" would give no piece and break the pairing of pieces and records, so it is dropped as well.
bool Wearable(const S_ClothingAndDress& r) {
  return r.m_usedId >= 0 && !r.l_path.empty() && !A_ClothingAndDecor::f_NoSprite(r);
}

engine::Vec3 Slot(const S_ClothingAndDress& r, size_t k) {
  // A record may list fewer positions than sprites; a slot without one sits at the anchor's
  // origin.
  return k < r.l_usedPos.size() ? r.l_usedPos[k] : engine::Vec3{0, 0, 0};
}
}  // namespace

bool C_SingleItemsGame::f_SetParent(int _idCharacter) {
  // An id out of range and a null anchor end the same way: a warning, and the holder stays where
  // it was.
  engine::GameObject* anchor = _idCharacter >= 0 && static_cast<size_t>(_idCharacter) < mt_parent.size()
                                   ? mt_parent[static_cast<size_t>(_idCharacter)].get()
                                   : nullptr;
  if (!anchor) {
    engine::LogWarning("item holder ", gameObject().name(), ": no anchor for client ", _idCharacter);
    return false;
  }
  transform().SetParent(&anchor->transform(), false);
  transform().SetLocalEulerAngles({0, 0, 0});
  transform().SetLocalScale({1, 1, 1});
  return true;
}

void C_SingleItemsGame::f_InitGame(int _idCharacter, std::span<const S_ClothingAndDress> _info) {
  f_SetParent(_idCharacter);
  f_ClearChild();
  // f_ClearChild empties l_muve only when the holder had children; this covers the case where it
  // had none.
  l_muve.clear();
  if (m_usedId < 0) {
    l_itemsInfo.clear();
    return;
  }
  l_itemsInfo.clear();
  for (const S_ClothingAndDress& r : _info) {
    // Dropped before any piece is made, so the record takes no place in the list.
    if (!Wearable(r)) {
      // The empty record is how an outfit says "none"; anything else that cannot be worn is damage.
      if (r != C_ItemsController::f_GetEmpty())
        engine::LogWarning("item holder ", gameObject().name(), ": a saved record (id ", r.m_usedId, ", ",
                           r.l_path.size(), " sprites) has nothing to wear and is dropped");
      continue;
    }
    if (!m_earring) {
      l_itemsInfo.push_back(r);
      continue;
    }
    // One record per sprite slot, each with the source's id, turn and scale.
    for (size_t k = 0; k < r.l_path.size(); ++k) {
      if (r.l_path[k] == kEmptyPath) continue;
      // A pair with id 3 and paths {left, right} becomes two records with id 3, so each earring
      // can be moved or removed alone. If one path is kEmptyPath, only the other gives a record.
      S_ClothingAndDress one{r.m_usedId, {r.l_path[k]}, {Slot(r, k)}, r.m_rotate, r.m_scale};
      l_itemsInfo.push_back(std::move(one));
    }
  }
  m_z = 0;
  for (S_ClothingAndDress& r : l_itemsInfo) {
    r.l_usedPos.resize(r.l_path.size(), engine::Vec3{0, 0, 0});
    for (size_t k = 0; k < r.l_path.size(); ++k) {
      if (r.l_path[k] == kEmptyPath) continue;
      // Saved depths are replaced by list order: three one-sprite records get 0, -0.001 and
      // -0.002, and m_z is left at -0.003 for the next piece added.
      r.l_usedPos[k].z = m_z;
      m_z -= kDepthStep;
      f_CreateChild(r.l_path[k], r.l_usedPos[k], r.m_rotate, r.m_scale, false);
    }
  }
}

bool C_SingleItemsGame::Full() const {
  if (l_itemsInfo.size() < S_ClotherAndDressUsed::kMaxItems) return false;
  engine::LogWarning("item holder ", gameObject().name(), ": it already holds ", l_itemsInfo.size(),
                     " items, the most a look keeps; no more is added");
  return true;
}

S_ClothingAndDress C_SingleItemsGame::f_AddItems(const S_ClothingAndDress& _info) {
  if (Full()) return l_itemsInfo.back();
  S_ClothingAndDress r = _info;
  if (r.l_usedPos.size() < r.l_path.size()) r.l_usedPos.resize(r.l_path.size(), engine::Vec3{0, 0, 0});
  if (!r.l_usedPos.empty()) r.l_usedPos[0].z = m_z;
  m_z -= kDepthStep;
  l_itemsInfo.push_back(r);
  for (size_t k = 0; k < r.l_path.size(); ++k) {
    if (r.l_path[k] == kEmptyPath) continue;
    f_CreateChild(r.l_path[k], r.l_usedPos[k], 0, 1, true);
  }
  f_Store();
  return l_itemsInfo.back();
}

S_ClothingAndDress C_SingleItemsGame::f_AddItemsEarring(const S_ClothingAndDress& _info, int _side) {
  if (_side < 0 || static_cast<size_t>(_side) >= _info.l_path.size()) {
    engine::LogWarning("item holder ", gameObject().name(), ": item ", _info.m_usedId, " has no side ",
                       _side);
    // An invalid side adds and stores nothing; the caller gets the last record, or a default one
    // when the list is empty.
    return l_itemsInfo.empty() ? S_ClothingAndDress{} : l_itemsInfo.back();
  }
  if (Full()) return l_itemsInfo.back();
  const size_t side = static_cast<size_t>(_side);
  engine::Vec3 pos = Slot(_info, side);
  pos.z = m_z;
  m_z -= kDepthStep;
  l_itemsInfo.push_back({_info.m_usedId, {_info.l_path[side]}, {pos}, _info.m_rotate, _info.m_scale});
  if (_info.l_path[side] != kEmptyPath) f_CreateChild(_info.l_path[side], pos, 0, 1, false);
  f_Store();
  return l_itemsInfo.back();
}

void C_SingleItemsGame::f_ChangeItems(C_ItemsMuve& _items) {
  const int i = f_IndexOf(_items);
  // A piece that is not in l_muve gives -1; nothing is rewritten or stored then.
  if (i < 0 || static_cast<size_t>(i) >= l_itemsInfo.size()) return;
  S_ClothingAndDress& old = l_itemsInfo[static_cast<size_t>(i)];
  const engine::Transform& t = _items.transform();
  // Brings the turn into 0 to 360 before it is saved: 750 becomes 30, and -30 stays -30 in fmod
  // and then becomes 330.
  float rotate = std::fmod(t.eulerAngles().z, 360.0f);
  if (rotate < 0) rotate += 360.0f;
  S_ClothingAndDress r;
  // Wearable accepts an id of 0, so the changed record is not dropped for its id on the next
  // f_InitGame.
  r.m_usedId = 0;
  // The path is taken from the old record, so this must come before the record is overwritten
  // below.
  r.l_path = {old.l_path.empty() ? std::string(kEmptyPath) : old.l_path[0]};
  // The record takes the running depth, not the piece's own z, and m_z then steps on so the next
  // one is nearer still.
  r.l_usedPos = {{t.localPosition().x, t.localPosition().y, m_z}};
  m_z -= kDepthStep;
  r.m_rotate = rotate;
  r.m_scale = t.localScale().x;
  old = std::move(r);
  f_Store();
}

void C_SingleItemsGame::f_RemuveItems(C_ItemsMuve& _items) {
  const int i = f_IndexOf(_items);
  if (i < 0) return;
  // Both lists lose the same index, so later entries move down together: with three pieces,
  // removing index 1 makes piece 2 and its record index 1.
  l_muve.erase(l_muve.begin() + i);
  if (static_cast<size_t>(i) < l_itemsInfo.size()) l_itemsInfo.erase(l_itemsInfo.begin() + i);
  engine::GameObject& go = _items.gameObject();
  go.SetActive(false);
  // Detached before it is destroyed, so it is no longer among the holder's children when f_Store
  // runs.
  go.transform().SetParent(nullptr, false);
  go.scene().Destroy(go);
  f_Store();
}

void C_SingleItemsGame::f_OnOffCollider(bool _activ) {
  for (const engine::Ref<C_ItemsMuve>& piece : l_muve)
    if (piece) piece->f_OffOnCollider(_activ);
}

void C_SingleItemsGame::f_ClearChild() {
  // Read before the base call, which is there to remove the children this test looks for.
  const bool had = !transform().children().empty();
  A_ClothingAndDecor::f_ClearChild();
  if (had) l_muve.clear();
}

engine::GameObject* C_SingleItemsGame::f_CreateChild(const std::string& _path, const engine::Vec3& _pos,
                                                     float _rotate, float _scale, bool _new) {
  engine::GameObject* child = A_ClothingAndDecor::f_CreateChild(_path, _pos, _rotate, _scale, _new);
  // When the base makes no child, no piece is added. Saved glasses are rebuilt with _new false, so
  // only freshly added ones ask for the front layer.
  if (child) f_AddClassMuve(*child, _new && m_glasses);
  return child;
}

void C_SingleItemsGame::f_AddClassMuve(engine::GameObject& _obj, bool _glass) {
  _obj.SetTag("Input");
  _obj.AddComponent<engine::BoxCollider3D>();
  C_ItemsMuve& piece = _obj.AddComponent<C_ItemsMuve>();
  l_muve.emplace_back(&piece.f_InitItems(*this, _glass));
}

void C_SingleItemsGame::f_Store() {
  if (mDL_OnChange) mDL_OnChange(l_itemsInfo, *this);
}

int C_SingleItemsGame::f_IndexOf(const C_ItemsMuve& _items) const {
  // Compares addresses, so two pieces with the same sprite are still told apart.
  for (size_t i = 0; i < l_muve.size(); ++i)
    if (l_muve[i].get() == &_items) return static_cast<int>(i);
  return -1;
}
