// The salon's holder of a movable item category (glasses, hats, earrings, jewellery, stickers): it hangs on
// the anchor of the client in use and shows her worn records as pieces (C_ItemsMuve) that can be moved and
// removed. Every add, change or removal hands the category's whole list to the roster at once, which writes
// her file.
//
//   owner.f_InitGame(2, savedRecords);          // on client 2's anchor, her saved pieces back in place
//   owner.f_AddItems(catalogue[4]);             // another piece; pieces accumulate, nothing is replaced
//
// l_muve and l_itemsInfo are index-paired: one record per placed piece.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "game/items/clothing_and_decor.h"
#include "game/items/items_mover.h"

class C_SingleItemsGame : public A_ClothingAndDecor {
 public:
  std::vector<engine::Ref<engine::GameObject>> mt_parent;  // the anchor of each client, by client id
  std::vector<engine::Ref<C_ItemsMuve>> l_muve;            // the placed pieces, paired with l_itemsInfo
  bool m_earring = false;  // records split into one piece per sprite slot (left, right)
  bool m_glasses = false;  // new pieces start on the front layer

  // Where the whole list goes after every change (the item controller's f_SetNewDecorInfo). Empty: kept
  // here only.
  std::function<void(std::span<const S_ClothingAndDress> _info, A_ClothingAndDecor& _owner)> mDL_OnChange;

  using A_ClothingAndDecor::f_AddItems;
  using A_ClothingAndDecor::f_InitGame;
  // Onto client `_idCharacter`'s anchor with the records that hold a sprite and an id of 0 or more (others
  // are dropped); each piece at its stored place, turn and scale, later records nearer the viewer.
  void f_InitGame(int _idCharacter, std::span<const S_ClothingAndDress> _info) override;
  // Appends `_info` as a new piece (turn 0, scale 1), stores the list, returns its last record. A full
  // holder adds nothing and returns its last record.
  S_ClothingAndDress f_AddItems(const S_ClothingAndDress& _info) override;
  // One earring: the slot `_side` (0 left, 1 right) of `_info` as a one-sprite record and piece.
  S_ClothingAndDress f_AddItemsEarring(const S_ClothingAndDress& _info, int _side) override;
  // The piece's record is rewritten from where it is now (id 0, its first path, its place, turn, scale).
  void f_ChangeItems(C_ItemsMuve& _items) override;
  // The piece and its record go.
  void f_RemuveItems(C_ItemsMuve& _items) override;
  void f_OnOffCollider(bool _activ) override;
  void f_ClearChild() override;
  engine::GameObject* f_CreateChild(const std::string& _path, const engine::Vec3& _pos, float _rotate,
                                    float _scale, bool _new) override;
  // Makes `_obj` a piece: tag "Input", a box collider, a C_ItemsMuve, appended to l_muve.
  virtual void f_AddClassMuve(engine::GameObject& _obj, bool _glass);

  float runningDepth() const { return m_z; }

 protected:
  // Under client `_idCharacter`'s anchor, keeping the local position, no turn, scale 1. False (logged)
  // when she has none.
  bool f_SetParent(int _idCharacter);
  void f_Store();
  int f_IndexOf(const C_ItemsMuve& _items) const;
  // True (logged) when the holder has as many items as a look keeps (S_ClotherAndDressUsed::kMaxItems).
  bool Full() const;

  float m_z = 0;  // the running depth: each new sprite comes 0.001 nearer the viewer
};
