// A start-screen holder: on a client's standing figure it shows one item of its catalogue, drawn at random
// at every game start (the item controller's f_SetStart). Nothing here is stored.
//
//   owner.m_maxIdStart = 6;       // the first six items may be drawn
//   owner.f_SetUsedStart(3);      // shows item 3; a negative id hides the holder
#pragma once
#include "game/items/clothing_and_decor.h"

class C_SingleItemsStart : public A_ClothingAndDecor {
 public:
  int m_maxIdStart = 0;  // how many leading catalogue items may be drawn as a start item

  void f_SetUsedStart(int _id) override;
  int f_GetLenght() override { return m_maxIdStart; }
  // The catalogue record shown; the empty record when none is.
  S_ClothingAndDress f_GetInfo() override;
};
