// A_ChoicePanel: What an instrument button opens instead of an instrument: an item choice scroll or a makeup
// colour frame. The scroll and frame classes derive from it; the button and the instrument controller only
// open, close and reset them through it.
#pragma once

class A_ChoicePanel {
 public:
  virtual ~A_ChoicePanel() = default;
  // Closed and reset.
  virtual void f_Init() = 0;
  // Opens (true) or closes (false) with its button.
  virtual void f_Activ(bool _activ) = 0;
};
