// The start screen's present button: while the next gift waits it shows the time left; once the gift is
// ready the countdown goes and the button pulses. It never shows after the last gift.
#pragma once
#include "engine/core/game_object.h"
#include "engine/text/text_mesh.h"
#include "game/shell/button.h"

class C_GiftButtonTimer : public C_Button {
 public:
  engine::GameObject* mg_progress = nullptr;  // the countdown group
  engine::TextMesh* mt_text = nullptr;        // the countdown

  // Routines stopped, countdown shown, not ready, hidden.
  void f_Init() override;
  void f_Activ(bool _activ) override;
  // The end of the pop-in: a ready gift starts the pulse.
  void f_DoneActiv() override;

  bool done() const { return m_done; }

 protected:
  void Update() override;

 private:
  engine::Routine IEDone();
  bool m_done = false;
};
