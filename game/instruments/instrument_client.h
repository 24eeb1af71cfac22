// The client the salon instruments work on: her figure reacts while an instrument works (work animation,
// eyes following the pointer). Scene assembly (or the instrument controller, when the client in use
// changes) sets it; without one the instruments simply skip the reaction.
//
//   InstrumentClient::mc_character = &figure;
//   InstrumentClient::f_SetWorkInstrument(true, E_Instrument::towel);
#pragma once
#include "engine/core/ref.h"
#include "game/characters/character.h"
#include "game/characters/e_instrument.h"

class InstrumentClient {
 public:
  static inline engine::Ref<C_Character> mc_character;

  static void f_SetWorkInstrument(bool _work, E_Instrument _instrument) {
    if (C_Character* c = mc_character.get()) c->f_SetWorkInstrument(_work, _instrument);
  }
  static void f_WorkInstrument() {
    if (C_Character* c = mc_character.get()) c->f_WorkInstrument();
  }
};
