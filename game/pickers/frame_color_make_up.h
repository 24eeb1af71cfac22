// The makeup colour frames of station 4 (lipstick, cheeks, brows, eyelids) and the lens frame. While
// the finger moves over the palette the client previews the colour; when it lifts on the palette the
// colour is applied and saved, and the makeup button lowers, which closes the frame. A lift off the
// palette keeps the preview, saves nothing and leaves the frame open.
//
//   frame.e_enum = E_ScrollChoiseCategory::lipstick;
//   frame.f_Activ(true);     // grows in over 0.25 s; touches wait until it has grown
//
// The lens frame adds a row of pupil shapes (C_PupilsChoiseFrame) whose backs show the lens colour; the
// client's saved shape carries the selection ring.
#pragma once
#include <vector>

#include "game/characters/e_scroll_choice_category.h"
#include "game/pickers/frame_color.h"

class C_PupilsChoiseFrame;

class C_FrameColorMakeUp : public C_FrameColor {
 public:
  E_ScrollChoiseCategory e_enum = E_ScrollChoiseCategory::lipstick;

  void f_DoneRay(const engine::Color& _color, bool _up) override;
  void f_Activ(bool _activ) override;
  // Just before the frame opens.
  virtual void f_StartActiv() {}

 protected:
  engine::Routine IEActivFrame();
};

class C_FrameColorPupils : public C_FrameColorMakeUp {
 public:
  std::vector<C_PupilsChoiseFrame*> c_pupils;

  C_FrameColorPupils() { e_enum = E_ScrollChoiseCategory::lenses; }
  void f_DoneRay(const engine::Color& _color, bool _up) override;
  void f_StartActiv() override;

 private:
  void f_TintChoices(const engine::Color& _color);
};
