// C_PupilsChoiseFrame: One pupil shape in the lens frame: its back shows the lens colour; a tap puts the
// shape in the client's eyes (saved at once) and moves the selection ring onto it. The frame stays open.
#pragma once
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/touch.h"

class C_PupilsChoiseFrame : public C_Touch {
 public:
  engine::SpriteRenderer* ms_bg = nullptr;   // tinted with the lens colour
  engine::Ref<engine::Transform> mt_circle;  // the selection ring, shared by every choice
  int m_idPupil = 0;                         // the pupil shape it stands for

  void f_Init() override {}
  void f_Down(engine::Vec2 _pos) override;
  // The ring onto this choice.
  void f_SetChoise();
};
