// The knobs of the item panel. Each pops in when the panel has faded in, shrinks away when it fades out,
// and works on the panel's target: the scale knob slides up and down the edge track, the turn knob along
// the top track, and the front/back knob flips the piece's layer on a press.
//
//   button.ac_value = AnimationCurve::Line(-0.35f, 0.6f, 0.35f, 1.6f);   // knob's local y -> its value
//   button.ac_pos = AnimationCurve::Line(0.6f, -0.35f, 1.6f, 0.35f);     // and back
//   button.f_Activ(piece.transform().localScale().x);  // pops in where that value sits on the track
#pragma once
#include "engine/anim/curve.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/shell/touch.h"

class C_ItemsScaler;

class C_ItemsScalerButton : public C_Touch {
 public:
  static constexpr float kShowSpeed = 4.0f;
  static constexpr float kHideSpeed = 6.0f;
  static constexpr float kDepth = -0.1f;  // in front of its track

  engine::AnimationCurve ac_value;  // knob's local y -> value
  engine::AnimationCurve ac_pos;    // value -> knob's local y
  engine::Ref<C_ItemsScaler> c_scaller;

  // Placed where `_value` sits on its track, collider off until it has popped in.
  virtual void f_Activ(float _value);
  // Moved to where `_value` sits on its track, at once (a new target for a panel already up).
  virtual void f_Place(float _value);
  // Shrinks away when shown.
  void f_Diactiv();
  void f_Down(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 _pos) override;
  virtual void f_Work() = 0;
  void f_WorkDone();

 protected:
  engine::Routine IEActiv(bool _activ);
  void StartShow(bool _activ);
  void KeepPanel();
};

class C_ItemsScallerButtonScale : public C_ItemsScalerButton {
 public:
  static constexpr float kMinY = -0.2f, kMaxY = 0.5f;  // scene y band of the knob
  void f_Drag(engine::Vec2 _pos) override;
  void f_Work() override;
};

class C_ItemsScallerButtonRotate : public C_ItemsScalerButton {
 public:
  static constexpr float kMinX = -0.35f, kMaxX = 0.35f;  // scene x band of the knob
  void f_Drag(engine::Vec2 _pos) override;
  void f_Work() override;
};

class C_ItemsScallerButtonLayer : public C_ItemsScalerButton {
 public:
  void f_Activ(float _value) override;
  void f_Place(float /*_value*/) override {}
  void f_Down(engine::Vec2 _pos) override;
  void f_Drag(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 _pos) override;
  void f_Work() override;
};
