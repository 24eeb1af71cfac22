/*
 * Reports a tapped pupil shape to the instrument controller, then has the shared selection ring
 * mark it.
 */
#include "game/pickers/pupils_choice_frame.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/instruments/instrument_controller.h"

void C_PupilsChoiseFrame::f_Down(engine::Vec2 /*_pos*/) {
  C_InstrumentController::mc_this.Call(&C_InstrumentController::f_ClikScrollButton,
                                       E_ScrollChoiseCategory::lenses, m_idPupil);
  f_SetChoise();
}

void C_PupilsChoiseFrame::f_SetChoise() {
  if (!mt_circle) return;
  // A transform has one parent at a time, so the ring leaves the previous choice by itself.
  mt_circle->SetParent(&transform(), false);
  mt_circle->SetLocalPosition({0, 0, 0.001f});
  mt_circle->gameObject().SetActive(true);
}
