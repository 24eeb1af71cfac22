/*
 * Runs the comb's stroke: a press switches the edge on, drags feed it points, and the trigger
 * callbacks keep two lists of strands that the next drag works on. One list holds the strands
 * touched now, the other those caught since the pass began, so a strand can leave the first and
 * stay in the second.
 */
#include "game/instruments/combo.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/characters/hairs_controller.h"
#include "game/instruments/styling_work.h"

using engine::Vec3;

void C_Combo::f_Init() {
  m_stroke.f_SetEdge(StylingWork::f_TakeEdge(*this, e_dge));
  m_stroke.End();
}

void C_Combo::f_Activ(bool _activ) {
  A_Instrument::f_Activ(_activ);
  // Off for either value of `_activ`: a selected comb catches nothing until f_DownInstrument
  // switches the edge on.
  f_ActivCollider(false);
}

void C_Combo::f_ActivCollider(bool _activ) {
  if (!_activ) {
    // Clear the marks of what this comb still holds: their exits may come after the lists are gone.
    for (auto& h : l_hairList)
      if (C_Hair* s = h.get()) s->m_used = false;
    l_hairList.clear();
    l_hairListCombo.clear();
    m_stroke.End();
    return;
  }
  if (engine::EdgeCollider2D* edge = e_dge.get()) edge->SetEnabled(true);
}

void C_Combo::f_MovePicture() {
  if (!mt_picture) return;
  mt_picture->SetPosition({m_pos.x, m_pos.y, mt_picture->position().z});
}

void C_Combo::f_DownInstrument(Vec3 _pos) {
  StylingWork::f_Begin(kSoundCombo, E_Instrument::empty);  // the comb leaves the client's animation be
  m_pos = _pos;
  f_MovePicture();
  m_stroke.Begin({m_pos.x, m_pos.y});
  f_ActivCollider(true);
}

void C_Combo::f_DragInstrument(Vec3 _pos) {
  m_pos = _pos;
  f_MovePicture();
  // The picture has already moved; the strands wait until the stroke takes the point.
  if (!m_stroke.Step({m_pos.x, m_pos.y})) return;
  if (!l_hairList.empty()) {
    for (auto& h : l_hairList)
      if (C_Hair* s = h.get()) s->f_Combo(m_pos);
  } else if (!l_hairListCombo.empty()) {
    // The comb touches no strand: the pass is over.
    l_hairListCombo.clear();
    C_HairsController::mc_this.Call(&C_HairsController::f_DoneCombo);
  }
  for (auto& h : l_hairListCombo)
    if (C_Hair* s = h.get()) s->f_ComboPos({m_pos.x, m_pos.y});
}

void C_Combo::f_UpInstrument() {
  C_HairsController::mc_this.Call(&C_HairsController::f_DoneCombo);
  f_ActivCollider(false);
  StylingWork::f_End(E_Instrument::empty);
}

void C_Combo::OnTriggerEnter2D(engine::Collider2D& _other) {
  if (StylingWork::f_WashBubble(_other) || !_other.CompareTag("Hair")) return;
  C_Hair* s = _other.GetComponent<C_Hair>();
  if (!s) return;
  if (!s->m_used) {
    l_hairList.push_back(s);
    s->m_used = true;
  }
  // The two marks are checked apart: a strand that leaves and returns within a pass joins
  // l_hairList again but is not doubled in l_hairListCombo.
  if (!s->m_usedCombo) {
    l_hairListCombo.push_back(s);
    s->m_usedCombo = true;
  }
}

void C_Combo::OnTriggerExit2D(engine::Collider2D& _other) {
  if (!_other.CompareTag("Hair")) return;
  C_Hair* s = _other.GetComponent<C_Hair>();
  if (!s) return;
  // References whose strand is gone are dropped as well, so they cannot keep the list from
  // becoming empty and ending the pass.
  std::erase_if(l_hairList, [s](const engine::Ref<C_Hair>& h) { return h.get() == s || !h; });
  s->m_used = false;
}
