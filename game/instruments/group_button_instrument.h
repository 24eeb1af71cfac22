// The instrument buttons of one station's panel.
#pragma once
#include <vector>

#include "game/instruments/button_instrument.h"

struct S_GroupButtonInstrument {
  std::vector<A_ButtonInstrument*> a_buttonInstrument;  // entries may be empty

  void f_Init() {
    for (A_ButtonInstrument* b : a_buttonInstrument)
      if (b) b->f_Init();
  }
};
