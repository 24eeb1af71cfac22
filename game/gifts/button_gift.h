// A tappable piece of the gift window: the base of the day tiles and the plain close buttons (of the
// window and of the gift box scene). It pops in when shown and bounces when pressed; a plain one then
// hands over to the gift controller's close path.
#pragma once
#include <string>

#include "engine/core/routine.h"
#include "game/gifts/gift_state.h"
#include "game/shell/touch.h"

class C_ButtonGift : public C_Touch {
 public:
  E_Gift e_enum = E_Gift::close;

  // Hidden, at scale 0.
  void f_Init() override;
  // Shown with the pop-in (click 0), then f_DoneActiv.
  void f_Activ();
  // f_SetWork with the block's flags, then the pop-in.
  void f_Activ(const S_GiftsInfoBlock& _block);
  // The press: click 2, input off, a bounce, then f_DoneClik.
  void f_Down(engine::Vec2 _pos) override;

  virtual void f_DoneActiv() {}
  // The window's close path (C_GiftController::f_ClikWindowClose).
  virtual void f_DoneClik();
  virtual void f_SetWork(bool /*_ready*/, bool /*_collected*/) {}
  virtual void f_SetTime(const std::string& /*_text*/, int /*_value*/) {}
  virtual void f_SetTime() {}

 private:
  engine::Routine IEActiv();
  engine::Routine IEClik();
};
