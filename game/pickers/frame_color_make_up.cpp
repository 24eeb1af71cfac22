/*
 * Passes each palette pick to the instrument controller under the frame's category, and grows the
 * frame in when it opens. Opening runs f_StartActiv, switches the collider off and starts
 * IEActivFrame, which switches it on again once the scale curve has run. The pupil variant also
 * tints the backs of its shapes, from the saved lens colour on opening and from the picks after
 * that.
 */
#include "game/pickers/frame_color_make_up.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/characters/character_controller.h"
#include "game/instruments/instrument_controller.h"
#include "game/pickers/pupils_choice_frame.h"
#include "game/shell/curve.h"

void C_FrameColorMakeUp::f_DoneRay(const engine::Color& _color, bool _up) {
  C_InstrumentController::mc_this.Call(&C_InstrumentController::f_WorkColorFrame, e_enum, _color, _up);
}

void C_FrameColorMakeUp::f_Activ(bool _activ) {
  // A repeated request to open must not restart the growth from scale 0.
  if (gameObject().activeSelf() == _activ) return;
  if (!_activ) {
    f_Init();
    return;
  }
  f_StartActiv();
  f_OffOnCollider(false);
  transform().SetLocalScale({0, 0, 1});
  gameObject().SetActive(true);
  if (gameObject().activeInHierarchy()) {
    StartRoutine("IEActivFrame", IEActivFrame());
  } else {
    // Opened on a hidden station: it is grown by the time it is seen.
    transform().SetLocalScale({1, 1, 1});
    f_OffOnCollider(true);
  }
}

engine::Routine C_FrameColorMakeUp::IEActivFrame() {
  const engine::AnimationCurve c = C_Curve::f_GetActivScale();
  for (float step = 0;;) {
    step += 4 * engine::Time::deltaTime();
    const float s = c.Evaluate(step);
    transform().SetLocalScale({s, s, 1});
    if (step >= 1) break;
    co_await engine::NextFrame();
  }
  f_OffOnCollider(true);
}

void C_FrameColorPupils::f_TintChoices(const engine::Color& _color) {
  for (C_PupilsChoiseFrame* p : c_pupils)
    if (p && p->ms_bg) p->ms_bg->SetColor(_color);
}

void C_FrameColorPupils::f_DoneRay(const engine::Color& _color, bool _up) {
  C_FrameColorMakeUp::f_DoneRay(_color, _up);
  f_TintChoices(_color);
}

void C_FrameColorPupils::f_StartActiv() {
  const C_CharcaterController* roster = C_CharcaterController::mc_this.get();
  if (!roster) return;
  const S_PupilInfo info = roster->f_GetPupilInfo();
  f_TintChoices(info.mc_color);
  // An id outside the built row, such as -1, or 5 with five shapes, leaves the selection as it
  // was.
  if (info.m_idPupil >= 0 && static_cast<size_t>(info.m_idPupil) < c_pupils.size() &&
      c_pupils[info.m_idPupil])
    c_pupils[static_cast<size_t>(info.m_idPupil)]->f_SetChoise();
}
