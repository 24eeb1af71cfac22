// E_ScrollChoiseCategory: What an item scroll or a colour frame chooses. The makeup colours (lipstick,
// cheeks, brows, eyelids, lenses) are stored in the client's look by category.
#pragma once

enum class E_ScrollChoiseCategory : int {
  lipstick = 0,
  bruchCheeks = 1,
  yelashes = 2,
  stick = 3,
  brow = 4,
  brushEylids = 5,
  glasse = 6,
  hats = 7,
  earring = 8,
  jewelry = 9,
  dress = 10,
  pants = 11,
  photoBG = 12,
  lenses = 13,
  tail = 14,
};
