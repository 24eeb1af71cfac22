// C_ButtonAlbom: The album's three action buttons: 0 changes the frame style, 1 shares the photo, 2 deletes
// it.
#pragma once
#include "engine/core/routine.h"
#include "game/shell/touch.h"

class C_ButtonAlbom : public C_Touch {
 public:
  int m_idButton = 0;

  // Pops in; it takes touches once it is fully up.
  void f_Activ();
  void f_Down(engine::Vec2 _pos) override;
  // A lift within 0.1 scene units of the press is a click.
  void f_Up(engine::Vec2 _pos) override;

  engine::Routine IEActiv();

 private:
  engine::Vec2 m_clik{0, 0};
};
