// The eyes of a figure: two pupils (iris and pupil moving together over the eye white) and the open and
// closed drawings of both eyes. The figure blinks by itself at random intervals while it is shown.
//
//   eyes.f_OpenEyes(false);                    // the closed-eye drawing
//   eyes.c_pupil[0]->f_WorkInstrument({0.01f, 0});   // look right
//   eyes.f_WorkInstrument(false);              // eyes open, pupils back to the centre
#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

class C_Pupil : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mt_trans;      // the pupil's object (iris and pupil move with it)
  engine::Ref<engine::SpriteRenderer> ms_pupil;  // the pupil, exchanged by lenses
  engine::Ref<engine::SpriteRenderer> ms_bg;     // the iris, tinted with the lens colour

  void f_SetColor(const engine::Color& _color);
  void f_SetPupil(engine::SpritePtr _sprite);
  // Local position (x, y, 0) within the eye.
  void f_WorkInstrument(engine::Vec2 _pos);
};

class C_CharacterHeadAndPupil : public engine::Component {
 public:
  std::array<engine::Ref<C_Pupil>, 2> c_pupil;  // [0] leads, [1] follows
  engine::Ref<engine::GameObject> mg_eyesOpen, mg_eyesClose;

  // Blinking: the eyes stay open a random time between these (seconds), then close for m_blinkClosed.
  float m_blinkMin = 2.0f, m_blinkMax = 5.0f, m_blinkClosed = 0.12f;

  // With false: eyes open, both pupils back to local (0, 0, 0). With true nothing.
  void f_WorkInstrument(bool _work);
  // The closed-eye drawing shows exactly when `_open` is false, the open-eye drawing when true.
  void f_OpenEyes(bool _open);
  void f_ChangeColor(const engine::Color& _color);
  void f_ChangePupil(const engine::SpritePtr& _sprite);
  bool eyesOpen() const { return !mg_eyesClose || !mg_eyesClose->activeSelf(); }

 protected:
  void OnEnable() override;

 private:
  engine::Routine IEBlink();
};
