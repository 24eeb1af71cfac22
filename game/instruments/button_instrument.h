// An instrument button on a station's panel. A tap raises it, which selects its instrument through the
// instrument controller (or opens its scroll or colour frame); a tap on the raised button lowers it.
// Raised, it hovers: it bobs, breathes and tilts a little until it is lowered.
//
// The object tree it expects: a slot placed in the panel holding the button's object (this component,
// its sprite and box collider; moved by the lift) and `mt_shadow` (scaled by the lift, not moved).
//
// Lift (IEWork(true), 1/3 s): up to 0.08 with a jelly squash, the shadow shrinks to 0.7; touch handling
// is off from the tap until the lift ends, then the click feedback (IEAnimationWork) plays and the hover
// begins. Lower (IEWork(false), 0.2 s): back to height 0, scale 1, no tilt, shadow 1. A tap is a release
// within 0.1 world units of the press.
#pragma once
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/characters/e_instrument.h"
#include "game/instruments/a_choice_panel.h"
#include "game/shell/touch.h"

class C_InstrumentController;

class A_ButtonInstrument : public C_Touch {
 public:
  static constexpr float kTapSlop = 0.1f;
  static constexpr float kRaisedHeight = 0.08f;

  E_Instrument e_instrument = E_Instrument::empty;
  A_ChoicePanel* c_scroll = nullptr;      // opened with the button; may be empty
  A_ChoicePanel* c_frameColor = nullptr;  // opened with the button; may be empty
  engine::Ref<engine::Transform> mt_shadow;
  bool m_used = false;  // raised
  bool m_gradient = false;
  engine::Vec2 m_clikButton{0, 0};
  int m_idSound = 0;

  // Resets its scroll and frame, at rest (not raised, height 0, upright, scale 1, shadow 1). Keeps the
  // button shown.
  void f_Init() override;
  void f_Down(engine::Vec2 _pos) override { m_clikButton = _pos; }
  void f_Up(engine::Vec2 _pos) override;
  // Selects the button's instrument and raises it (touch off until the lift ends).
  virtual void f_Activ();
  // Lifts (true) or lowers (false); nothing when already in that state.
  virtual engine::Routine IEWork(bool _work);
  // The click feedback when the lift ends.
  virtual engine::Routine IEAnimationWork();
  // Overridden by the shower: back off screen.
  virtual void f_ShowerDiactiv() {}

  // Stops any lift or lower and lowers the button.
  void f_Lower();

  // The tilt r is the turn whose quaternion is (0, 0, r, 1) normalised; the current tilt is the z of
  // the button's normalised rotation.
  static engine::Quat f_Tilt(float _r);
  float f_CurrentTilt() const;

 protected:
  engine::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  void Apply(float _height, float _shadow, float _scaleX, float _scaleY, float _tilt);
};

// A button with its own animator: the click feedback fires its "Work" trigger first.
class C_ButtonInstrumentAnimation : public A_ButtonInstrument {
 public:
  engine::Ref<engine::Animator> ma_anim;  // may be empty

  engine::Routine IEAnimationWork() override;
};
