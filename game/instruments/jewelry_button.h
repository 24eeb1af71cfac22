// The jewellery panel button: raised, it does not rise but grows to 1.1 and then pulses in size
// (1.1 → 1 → 1.1 every two seconds) while its scroll is open. Taps work as for every instrument button.
#pragma once
#include "game/instruments/button_instrument.h"

class C_JewelryButton : public A_ButtonInstrument {
 public:
  // Its scroll closed, not raised, scale 1.
  void f_Init() override;
  // Grows to 1.1 (raising) or shrinks to 1 (lowering); raised, it then plays its click and pulses
  // until lowered. Nothing when already in that state.
  engine::Routine IEWork(bool _work) override;
};
