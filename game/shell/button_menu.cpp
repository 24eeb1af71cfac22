/*
 * Opens and closes a small group of buttons: a click waits for the squash, flips m_activ and
 * starts a routine that passes the new state to C_UI for buttons 1 and 3.
 */
#include "game/shell/button_menu.h"

#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"

void C_ButtonMenu::f_Activ(bool _activ) {
  C_Button::f_Activ(_activ);
  m_activ = false;
  if (!_activ) f_ActivButton(false);
}

void C_ButtonMenu::f_ActivButton(bool _activ) {
  if (!gameObject().activeInHierarchy()) return;
  // Drops an opening still in its 0.1 s wait, so button 3 cannot pop out after a close.
  StopRoutine("IEActivButton");
  m_activ = _activ;
  StartRoutine("IEActivButton", IEActivButton(_activ));
}

engine::Routine C_ButtonMenu::IEActivButton(bool _activ) {
  C_UI* ui = C_UI::mc_this.get();
  if (!ui) co_return;
  if (_activ) {
    ui->f_ActivButton(true, 1);
    co_await engine::WaitSeconds(0.1);
    ui->f_ActivButton(true, 3);
  } else {
    ui->f_ActivButton(false, 1);
    ui->f_ActivButton(false, 3);
  }
}

engine::Routine C_ButtonMenu::IEClik() {
  co_await StartRoutine("Squash", Squash());
  f_ActivButton(!m_activ);
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, true);
}
