/*
 * Switches the colour station between its two sprays. A tap or an arrival ends in f_ShowChosen,
 * which stops both cans' running moves, closes both pickers, then raises one can and opens its
 * picker. m_color is the shared choice and picks the index in both arrays: 0 plain, 1 gradient.
 */
#include "game/instruments/spray_group.h"

#include "engine/core/routine.h"
#include "game/instruments/instrument_controller.h"

void C_SparayGroup::f_Init() {
  for (size_t i = 0; i < 2; ++i) {
    if (c_spray[i]) c_spray[i]->f_Init();
    if (c_frame[i]) {
      c_frame[i]->f_Init();
      c_frame[i]->f_Activ(false);
    }
  }
  if (A_ChoicePanel* chosen = c_frame[m_color ? 1 : 0]) chosen->f_Activ(true);
  m_gradient = m_color;
  // The group itself never lifts: it is at rest and upright.
  m_used = false;
}

void C_SparayGroup::f_Down(engine::Vec2 /*_pos*/) {
  // Only a tap with a can already up switches the kind; a tap on resting cans just selects the
  // current one. With m_color false and can 0 up, the tap selects sprayGradient.
  const bool raised = (c_spray[0] && c_spray[0]->m_used) || (c_spray[1] && c_spray[1]->m_used);
  if (raised) {
    m_color = !m_color;
    m_gradient = m_color;
  }
  C_InstrumentController::mc_this.Call(&C_InstrumentController::f_SparayInstrument, this,
                                       m_color ? E_Instrument::sprayGradient : E_Instrument::spray);
  f_ShowChosen();
}

void C_SparayGroup::f_Activ() {
  f_ShowChosen();
}

void C_SparayGroup::f_ShowChosen() {
  for (size_t i = 0; i < 2; ++i) {
    if (c_spray[i]) {
      c_spray[i]->StopRoutine("IEWork");
      c_spray[i]->StopRoutine("IEAnimationWork");
    }
    if (c_frame[i]) c_frame[i]->f_Activ(false);
  }
  const size_t chosen = m_color ? 1 : 0;
  for (size_t i = 0; i < 2; ++i) {
    C_Spray* can = c_spray[i];
    if (!can) continue;
    // No routine is started on an inactive can; the one not chosen is lowered at once instead.
    if (can->gameObject().activeInHierarchy()) {
      can->StartRoutine("IEWork", can->IEWork(i == chosen));
    } else if (i != chosen) {
      can->f_Lower();
    }
  }
  if (c_frame[chosen]) c_frame[chosen]->f_Activ(true);
}

engine::Routine C_SparayGroup::IEWork(bool _work) {
  if (!_work) {
    // Another instrument or station: both cans come down.
    for (C_Spray* can : c_spray) {
      if (!can) continue;
      can->StopRoutine("IEWork");
      can->StopRoutine("IEAnimationWork");
      can->f_Lower();
    }
  }
  co_await engine::NextFrame();
}

engine::Routine C_SparayGroup::IEAnimationWork() {
  co_await engine::NextFrame();
}
