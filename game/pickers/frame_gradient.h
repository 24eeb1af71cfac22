// The gradient spray's swatches: one button per gradient; tapping one loads it into the gradient spray
// and moves the chosen-gradient picture onto it. There is no palette: drags do nothing.
#pragma once
#include <vector>

#include "game/pickers/frame_color_spray.h"

class C_FrameGradient : public C_FrameColorSparay {
 public:
  std::vector<engine::SpritePtr> ms_sprite;  // the picture of gradient n at n - 1
  int m_usedImage = 0;

  void f_Init() override;
  void f_SetUsed(int _id) override;
  void f_Down(engine::Vec2 /*_pos*/) override {}
  void f_Drag(engine::Vec2 /*_pos*/) override {}
  void f_Up(engine::Vec2 /*_pos*/) override {}
  engine::Color f_SetColor(int /*_idColor*/, engine::Vec2 /*_pos*/) override { return {0, 0, 0, 0}; }
  void f_CheckFirst() override {}

 private:
  void f_ShowUsed();
};

// Its m_id is the gradient number, from 1.
class C_FrameGradientButton : public C_FrameColorButton {
 public:
  void f_Down(engine::Vec2 _pos) override;
};
