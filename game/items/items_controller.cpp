/*
 * Draws start outfits and dresses the client in use by passing item records to the holders. Two
 * sets of holders share the category index: s_items has one group per client for the start screen,
 * and s_usedItems is the single salon set. f_SetStart draws ids for the start groups,
 * f_GetItemsStart reads them back as lists, and f_SetCharacter puts such lists on the salon
 * holders. The f_SetDecor methods look an item up in start group 0 and add it to the first salon
 * holder. Changes to a holder's list go to the roster through f_SetNewDecorInfo.
 */
#include "game/items/items_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/shell/game_random.h"

namespace {
constexpr int kDress = 4;
constexpr int kPants = 5;
constexpr int kStickers = 6;

// A start client wears an item of category `category` (0 to 3) when the draw `b` (0 to 3) allows it:
// glasses on 0 only, hats, earrings and jewellery on 2 or 3.
bool StartWears(int category, int b) {
  // Meaningful for categories 0 to 3 only; f_SetStart settles the later ones before calling it.
  return category == 0 ? b == 0 : b >= 2;
}
}  // namespace

C_ItemsController::~C_ItemsController() {
  mc_this.Unregister(this);
}

void C_ItemsController::f_Init() {
  mc_this.Register(this);
  // Calling an empty std::function throws, so the hook is tested first; f_ActivScaller does the
  // same.
  if (mDL_initScaller) mDL_initScaller();
  f_SetStart();
}

void C_ItemsController::f_SetStart() {
  for (size_t i = 0; i < s_items.size(); ++i) {
    std::vector<S_ItemsInfo>& categories = s_items[i].c_itemsInfo;
    for (size_t j = 0; j < categories.size(); ++j) {
      S_ItemsInfo& info = categories[j];
      info.l_idItems = {-1};
      int id = -1;
      // For dress and trousers the left side already decides, so no number is drawn for them.
      // Categories 0 to 3 use one draw each, even when they have no holder.
      const bool chosen = j > 3 || StartWears(static_cast<int>(j), GameRandom::Range(0, 3));
      A_ClothingAndDecor* first = info.c_items.empty() ? nullptr : info.c_items[0].get();
      // The first holder's length bounds the draw for the whole category: with 6 start items the
      // id is 0 to 5. If the category is not chosen or its length is 0, the id stays -1, which
      // stands for wearing nothing.
      if (chosen && first && first->f_GetLenght() > 0) id = GameRandom::Range(0, first->f_GetLenght() - 1);
      f_SetRandomItems(static_cast<int>(i), static_cast<int>(j), id);
    }
  }
}

void C_ItemsController::f_SetRandomItems(int _group, int _category, int _id) {
  // Groups or categories out of range are ignored without a log. The id itself is not checked
  // here, because -1 is a normal value.
  if (_group < 0 || static_cast<size_t>(_group) >= s_items.size()) return;
  std::vector<S_ItemsInfo>& categories = s_items[static_cast<size_t>(_group)].c_itemsInfo;
  if (_category < 0 || static_cast<size_t>(_category) >= categories.size()) return;
  S_ItemsInfo& info = categories[static_cast<size_t>(_category)];
  info.l_idItems = {_id};
  // Each holder of the category gets the same id, so the parts of one outfit match.
  for (const engine::Ref<A_ClothingAndDecor>& owner : info.c_items)
    if (owner) owner->f_SetUsedStart(_id);
}

S_ItemLists C_ItemsController::f_GetItemsStart(int _idCharacter) const {
  S_ItemLists lists;
  if (_idCharacter < 0 || static_cast<size_t>(_idCharacter) >= s_items.size()) {
    engine::LogWarning("C_ItemsController::f_GetItemsStart: no start outfit for client ", _idCharacter,
                       "; she starts with none");
  } else {
    const std::vector<S_ItemsInfo>& categories = s_items[static_cast<size_t>(_idCharacter)].c_itemsInfo;
    // Stops before the stickers, which have no start holders to read; their list is filled after
    // the loop.
    for (size_t j = 0; j < categories.size() && j < kStickers; ++j)
      for (const engine::Ref<A_ClothingAndDecor>& owner : categories[j].c_items) {
        if (!owner) continue;
        // The outfit comes from each holder's own m_usedId, not from l_idItems. The negative test
        // must come first, because a cast of -1 to size_t would be a huge number.
        const bool none =
            owner->m_usedId < 0 || static_cast<size_t>(owner->m_usedId) >= owner->l_itemsInfo.size();
        // A holder that shows nothing still adds a record, so the records after it keep their
        // places; f_SetCharacter matches dress and trousers by position.
        lists[j].l_info.push_back(none ? f_GetEmpty()
                                       : owner->l_itemsInfo[static_cast<size_t>(owner->m_usedId)]);
      }
  }
  lists[kStickers].l_info = {f_GetEmpty()};
  return lists;
}

