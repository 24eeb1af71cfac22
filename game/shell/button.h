// An animated game button: pops in and out, squashes when pressed and then hands its action to C_UI.
#pragma once
#include "engine/core/routine.h"
#include "game/shell/buttons.h"
#include "game/shell/touch.h"

class C_Button : public C_Touch {
 public:
  E_Buttons e_enum = E_Buttons::home;
  engine::Vec2 m_clik{0, 0};  // where the finger went down

  // Shows (pop-in) or hides (shrink) the button; nothing when it is already in that state.
  virtual void f_Activ(bool _activ);
  virtual engine::Routine IEActiv(bool _activ);
  // Called when a show animation ends.
  virtual void f_DoneActiv() {}
  // Called when a hide animation ends, before the button's object goes.
  virtual void f_DoneDiactiv() {}
  virtual engine::Routine IEClik();

  void f_Down(engine::Vec2 _pos) override { m_clik = _pos; }
  // A lift within 0.1 scene units of the press is a click.
  void f_Up(engine::Vec2 _pos) override;

 protected:
  // The squash: scale 1 → 0.95 → 1 at three steps a second; input is off while it runs.
  engine::Routine Squash();

 private:
  bool wantShown_ = false;  // the target of the running show/hide
};
