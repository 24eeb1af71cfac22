// Holds every item holder and answers the roster when an item is picked: the start outfits of the start
// screen, the salon holders that dress the client in use, and the hand-over of every change of a movable
// category back to the roster, which writes her file.
//
//   controller.f_Init();                           // game start: random start outfits on the start screen
//   auto lists = controller.f_GetItemsStart(2);    // client 2's start outfit, as her first saved lists
//   controller.f_SetCharacter(2, lists);           // the salon holders dressed
//   controller.f_SetDecor(4, 1);                   // hat 4 added (stored through the roster)
//
// Item category index (holders, lists, saved lists): 0 glasses, 1 hats, 2 earrings, 3 jewellery, 4 dress,
// 5 pants, 6 stickers. Ids that name no catalogue item are logged and change nothing.
#pragma once
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "game/characters/s_clothes_and_dress_used.h"
#include "game/items/clothing_and_decor.h"

class C_ItemsMuve;

struct S_ItemsInfo {
  std::string name;
  std::vector<engine::Ref<A_ClothingAndDecor>> c_items;  // the holders of the category
  std::vector<int> l_idItems;                            // the start item drawn (one element)
};

struct S_ItemsGroupGeneral {
  std::string ms_name;
  std::vector<S_ItemsInfo> c_itemsInfo;  // one per category, in category order
};

constexpr int kItemCategories = 7;
using S_ItemLists = std::array<S_ClotherAndDressUsed, kItemCategories>;

class C_ItemsController : public engine::Component {
 public:
  static inline engine::Service<C_ItemsController> mc_this{"C_ItemsController"};
  ~C_ItemsController() override;

  // By client id: her start-screen holders of categories 0 to 5. Group 0 is also the catalogue the salon
  // draws glasses, hats, earrings and jewellery from.
  std::vector<S_ItemsGroupGeneral> s_items;
  // The salon holders of categories 0 to 6.
  S_ItemsGroupGeneral s_usedItems;
  // The side panel that scales and turns a piece: initialised with the controller, shown for a piece.
  // Empty until the panel is in the scene.
  std::function<void()> mDL_initScaller;
  std::function<void(bool _activ, C_ItemsMuve* _items)> mDL_activScaller;

  // Registers mc_this, initialises the side panel, draws the start outfits.
  void f_Init();
  // The start outfits (not stored): glasses on a start client one time in four, hats, earrings and
  // jewellery one time in two, dress and trousers always, each item uniformly among the first
  // m_maxIdStart of its catalogue.
  void f_SetStart();
  void f_SetRandomItems(int _group, int _category, int _id);
  // Client `_idCharacter`'s start outfit as seven lists: per holder of categories 0 to 5, its catalogue
  // record (the empty record when it shows none); stickers one empty record.
  S_ItemLists f_GetItemsStart(int _idCharacter) const;
  static S_ClothingAndDress f_GetEmpty();
  // Dresses the salon holders: dress and trousers holder k from record k of their list, the others from
  // the whole list.
  void f_SetCharacter(int _idCharacter, const S_ItemLists& _lists);
  // The salon holders in the saved outfit of the client in use; pieces not touchable until a dressing
  // station is reached.
  void f_SetUsedCharacter();
  // A dress (every dress holder) or trousers (the first trousers holder).
  void f_SetDress(int _idItems, bool _pants);
  // Catalogue item `_idItems` of `_category` added to the first salon holder; returns the record added.
  S_ClothingAndDress f_SetDecor(int _idItems, int _category);
  // One earring of the pair: side 0 left, 1 right.
  S_ClothingAndDress f_SetDecorEarring(int _idItems, int _category, int _side);
  // Sticker `_idItems` ("Sprite/Stickers/sticker_N") at the sticker anchor's centre, turn 0, scale 1.
  S_ClothingAndDress f_SetSticer(int _idItems, int _category);
  // Hands the whole list of `_owner`'s category to the roster, which stores it and writes the file.
  void f_SetNewDecorInfo(std::span<const S_ClothingAndDress> _info, A_ClothingAndDecor& _owner);
  // The first category whose first salon holder is `_owner`; -1 when none.
  int f_GetIndexDecor(const A_ClothingAndDecor& _owner) const;
  void f_ActivScaller(bool _activ, C_ItemsMuve* _items);
  // The salon holders' sprites drawn inside masks only (the start stage's choice frame) or everywhere.
  void f_ActivMaskCharacter(bool _activ);
  // Every salon piece touchable or not; with `_character`, the client's own collider too.
  void f_ActivItemsCollider(bool _activ, bool _character);
  // The same for every salon holder other than the one on object `_obj`.
  void f_ActivItemsColliderMuve(bool _activ, const engine::GameObject* _obj);
  // Takes every salon piece off.
  void f_ClearItems();

  static std::string f_StickerPath(int _id);

 private:
  // The first salon holder of `_category`, null (logged with `_caller`) when there is none.
  A_ClothingAndDecor* FirstUsed(int _category, const char* _caller) const;
  // The catalogue record `_idItems` of `_category` (group 0's first holder); null (logged) when none.
  const S_ClothingAndDress* Catalogue(int _idItems, int _category, const char* _caller) const;
  template <class F>
  void EachUsed(F&& f) const {
    for (const S_ItemsInfo& info : s_usedItems.c_itemsInfo)
      for (const engine::Ref<A_ClothingAndDecor>& owner : info.c_items)
        if (owner) f(*owner);
  }
};
