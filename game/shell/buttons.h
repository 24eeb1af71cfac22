// What a game button does.
#pragma once

enum class E_Buttons : int {
  quit = 0,
  zelk = 1,
  rate = 2,
  sound = 3,
  galary = 4,
  home = 6,
  photo = 9,
  newCharacter = 11,
  lastCharacter = 12,
  returnChoise = 13,
  language = 14,
  menu = 15,
  present = 16,
};
