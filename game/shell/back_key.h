// The system back key (Escape on the desktop, the back key on a phone) presses the on-screen button a
// player would reach for: home when it is shown (salon, album), the way back to the client scroll while
// the start-again / continue frames are up, otherwise quit (start stage). The press
// is the button's own — squash, click sound, then its action — so back behaves exactly like a tap and
// the grown-up checks behind those buttons still apply. Ignored while input is off (fades, animations),
// during a stage switch, and while the framework's settings overlay opens or is open. It reads the key
// late in the frame, so a framework overlay that answered the key first (the quit dialog's "stay") has
// taken it and the game does not act on it too.
#pragma once
#include "engine/core/component.h"

class C_Button;

class C_BackKey : public engine::Component {
 public:
  // The shown, idle button the back key would press now, or null.
  static C_Button* f_Target();

 protected:
  void LateUpdate() override;
};
