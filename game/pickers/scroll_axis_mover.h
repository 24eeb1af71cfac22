// C_ScrollAxisMover: The two concrete movers of a strip: C_ScrollHorizontalMuve, a row that scrolls along x,
// and C_ScrollVerticalMuve, a column that scrolls along y. Both are C_ScrollAxisMover, which fills
// C_ScrollMuve's steps with its axis code; the column also places its content at its lower border on f_Init,
// so a column always opens at its first button.
#pragma once
#include "game/pickers/scroll_mover.h"

template <int Axis>
class C_ScrollAxisMover : public C_ScrollMuve {
 public:
  C_ScrollAxisMover() : C_ScrollMuve(Axis) {}

  // The base press, then the finger's offset from the content along the axis.
  void f_Down(engine::Vec2 pos) override {
    C_ScrollMuve::f_Down(pos);
    m_clikOffset[Axis] = pos[Axis] - m_clikStart[Axis];
  }
  void f_Drag(engine::Vec2 pos) override { DragAlong(pos); }
  void f_Up(engine::Vec2 pos) override { UpAlong(pos); }
  float f_Speed(float pos) override { return SpeedAlong(pos); }
  engine::Vec3 f_UpReturnBorder() override { return ReturnTarget(); }
  bool f_CheckBorder() override { return BeyondBorder(); }
  void f_SetInertia(float previosPos, float donePos) override { SetInertiaAlong(previosPos, donePos); }
};

class C_ScrollHorizontalMuve : public C_ScrollAxisMover<0> {};

class C_ScrollVerticalMuve : public C_ScrollAxisMover<1> {
 public:
  // Places the content at local (0, lower border, -0.1), then the base init.
  void f_Init() override {
    f_SetLocalPos({0, Borders().x, -0.1f});
    C_ScrollMuve::f_Init();
  }
};
