// Base of every item holder ("owner"): a scene object that hangs on an anchor of a client's figure and
// shows the chosen items of one category as child sprites named "ItemsClone".
//
//   owner.m_sortingOrder = 185;                       // where its sprites sit among the figure's parts
//   owner.f_CreateChild("Sprite/Glasses/glasses_2", {0, -0.04f, 0}, 0, 1, true);
//   owner.f_ClearChild();                             // every child gone at once
//
// The virtual operations do nothing here and return 0 or an all-zero record; the start owners, the
// movable salon owners and the fixed dress owners each override their share.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/characters/s_clothing_and_dress.h"

class C_ItemsMuve;

class A_ClothingAndDecor : public engine::Component {
 public:
  // The catalogue (start and dress owners) or the worn records (movable owners).
  std::vector<S_ClothingAndDress> l_itemsInfo;
  bool m_flipX = false;  // created sprites are mirrored horizontally
  bool m_mask = false;   // the sprites take part in masking (f_SetMask)
  int m_usedId = 0;      // the item shown (start, dress); negative: none (a movable owner: switched off)
  // Where the created sprites draw among the figure's parts (scene data).
  std::string m_sortingLayer = "Default";
  int m_sortingOrder = 0;

  virtual void f_SetUsedStart(int /*_id*/) {}
  virtual int f_GetLenght() { return 0; }
  virtual S_ClothingAndDress f_GetInfo() { return {}; }
  virtual void f_InitGame(int /*_idCharacter*/, std::span<const S_ClothingAndDress> /*_info*/) {}
  virtual void f_InitGame(int /*_idCharacter*/, const S_ClothingAndDress& /*_info*/) {}
  virtual void f_AddItems(int /*_id*/) {}
  virtual S_ClothingAndDress f_AddItems(const S_ClothingAndDress& /*_info*/) { return {}; }
  virtual S_ClothingAndDress f_AddItemsEarring(const S_ClothingAndDress& /*_info*/, int /*_side*/) {
    return {};
  }
  virtual void f_ChangeItems(C_ItemsMuve& /*_items*/) {}
  virtual void f_RemuveItems(C_ItemsMuve& /*_items*/) {}
  virtual void f_OnOffCollider(bool /*_activ*/) {}
  // Destroys every child object at once: they leave the owner now and are gone by the frame's end.
  virtual void f_ClearChild();
  // A child "ItemsClone" with the sprite at `_path` (mirrored when m_flipX), at `_pos`, turned `_rotate`
  // degrees about the view axis, scaled (`_scale`, `_scale`, 1). A path that names no sprite gives a child
  // without an image. `_new` matters to the movable owners only.
  virtual engine::GameObject* f_CreateChild(const std::string& _path, const engine::Vec3& _pos, float _rotate,
                                            float _scale, bool _new);

  // The owner's child objects, in child order.
  std::vector<engine::GameObject*> f_GetChildObj() const;
  // Only with m_mask: every child sprite is drawn inside masks only (true) or regardless of masks.
  // Children created later take the same setting.
  void f_SetMask(bool _activ);

  // True when every sprite slot of `_info` is "Empty" or there is none.
  static bool f_NoSprite(const S_ClothingAndDress& _info);
  static constexpr const char* kEmptyPath = "Empty";
  static constexpr const char* kChildName = "ItemsClone";

 protected:
  bool m_maskOn = false;
};
