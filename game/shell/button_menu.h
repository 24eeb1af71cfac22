// A button that folds a small group of buttons out (zelk and sound) and back in.
#pragma once
#include "game/shell/button.h"

class C_ButtonMenu : public C_Button {
 public:
  bool m_activ = false;  // the group is open

  void f_Activ(bool _activ) override;
  // Opens or closes the group, if the menu button is shown.
  void f_ActivButton(bool _activ);
  engine::Routine IEClik() override;

 private:
  engine::Routine IEActivButton(bool _activ);
};
