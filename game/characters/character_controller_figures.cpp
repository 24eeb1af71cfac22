// The roster's salon figures: where each one stands (salon or choice frame), which one is in use, and
// the walk-in with her hair.
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/characters/hairs_controller.h"
#include "game/instruments/instrument_controller.h"

void C_CharcaterController::f_InitCharacter() {
  for (const engine::Ref<C_Character>& c : c_character) {
    // The list may have gaps, since a client can lack a salon figure.
    if (!c) continue;
    c->f_SetParent(0);
    c->f_Init(false);
  }
}

int C_CharcaterController::f_ChoiseCharacter() {
  // InRoster runs first and rules out a negative id before the cast. A missing figure clears
  // c_usedCharacter, so the previous client's figure does not stay in use.
  c_usedCharacter = InRoster(m_idCharacter) && static_cast<size_t>(m_idCharacter) < c_character.size()
                        ? c_character[static_cast<size_t>(m_idCharacter)]
                        : nullptr;
  if (!c_usedCharacter)
    engine::LogWarning("C_CharcaterController::f_ChoiseCharacter: client ", m_idCharacter,
                       " has no salon figure");
  return m_idCharacter;
}

// Leaves c_usedCharacter alone, so showing a figure in the choice frame does not make it the one
// in use.
void C_CharcaterController::f_SetCharacter(int _id) {
  if (_id < 0 || static_cast<size_t>(_id) >= c_character.size() || !c_character[static_cast<size_t>(_id)]) {
    engine::LogWarning("C_CharcaterController::f_SetCharacter: client ", _id, " has no salon figure");
    return;
  }
  C_Character& figure = *c_character[static_cast<size_t>(_id)];
  // Placement and face are set before f_Init(true), so she is shown already in the frame with her
  // face on.
  figure.f_SetParent(1);
  figure.f_SetStart(_id, false);
  figure.f_Init(true);
  f_MaskHair(true);
}

void C_CharcaterController::f_ActivCharacter(bool _shop) {
  // Picks a figure only when none is in use. After a change of m_idCharacter, f_ChoiseCharacter
  // must run first, or the former figure walks in while the freshness and the hair follow the new
  // id.
  if (!c_usedCharacter) f_ChoiseCharacter();
  C_Character* figure = c_usedCharacter.get();
  if (!figure) {
    // Nobody walks in to switch touch back on: the salon must not stay frozen.
    engine::LogError("C_CharcaterController::f_ActivCharacter: no salon figure for client ", m_idCharacter);
    return;
  }
  figure->f_SetActiv(_shop, f_NewCaracterReturn(m_idCharacter));
  // Undoes the mask that f_SetCharacter set for the choice frame; otherwise the strands would be
  // drawn only inside a mask in the salon too.
  f_MaskHair(false);
  engine::Transform* head = f_HeadCharacter(m_idCharacter);
  // Without a head anchor only the hair is skipped; the figure has already been sent in.
  if (head) C_HairsController::mc_this.Call(&C_HairsController::f_Activ, *head);
}

engine::Transform* C_CharcaterController::f_HeadCharacter(int _id) const {
  // The salon's instrument controller holds the anchors once it is in the scene.
  if (const C_InstrumentController* ctrl = C_InstrumentController::mc_this.get()) {
    // A short list or an unset entry falls through to the roster's own anchors: if the controller
    // has anchors for clients 0 to 2, client 4 is looked up in mg_headCharacter.
    if (_id >= 0 && static_cast<size_t>(_id) < ctrl->mt_headCharacter.size() && ctrl->mt_headCharacter[_id])
      return ctrl->mt_headCharacter[static_cast<size_t>(_id)];
  }
  engine::GameObject* anchor = _id >= 0 && static_cast<size_t>(_id) < mg_headCharacter.size()
                                   ? mg_headCharacter[static_cast<size_t>(_id)].get()
                                   : nullptr;
  if (!anchor) {
    engine::LogWarning("C_CharcaterController: client ", _id, " has no head anchor; her hair is not shown");
    return nullptr;
  }
  return &anchor->transform();
}

void C_CharcaterController::f_MaskHair(bool _insideMask) {
  C_HairsController* hair = C_HairsController::mc_this.get();
  if (!hair) return;
  const auto mask = _insideMask ? engine::MaskInteraction::VisibleInsideMask : engine::MaskInteraction::None;
  // Reaches only the strands in the list at this moment; one added later keeps its own setting
  // until the next call.
  for (C_Hair* strand : hair->c_hair)
    if (strand && strand->ms_hair) strand->ms_hair->SetMaskInteraction(mask);
  // The extension is not in the strand list, so it needs its own call to match the hair.
  if (hair->a_tails) hair->a_tails->f_SetMask(mask);
}
