// The first button of the colour station: the plain and the gradient spray can side by side, each with
// its picker under it (the palette with memory slots, the gradient swatches). The chosen can is raised
// and hovers and its picker is open; a tap on the group switches the kind once a can is up.
//
//   group.f_Init();              // salon start: cans at rest, pickers reset, the chosen kind's picker open
//   group.f_Activ();             // arrival at the station: the chosen can rises (no switch)
//   group.f_Down(pos);           // a tap: switches the kind when a can is up, selects its spray
//
// m_gradient mirrors m_color, so the instrument controller activates the matching spray on arrival.
#pragma once
#include <array>

#include "game/instruments/button_instrument.h"
#include "game/instruments/spray.h"

class C_SparayGroup : public A_ButtonInstrument {
 public:
  std::array<A_ChoicePanel*, 2> c_frame{};  // 0 the palette, 1 the gradient swatches
  std::array<C_Spray*, 2> c_spray{};        // 0 the plain can, 1 the gradient can
  bool m_color = false;                     // the gradient kind is chosen

  void f_Init() override;
  void f_Down(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 /*_pos*/) override {}
  void f_Activ() override;
  engine::Routine IEWork(bool _work) override;
  engine::Routine IEAnimationWork() override;

 private:
  // Lowers the cans and closes the pickers, then raises the chosen can and opens its picker.
  void f_ShowChosen();
};
