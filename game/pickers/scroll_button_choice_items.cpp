/*
 * Sends a tapped item to the instrument controller, then calls the virtual f_Activ, where the
 * badge variant clears the item's mark and refreshes its badge.
 */
#include "game/pickers/scroll_button_choice_items.h"

#include "engine/core/game_object.h"
#include "game/instruments/instrument_controller.h"
#include "game/items/click_items_buy_controller.h"

void C_ScrollButtonChoiseItems::f_Clik() {
  C_InstrumentController::mc_this.Call(&C_InstrumentController::f_ClikScrollButton, e_enum, m_id);
  f_Activ(true);
}

void C_ScrollButtonChoiseItemsIconNew::f_Activ(bool _clik) {
  C_ClickItemsBuyController* marks = C_ClickItemsBuyController::mc_this.get();
  // Done before the query below, so this very tap already hides the badge.
  if (_clik && marks) marks->f_SetInfo(e_enum, m_id);
  // Without the store nothing is known to be new.
  const bool isNew = marks && marks->f_GetInfo(e_enum, m_id);
  if (engine::GameObject* badge = mg_icon.get()) badge->SetActive(isNew);
}
