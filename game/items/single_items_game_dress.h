// The salon's holder of a fixed item (a dress or its sleeves, trousers): on the anchor of the client in use
// it shows one catalogue item whole, as plain sprites that are never moved. Its l_itemsInfo stays its
// catalogue; the roster stores the picked id itself.
//
//   dress.f_InitGame(2, savedRecord);   // on client 2, showing the record's item
//   dress.f_AddItems(5);                // now item 5; a negative id shows nothing
#pragma once
#include "game/items/single_items_game.h"

class C_SingleItemsGameDress : public C_SingleItemsGame {
 public:
  using C_SingleItemsGame::f_AddItems;
  using C_SingleItemsGame::f_InitGame;
  void f_InitGame(int _idCharacter, const S_ClothingAndDress& _info) override;
  void f_AddItems(int _id) override;
  // Its sprites never become pieces.
  void f_AddClassMuve(engine::GameObject& /*_obj*/, bool /*_glass*/) override {}
};