S_ClothingAndDress C_ItemsController::f_GetEmpty() {
  S_ClothingAndDress empty;
  // The id -1 is how the adding methods below tell their caller that nothing was added.
  empty.m_usedId = -1;
  empty.l_path = {A_ClothingAndDecor::kEmptyPath};
  return empty;
}

void C_ItemsController::f_SetCharacter(int _idCharacter, const S_ItemLists& _lists) {
  const std::vector<S_ItemsInfo>& categories = s_usedItems.c_itemsInfo;
  // Categories and lists are paired by index, and the shorter of the two ends the loop.
  for (size_t i = 0; i < categories.size() && i < _lists.size(); ++i) {
    const std::vector<S_ClothingAndDress>& list = _lists[i].l_info;
    for (size_t k = 0; k < categories[i].c_items.size(); ++k) {
      A_ClothingAndDecor* owner = categories[i].c_items[k].get();
      if (!owner) continue;
      // With three holders and two records, holder 2 takes record min(2, 1) = 1. The empty test
      // guards the subtraction, since size() - 1 on an empty list would wrap round.
      if (i == kDress || i == kPants) {
        // Every dress holder shows the same item: a list shorter than the holders (a look saved with
        // fewer) lends its last record to the rest.
        owner->f_InitGame(_idCharacter, list.empty() ? f_GetEmpty() : list[std::min(k, list.size() - 1)]);
      } else {
        owner->f_InitGame(_idCharacter, std::span<const S_ClothingAndDress>(list));
      }
    }
  }
}

void C_ItemsController::f_SetUsedCharacter() {
  C_CharcaterController* roster = C_CharcaterController::mc_this.get();
  if (!roster) return;
  const S_UsedCharacterInfo& info = roster->f_GetUsedCharacterInfo();
  // The order here is the category index that f_SetCharacter relies on; swapping two entries would
  // put one category's pieces on another's holders.
  const S_ItemLists lists = {info.s_glasses, info.s_hats,  info.s_earrings, info.s_jewelry,
                             info.s_dress,   info.s_pants, info.s_stick};
  f_SetCharacter(roster->m_idCharacter, lists);
  // The second false leaves the client's own collider as it is.
  f_ActivItemsCollider(false, false);
}

void C_ItemsController::f_SetDress(int _idItems, bool _pants) {
  const int category = _pants ? kPants : kDress;
  // An upper bound is enough, as the category can only be 4 or 5.
  if (static_cast<size_t>(category) >= s_usedItems.c_itemsInfo.size()) return;
  for (const engine::Ref<A_ClothingAndDecor>& owner : s_usedItems.c_itemsInfo[category].c_items) {
    if (owner) owner->f_AddItems(_idItems);
    // The break stands outside the null test, so trousers look at the first slot only, while a
    // dress goes on to each holder.
    if (_pants) break;
  }
}

S_ClothingAndDress C_ItemsController::f_SetDecor(int _idItems, int _category) {
  // The record comes from start group 0 and the owner from the salon set. Both are looked up
  // before either is tested, so when both fail, both are logged.
  const S_ClothingAndDress* item = Catalogue(_idItems, _category, "f_SetDecor");
  A_ClothingAndDecor* owner = FirstUsed(_category, "f_SetDecor");
  if (!item || !owner) return f_GetEmpty();
  return owner->f_AddItems(*item);
}

S_ClothingAndDress C_ItemsController::f_SetDecorEarring(int _idItems, int _category, int _side) {
  const S_ClothingAndDress* item = Catalogue(_idItems, _category, "f_SetDecorEarring");
  A_ClothingAndDecor* owner = FirstUsed(_category, "f_SetDecorEarring");
  if (!item || !owner) return f_GetEmpty();
  return owner->f_AddItemsEarring(*item, _side);
}

