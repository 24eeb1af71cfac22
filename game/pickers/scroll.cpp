/*
 * Routes one finger's press, drag and release to the mover and turns a release that still counts
 * as a tap into a button click. m_muve marks the held press and gates both paths: f_Drag and f_Up
 * need it set, while LateUpdate lets the mover settle the content only when it is clear.
 */
#include "game/pickers/scroll.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/shell/touch_controller.h"

void C_Scroll::Start() {
  if (!c_scrollMuve) c_scrollMuve = GetComponentInChildren<C_ScrollMuve>(true);
  f_StartWork();
}

void C_Scroll::f_StartWork() {
  f_OffOnCollider(true);
  m_muve = false;
  if (C_ScrollMuve* mover = c_scrollMuve.get()) {
    mover->f_Init();
  } else if (!m_warnedNoMover) {
    m_warnedNoMover = true;
    engine::LogWarning("C_Scroll '", gameObject().name(), "': no mover; the strip does not move");
  }
}

void C_Scroll::f_Down(engine::Vec2 _pos) {
  m_muve = true;
  m_lastPos = _pos;
  if (C_ScrollMuve* mover = c_scrollMuve.get()) mover->f_Down(_pos);
}

void C_Scroll::f_Drag(engine::Vec2 _pos) {
  if (!m_muve) return;
  m_lastPos = _pos;
  if (C_ScrollMuve* mover = c_scrollMuve.get()) mover->f_Drag(_pos);
}

void C_Scroll::f_Up(engine::Vec2 _pos) {
  if (!m_muve) return;
  m_muve = false;
  C_ScrollMuve* mover = c_scrollMuve.get();
  if (!mover) return;
  mover->f_Up(_pos);
  // A finger that slid off the strip releases over buttons hidden under the mask: not a tap.
  if (mover->m_clikButton && f_InsideTouchArea(_pos)) f_Ray(_pos);
}

void C_Scroll::f_Ray(engine::Vec2 pos) {
  if (C_ScrollButton* button = f_ScrollButtonUnder(pos, mc_collider)) button->f_Clik();
}

void C_Scroll::f_Reset() {
  if (!c_siseFilter) return;
  float border = c_siseFilter->f_Init().x;
  // The border goes in before f_StartWork, because a column mover's f_Init places its content at
  // that border.
  if (C_ScrollMuve* mover = c_scrollMuve.get()) mover->f_SetBorder(border);
  f_StartWork();
}

void C_Scroll::f_ResetWork() {
  if (!c_siseFilter) return;
  float border = c_siseFilter->f_InitMaxPos();
  if (C_ScrollMuve* mover = c_scrollMuve.get()) mover->f_SetBorder(border);
  f_StartWork();
}

void C_Scroll::f_SetMaskActiv(bool activ) {
  if (!ms_mask) return;
  ms_mask->SetEnabled(activ);
  if (c_siseFilter) c_siseFilter->f_SetMask(activ);
}

void C_Scroll::LateUpdate() {
  C_ScrollMuve* mover = c_scrollMuve.get();
  // Checked first, so the strip of a lost finger starts settling in this same frame.
  if (m_muve && f_FingerLost()) {
    m_muve = false;
    if (mover) mover->f_Up(m_lastPos);
  }
  if (!m_muve && mover) mover->f_DoneMuve();
}

void C_Scroll::OnDisable() {
  // The rest of this press is ignored; the strip reacts again after a new f_Down.
  m_muve = false;
}

bool C_Scroll::f_FingerLost() const {
  const C_TouchController* touch = C_TouchController::mc_this.get();
  if (!touch) return false;  // nobody feeds fingers: the press is whoever called f_Down
  if (touch->c_touch.get() != this) return true;
  for (const engine::Touch& t : engine::Input::touches()) {
    // An ended touch does not count as lost: its release is left to f_Up.
    if (t.fingerId == touch->m_fingerId) return t.phase == engine::TouchPhase::Cancelled;
  }
  return true;
}

bool C_Scroll::f_InsideTouchArea(engine::Vec2 pos) const {
  // The ray spans z from -10 to 10; without a collider every release counts as inside.
  return !mc_collider || mc_collider->Raycast({pos.x, pos.y, -10}, {0, 0, 1}, 20).has_value();
}