S_ClothingAndDress C_ItemsController::f_SetSticer(int _idItems, int _category) {
  A_ClothingAndDecor* owner = FirstUsed(_category, "f_SetSticer");
  if (!owner) return f_GetEmpty();
  S_ClothingAndDress sticker;
  // Stickers have no catalogue, so the record is built here with one path and one matching place,
  // and the id is used without a range check.
  sticker.m_usedId = _idItems;
  sticker.l_path = {f_StickerPath(_idItems)};
  sticker.l_usedPos = {{0, 0, 0}};
  sticker.m_rotate = 0;
  sticker.m_scale = 1;
  return owner->f_AddItems(sticker);
}

std::string C_ItemsController::f_StickerPath(int _id) {
  return "Sprite/Stickers/sticker_" + std::to_string(_id);
}

void C_ItemsController::f_SetNewDecorInfo(std::span<const S_ClothingAndDress> _info,
                                          A_ClothingAndDecor& _owner) {
  // With no roster registered, the change is not passed on.
  if (C_CharcaterController* roster = C_CharcaterController::mc_this.get())
    roster->f_SetNewDecorInfo(_info, f_GetIndexDecor(_owner));
}

int C_ItemsController::f_GetIndexDecor(const A_ClothingAndDecor& _owner) const {
  const std::vector<S_ItemsInfo>& categories = s_usedItems.c_itemsInfo;
  for (size_t i = 0; i < categories.size(); ++i)
    if (!categories[i].c_items.empty() && categories[i].c_items[0].get() == &_owner)
      return static_cast<int>(i);
  return -1;
}

void C_ItemsController::f_ActivScaller(bool _activ, C_ItemsMuve* _items) {
  if (mDL_activScaller) mDL_activScaller(_activ, _items);
}

void C_ItemsController::f_ActivMaskCharacter(bool _activ) {
  EachUsed([&](A_ClothingAndDecor& owner) { owner.f_SetMask(_activ); });
}

void C_ItemsController::f_ActivItemsCollider(bool _activ, bool _character) {
  // Pieces are switched before the early return below, so _character decides only about the
  // client's own collider.
  EachUsed([&](A_ClothingAndDecor& owner) { owner.f_OnOffCollider(_activ); });
  if (!_character) return;
  C_CharcaterController* roster = C_CharcaterController::mc_this.get();
  if (roster && roster->c_usedCharacter) roster->c_usedCharacter->f_OnOffCollider(_activ);
}

void C_ItemsController::f_ActivItemsColliderMuve(bool _activ, const engine::GameObject* _obj) {
  EachUsed([&](A_ClothingAndDecor& owner) {
    // Holders are told apart by the address of their object; a null _obj matches none, so all of
    // them are switched.
    if (&owner.gameObject() != _obj) owner.f_OnOffCollider(_activ);
  });
}

void C_ItemsController::f_ClearItems() {
  EachUsed([](A_ClothingAndDecor& owner) { owner.f_ClearChild(); });
}

A_ClothingAndDecor* C_ItemsController::FirstUsed(int _category, const char* _caller) const {
  const std::vector<S_ItemsInfo>& categories = s_usedItems.c_itemsInfo;
  // A null reference in the first slot ends up like a category without holders: it is logged and
  // null is returned.
  A_ClothingAndDecor* owner = _category >= 0 && static_cast<size_t>(_category) < categories.size() &&
                                      !categories[static_cast<size_t>(_category)].c_items.empty()
                                  ? categories[static_cast<size_t>(_category)].c_items[0].get()
                                  : nullptr;
  if (!owner)
    engine::LogWarning("C_ItemsController::", _caller, ": no salon holder for category ", _category);
  return owner;
}

const S_ClothingAndDress* C_ItemsController::Catalogue(int _idItems, int _category,
                                                       const char* _caller) const {
  const A_ClothingAndDecor* first = nullptr;
  // Each test guards the index that follows it: the group, then the category, then its first
  // holder.
  if (!s_items.empty() && _category >= 0 && static_cast<size_t>(_category) < s_items[0].c_itemsInfo.size() &&
      !s_items[0].c_itemsInfo[static_cast<size_t>(_category)].c_items.empty())
    first = s_items[0].c_itemsInfo[static_cast<size_t>(_category)].c_items[0].get();
  if (first && _idItems >= 0 && static_cast<size_t>(_idItems) < first->l_itemsInfo.size())
    return &first->l_itemsInfo[static_cast<size_t>(_idItems)];
  engine::LogWarning("C_ItemsController::", _caller, ": category ", _category, " has no item ", _idItems,
                     "; nothing is added");
  return nullptr;
}
